#include "barcodes/Decode.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/PrefixTable.h"

namespace barcodes {

namespace {

QString orNoInformation(const QString& text) {
    return text.isEmpty() ? TextNoInformation : text;
}

} // namespace

DecodeResult Decode(BarcodeType type, const QString& typed, bool licence,
                    const PrefixIndex& table) {
    DecodeResult r;
    r.type = type;
    r.licence = licence;
    r.digits = DigitCount(type);
    r.code = core::trimBlanks(typed);
    if (r.code.size() != r.digits || !IsAllDigits(r.code))
        return r;
    r.valid = true;

    const QString licenceMark = licence ? TextUnderLicence : QString();
    int sum = 0;
    if (type == BarcodeType::Upc12) {
        // A UPC-12 code is an EAN-13 code with a leading zero; only its check is supported.
        const QString ean = u'0' + r.code;
        r.country = TextNotSupported + licenceMark;
        r.maker = TextNotSupported;
        r.product = ProductCode13(ean);
        sum = ControlSum13(ean);
    } else {
        const bool ean8 = type == BarcodeType::Ean8;
        const int country = CountryPrefix(table, r.code);
        // An unknown prefix gets no licence mark: there is no country to qualify.
        r.country = country < 0 ? TextNoInformation
                                : CountryName(table, country) + QStringLiteral(" (") +
                                      TwoDigitForm(QString::number(country)) + u')' + licenceMark;
        r.maker = ean8 ? MakerCode8(table, r.code) : MakerCode13(table, r.code);
        r.product = ean8 ? ProductCode8(r.code) : ProductCode13(r.code);
        sum = ean8 ? ControlSum8(r.code) : ControlSum13(r.code);
    }
    r.maker = orNoInformation(r.maker);
    r.product = orNoInformation(r.product);
    r.genuine = sum == 0;
    r.verdict = r.genuine ? TextGenuine : TextCounterfeit;
    return r;
}

DecodeResult Decode(BarcodeType type, const QString& typed, bool licence) {
    return Decode(type, typed, licence, PrefixTable(type));
}

QString DecodeInputMessage(int digits) {
    return QStringLiteral("Введите код из ") + QString::number(digits) +
           QStringLiteral(" цифр, не содержащий пробелов и букв!");
}

} // namespace barcodes
