#include "barcodes/Decode.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/PrefixTable.h"

namespace barcodes {

namespace {

QString orNoInformation(const QString& text) {
    return text.isEmpty() ? TextNoInformation : text;
}

// The table is the rows themselves or their index; both answer the same.
template <typename Table>
DecodeResult decode(int type, const QString& typed, bool licence, const Table& baza) {
    DecodeResult r;
    r.digits = SetTextMax(type);
    r.code = core::trimBlanks(typed);
    if (r.code.size() != r.digits || !IsOnlyNums(r.code))
        return r;
    r.valid = true;

    const QString licenceMark = licence ? TextUnderLicence : QString();
    int sum = 0;
    if (type == Upc12) {
        // A UPC-12 code is an EAN-13 code with a leading zero; only its check is supported.
        const QString ean = u'0' + r.code;
        r.country = TextNotSupported + licenceMark;
        r.maker = TextNotSupported;
        r.product = GetProduct13(ean);
        sum = ControlSum13(ean);
    } else {
        const bool ean8 = type == Ean8;
        const int country = GetCountry13(baza, r.code);
        // An unknown prefix gets no licence mark: there is no country to qualify.
        r.country = country < 0 ? TextNoInformation
                                : GetCountryName13(baza, country) + QStringLiteral(" (") +
                                      TwoDigit(QString::number(country)) + u')' + licenceMark;
        r.maker = ean8 ? GetProductor8(baza, r.code) : GetProductor13(baza, r.code);
        r.product = ean8 ? GetProduct8(r.code) : GetProduct13(r.code);
        sum = ean8 ? ControlSum8(r.code) : ControlSum13(r.code);
    }
    r.maker = orNoInformation(r.maker);
    r.product = orNoInformation(r.product);
    r.genuine = sum == 0;
    r.verdict = r.genuine ? TextGenuine : TextCounterfeit;
    return r;
}

} // namespace

DecodeResult Decode(int type, const QString& typed, bool licence, const QStringList& baza) {
    return decode(type, typed, licence, baza);
}

DecodeResult Decode(int type, const QString& typed, bool licence, const PrefixIndex& index) {
    return decode(type, typed, licence, index);
}

DecodeResult Decode(int type, const QString& typed, bool licence) {
    return Decode(type, typed, licence, Baza(type));
}

QString DecodeInputMessage(int digits) {
    return QStringLiteral("Введите код из ") + QString::number(digits) +
           QStringLiteral(" цифр, не содержащий пробелов и букв!");
}

} // namespace barcodes
