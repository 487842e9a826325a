#include "barcodes/MarkingCode.h"

#include <cstring>

namespace barcodes::marking {

// Each structure as its source describes it, and only as far as it does.
const std::array<Structure, 2> Structures{{
    // The operator's knowledge base, «Состав кода маркировки» (упакованная вода, after the
    // marking rules ППРФ от 31.05.2021 № 841, п. 45): three groups; 14 digits of the GTIN,
    // 13 characters of serial number ended by the separator, 4 characters of the
    // verification code.
    {"упакованная вода",
     {{{"01", 14}, {"21", 13}, {"93", 4}}},
     3,
     true,
     "https://markirovka.ru/knowledge/tovarnye-gruppy/obschie-voprosy-gis/"
     "sostav-koda-markirovki-voda"},
    // The rules for dairy products (0401–0406, 2105 00, 2202 99 ТН ВЭД ЕАЭС), «Правило
    // формирования реквизита "Блок данных средства идентификации"»: at least three blocks,
    // AI 01 the GTIN, AI 21 the serial number, AI 93 the verification code; their lengths
    // are not given there.
    {"молочная продукция",
     {{{"01", 0}, {"21", 0}, {"93", 0}}},
     3,
     false,
     "https://docs.cntd.ru/document/603206926/titles/7DO0KB"},
}};

namespace {

bool isAi(const gs1::Element& e, const char* ai) {
    return std::strcmp(e.row->ai, ai) == 0;
}

bool matches(const Structure& s, const QList<gs1::Element>& elements) {
    if (elements.size() < s.partCount || (s.only && elements.size() != s.partCount))
        return false;
    for (int i = 0; i < s.partCount; ++i) {
        const Part& p = s.parts[size_t(i)];
        const gs1::Element& e = elements[i];
        if (!isAi(e, p.ai) || (p.length > 0 && e.value.size() != p.length))
            return false;
    }
    return true;
}

// A serial number that runs on into the verification code's AI where the structure ends it:
// the scanner or the printer left out the separator after it.
QString missingSeparatorHint(const Structure& s, const QList<gs1::Element>& elements) {
    if (s.partCount < 3 || elements.size() < 2 || !isAi(elements[0], "01") ||
        !isAi(elements[1], "21"))
        return {};
    const int length = s.parts[1].length;
    const QString& serial = elements[1].value;
    const char* next = s.parts[2].ai;
    if (length <= 0 || serial.size() <= length ||
        !QStringView(serial).mid(length).startsWith(QLatin1StringView(next)))
        return {};
    return QStringLiteral("Если это код группы «%1», в нём после %2-го знака серийного номера "
                          "пропущен разделитель GS: дальше начинается код проверки (%3).")
        .arg(QString::fromUtf8(s.group))
        .arg(length)
        .arg(QLatin1StringView(next));
}

} // namespace

Match MatchMarking(const QList<gs1::Element>& elements) {
    Match m;
    for (const Structure& s : Structures) {
        if (m.hint.isEmpty())
            m.hint = missingSeparatorHint(s, elements);
    }
    if (elements.size() < 3 || !isAi(elements[0], "01") || !isAi(elements[1], "21"))
        return m;
    bool key = false;
    bool signature = false;
    bool shortCode = false;
    for (const gs1::Element& e : elements) {
        key = key || isAi(e, "91");
        signature = signature || isAi(e, "92");
        shortCode = shortCode || isAi(e, "93");
    }
    m.marking = (key && signature) || shortCode;
    if (!m.marking)
        return m;
    m.hint.clear();
    for (const Structure& s : Structures) {
        if (matches(s, elements))
            m.groups.append(QString::fromUtf8(s.group));
    }
    return m;
}

} // namespace barcodes::marking
