#include "barcodes/Decode.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/PrefixTable.h"
#include "barcodes/UpcE.h"

namespace barcodes {

namespace {

QString orNoInformation(const QString& text) {
    return text.isEmpty() ? TextNoInformation : text;
}

} // namespace

namespace {

// The UPC-12 part of a decoding: only its check is supported.
void decodeUpc12(DecodeResult& r, const QString& upc, const QString& licenceMark) {
    // A UPC-12 code is an EAN-13 code with a leading zero.
    const QString ean = u'0' + upc;
    r.country = TextNotSupported + licenceMark;
    r.maker = TextNotSupported;
    r.product = ProductCode13(ean);
    r.genuine = ControlSum13(ean) == 0;
}

void decodeUpcE(DecodeResult& r, const QString& licenceMark) {
    r.type = BarcodeType::UpcE;
    r.upcA = UpcAOfUpcE(r.code);
    if (r.upcA.isEmpty()) {
        r.country = TextNotSupported + licenceMark;
        r.maker = TextNotSupported;
        r.product = TextNoInformation;
        r.genuine = false;
        r.note = r.code[0] != u'0' ? TextUpcEFirstDigit : TextUpcENoUpcA;
        return;
    }
    decodeUpc12(r, r.upcA, licenceMark);
    r.note = UpcENaming(r.code, r.upcA);
    if (!r.genuine)
        r.note += QStringLiteral(": ") + TextUpcECheckDigit.arg(CheckDigitEan13(u'0' + r.upcA));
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
    if (type == BarcodeType::Upc12) {
        decodeUpc12(r, r.code, licenceMark);
    } else if (type == BarcodeType::UpcE) {
        decodeUpcE(r, licenceMark);
    } else {
        const bool ean8 = type == BarcodeType::Ean8;
        const QString prefix = CodePrefix(table, r.code);
        // An unknown prefix gets no licence mark: there is no country to qualify.
        r.country = prefix.isEmpty() ? TextNoInformation
                                     : PrefixName(table, prefix) + QStringLiteral(" (") + prefix +
                                           u')' + licenceMark;
        r.maker = ean8 ? MakerCode8(table, r.code) : MakerCode13(table, r.code);
        r.product = ean8 ? ProductCode8(r.code) : ProductCode13(r.code);
        r.genuine = (ean8 ? ControlSum8(r.code) : ControlSum13(r.code)) == 0;
        if (ean8 && !r.genuine) {
            // The short UPC-E of small American goods has eight digits too: never call a
            // genuine one counterfeit.
            if (IsGenuineUpcE(r.code))
                decodeUpcE(r, licenceMark);
            else if (!UpcAOfUpcE(r.code).isEmpty())
                r.note = TextNeitherEan8NorUpcE;
        }
    }
    r.maker = orNoInformation(r.maker);
    r.product = orNoInformation(r.product);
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
