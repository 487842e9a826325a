#include "barcodes/ApplicationIdentifiers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace barcodes::gs1 {

namespace {

// Row numbers by the AI's value, one table per length.
struct AiIndex {
    std::vector<qint16> two = std::vector<qint16>(100, -1);
    std::vector<qint16> three = std::vector<qint16>(1000, -1);
    std::vector<qint16> four = std::vector<qint16>(10000, -1);

    AiIndex() {
        for (size_t i = 0; i < AiRows.size(); ++i) {
            const char* ai = AiRows[i].ai;
            const int value = std::atoi(ai);
            switch (std::strlen(ai)) {
            case 2:
                two[value] = qint16(i);
                break;
            case 3:
                three[value] = qint16(i);
                break;
            case 4:
                four[value] = qint16(i);
                break;
            default:
                break;
            }
        }
    }
};

const AiIndex& index() {
    static const AiIndex table;
    return table;
}

int digitAt(QStringView text, qsizetype i) {
    if (i >= text.size())
        return -1;
    const char16_t c = text[i].unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

struct Meaning {
    const char* ai; // an AI, or the first three digits of a family of four-digit AIs
    const char* text;
};

// Written for this program from the AI's GS1 title (AiTable.cpp): the AIs of consumer goods,
// their dates, measures and prices. Families of four-digit AIs differ only in their last
// digit, the decimal places.
constexpr Meaning Meanings[] = {
    {"00", "Код транспортной упаковки (SSCC)"},
    {"01", "Код товара (GTIN)"},
    {"02", "Код вложенного товара (GTIN)"},
    {"10", "Номер партии"},
    {"11", "Дата производства"},
    {"13", "Дата упаковки"},
    {"15", "Лучше употребить до"},
    {"16", "Продать до"},
    {"17", "Годен до"},
    {"20", "Вариант товара"},
    {"21", "Серийный номер"},
    {"22", "Вариант исполнения товара"},
    {"240", "Дополнительный код товара от производителя"},
    {"250", "Второй серийный номер"},
    {"30", "Количество, штук"},
    {"37", "Число товаров в упаковке"},
    {"310", "Масса нетто, кг"},
    {"311", "Длина, м"},
    {"312", "Ширина или диаметр, м"},
    {"313", "Высота или толщина, м"},
    {"314", "Площадь, м²"},
    {"315", "Объём нетто, л"},
    {"316", "Объём нетто, м³"},
    {"330", "Масса брутто, кг"},
    {"335", "Объём брутто, л"},
    {"336", "Объём брутто, м³"},
    {"390", "Сумма к оплате"},
    {"391", "Сумма к оплате с кодом валюты"},
    {"392", "Цена"},
    {"393", "Цена с кодом валюты"},
    {"395", "Цена за единицу измерения"},
    {"422", "Страна происхождения"},
    {"423", "Страна первичной обработки"},
    {"424", "Страна обработки"},
    {"425", "Страна разделки"},
    {"426", "Страна всего цикла производства"},
    {"7003", "Годен до (дата и время)"},
    {"7006", "Дата первой заморозки"},
    {"7007", "Дата сбора или вылова"},
    {"8005", "Цена за единицу измерения"},
    {"8008", "Дата и время производства"},
    {"8200", "Адрес страницы о товаре"},
    {"90", "Сведения по соглашению сторон"},
    {"91", "Внутренние сведения компании"},
    {"92", "Внутренние сведения компании"},
    {"93", "Внутренние сведения компании"},
    {"94", "Внутренние сведения компании"},
    {"95", "Внутренние сведения компании"},
    {"96", "Внутренние сведения компании"},
    {"97", "Внутренние сведения компании"},
    {"98", "Внутренние сведения компании"},
    {"99", "Внутренние сведения компании"},
};

struct Unit {
    const char* family;
    const char* unit;
};

constexpr Unit Units[] = {
    {"310", "кг"}, {"311", "м"},  {"312", "м"},  {"313", "м"}, {"314", "м²"},
    {"315", "л"},  {"316", "м³"}, {"330", "кг"}, {"335", "л"}, {"336", "м³"},
};

bool isFamilyOf(const char* family, const char* ai) {
    return std::strlen(family) == 3 && std::strlen(ai) == 4 && std::strncmp(family, ai, 3) == 0;
}

} // namespace

const AiRow* AiAtStart(QStringView text) {
    const AiIndex& idx = index();
    const int d1 = digitAt(text, 0);
    const int d2 = digitAt(text, 1);
    if (d1 < 0 || d2 < 0)
        return nullptr;
    const int two = d1 * 10 + d2;
    if (idx.two[two] >= 0)
        return &AiRows[size_t(idx.two[two])];
    const int d3 = digitAt(text, 2);
    if (d3 < 0)
        return nullptr;
    const int three = two * 10 + d3;
    if (idx.three[three] >= 0)
        return &AiRows[size_t(idx.three[three])];
    const int d4 = digitAt(text, 3);
    if (d4 < 0)
        return nullptr;
    const int four = three * 10 + d4;
    return idx.four[four] >= 0 ? &AiRows[size_t(idx.four[four])] : nullptr;
}

const AiRow* AiNamed(QStringView ai) {
    const AiRow* row = AiAtStart(ai);
    return row && qsizetype(std::strlen(row->ai)) == ai.size() ? row : nullptr;
}

QString AiMeaning(const AiRow& row) {
    for (const Meaning& m : Meanings) {
        if (std::strcmp(m.ai, row.ai) == 0 || isFamilyOf(m.ai, row.ai))
            return QString::fromUtf8(m.text);
    }
    return QString::fromUtf8(row.title);
}

QString MarkingMeaning(const AiRow& row) {
    if (std::strcmp(row.ai, "91") == 0)
        return QStringLiteral("Ключ проверки (часть кода проверки)");
    if (std::strcmp(row.ai, "92") == 0 || std::strcmp(row.ai, "93") == 0)
        return QStringLiteral("Код проверки");
    return {};
}

int ImpliedDecimals(const AiRow& row) {
    // GS1 General Specifications, 3.6: the fourth digit of these AIs places the decimal point.
    if (std::strlen(row.ai) != 4 || row.ai[0] != '3')
        return -1;
    const char second = row.ai[1];
    if ((second >= '1' && second <= '6') || second == '9')
        return row.ai[3] - '0';
    return -1;
}

QString MeasureUnit(const AiRow& row) {
    for (const Unit& u : Units) {
        if (isFamilyOf(u.family, row.ai))
            return QString::fromUtf8(u.unit);
    }
    return {};
}

} // namespace barcodes::gs1
