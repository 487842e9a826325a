#include "barcodes/ReaderCodes.h"

#include "barcodes/CheckDigits.h"

namespace barcodes {

QByteArray CodeAnswer(const FoundCode& code) {
    return pictures::CodeAnswer(pictures::CodeWords{TypeName(code.type), code.digits});
}

std::optional<FoundCode> CodeFrom(const pictures::Answer& answer) {
    const std::optional<pictures::CodeWords> words = pictures::CodeOf(answer);
    if (!words)
        return std::nullopt;
    // The exact name only: the reader writes it so.
    const std::optional<BarcodeType> type = TypeNamed(words->format);
    if (type && words->format == TypeName(*type) && words->text.size() == DigitCount(*type) &&
        IsAllDigits(words->text))
        return FoundCode{*type, words->text};
    return std::nullopt;
}

QByteArray CodeAnswer(const DataCode& code) {
    return pictures::CodeAnswer(pictures::CodeWords{code.format, code.text});
}

std::optional<DataCode> DataCodeFrom(const pictures::Answer& answer) {
    const std::optional<pictures::CodeWords> words = pictures::CodeOf(answer);
    if (!words)
        return std::nullopt;
    for (const char* format : {"DataMatrix", "QRCode", "Aztec", "GS1-128", "Code128"}) {
        if (words->format == QLatin1StringView(format))
            return DataCode{words->format, words->text};
    }
    return std::nullopt;
}

} // namespace barcodes
