#include "core/TextDecoding.h"

#include <QStringDecoder>

namespace core {
namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 when no valid one starts there
// (overlong forms, surrogates and code points above U+10FFFF included).
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = byte(at);
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

// Cyrillic letters in Windows-1251: А..я, and Ё ё, Є є, І і, Ї ї, Ў ў, Ґ ґ, Ј ј, Ѕ ѕ.
bool isWindows1251Letter(uchar c) {
    if (c >= 0xC0)
        return true;
    switch (c) {
    case 0xA8:
    case 0xB8:
    case 0xAA:
    case 0xBA:
    case 0xB2:
    case 0xB3:
    case 0xAF:
    case 0xBF:
    case 0xA1:
    case 0xA2:
    case 0xA5:
    case 0xB4:
    case 0xA3:
    case 0xBC:
    case 0xBD:
    case 0xBE:
        return true;
    default:
        return false;
    }
}

} // namespace

bool ReadsAsWindows1251(QByteArrayView bytes) {
    qsizetype inSequences = 0, stray = 0, letters = 0, high = 0, latin = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar c = uchar(bytes[i]);
        if (c < 0x80) {
            latin += (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? 1 : 0;
            ++i;
            continue;
        }
        if (const qsizetype length = utf8SequenceAt(bytes, i)) {
            inSequences += length;
            for (qsizetype k = i; k < i + length; ++k)
                letters += isWindows1251Letter(uchar(bytes[k])) ? 1 : 0;
            high += length;
            i += length;
            continue;
        }
        ++stray;
        ++high;
        letters += isWindows1251Letter(c) ? 1 : 0;
        ++i;
    }
    // UTF-8 Russian is about half lead bytes that are letters there and half continuation
    // bytes that mostly are not; Windows-1251 Russian is letters with a few signs among them,
    // and more of them than Latin letters (a Latin-1 "café" has few).
    return stray > inSequences && letters * 4 >= high * 3 && letters * 2 >= latin;
}

QString DecodedText(QByteArrayView bytes) {
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(bytes)) {
        // The mark names the encoding; the decoder drops it.
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError() || !ReadsAsWindows1251(bytes))
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.isValid() ? QString(cp1251.decode(bytes)) : text;
}

} // namespace core
