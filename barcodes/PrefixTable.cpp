#include "barcodes/PrefixTable.h"

#include "barcodes/CheckDigits.h"

#include <algorithm>

namespace barcodes {

QString PrefixRun(int first, int last) {
    QString out;
    for (int i = first; i <= last; ++i)
        out += u' ' + TwoDigitForm(QString::number(i));
    return out;
}

namespace {

// The rows of GS1's list of prefixes as GS1 published it on 2025-03-23 (gs1.org, "GS1 Company
// Prefix"; tests/fixtures/gs1/README.md). Countries are named as the telephone section's country
// table names them. Rows 0 to 96 keep their place in the table; rows 97 on came later.
QStringList rows13() {
    QStringList t;
    t.reserve(128);
    // GS1 US: 000-019, 030-039, 060-139 (000 but for its 0000000-0000099).
    t << QStringLiteral(" 00 01 03") + PrefixRun(6, 13) + QStringLiteral(" - США");
    // 200-299, restricted circulation within a region. The K of "Kод" is Latin: it puts the
    // internal-use range first in the sorted list.
    t << PrefixRun(20, 29) + QStringLiteral(" - *Kод для внутреннего пользования");
    t << PrefixRun(30, 37) + QStringLiteral(" - Франция");
    t << QStringLiteral(" 380 - Болгария") << QStringLiteral(" 383 - Словения")
      << QStringLiteral(" 385 - Хорватия") << QStringLiteral(" 387 - Босния и Герцеговина");
    t << PrefixRun(40, 43) + QStringLiteral(" 440 - Германия"); // 400-440
    t << QStringLiteral(" 45 49 - Япония") << QStringLiteral(" 46 - Россия")
      << QStringLiteral(" 471 - Тайвань") << QStringLiteral(" 474 - Эстония")
      << QStringLiteral(" 475 - Латвия") << QStringLiteral(" 476 - Азербайджан")
      << QStringLiteral(" 477 - Литва") << QStringLiteral(" 478 - Узбекистан");
    t << QStringLiteral(" 479 - Шри-Ланка") << QStringLiteral(" 480 - Филиппины")
      << QStringLiteral(" 481 - Беларусь") << QStringLiteral(" 482 - Украина")
      << QStringLiteral(" 484 - Молдова") << QStringLiteral(" 485 - Армения")
      << QStringLiteral(" 486 - Грузия") << QStringLiteral(" 487 - Казахстан");
    t << QStringLiteral(" 489 - Гонконг") << QStringLiteral(" 50 - Великобритания")
      << QStringLiteral(" 520 521 - Греция") << QStringLiteral(" 528 - Ливан")
      << QStringLiteral(" 529 - Кипр") << QStringLiteral(" 531 - Северная Македония")
      << QStringLiteral(" 535 - Мальта") << QStringLiteral(" 539 - Ирландия");
    t << QStringLiteral(" 54 - Бельгия и Люксембург") << QStringLiteral(" 569 - Исландия")
      << QStringLiteral(" 57 - Дания") << QStringLiteral(" 590 - Польша")
      << QStringLiteral(" 594 - Румыния") << QStringLiteral(" 599 - Венгрия")
      << QStringLiteral(" 600 601 - ЮАР") << QStringLiteral(" 609 - Маврикий");
    t << QStringLiteral(" 611 - Марокко") << QStringLiteral(" 613 - Алжир")
      << QStringLiteral(" 616 - Кения") << QStringLiteral(" 619 - Тунис")
      << QStringLiteral(" 621 - Сирия") << QStringLiteral(" 622 - Египет")
      << QStringLiteral(" 624 - Ливия") << QStringLiteral(" 625 - Иордания");
    t << QStringLiteral(" 626 - Иран") << QStringLiteral(" 627 - Кувейт")
      << QStringLiteral(" 628 - Саудовская Аравия") << QStringLiteral(" 629 - ОАЭ")
      << QStringLiteral(" 64 - Финляндия");
    t << QStringLiteral(" 680 681") + PrefixRun(690, 699) + QStringLiteral(" - Китай");
    t << QStringLiteral(" 70 - Норвегия") << QStringLiteral(" 729 - Израиль")
      << QStringLiteral(" 73 - Швеция") << QStringLiteral(" 740 - Гватемала")
      << QStringLiteral(" 741 - Сальвадор") << QStringLiteral(" 742 - Гондурас")
      << QStringLiteral(" 743 - Никарагуа") << QStringLiteral(" 744 - Коста-Рика");
    t << QStringLiteral(" 745 - Панама") << QStringLiteral(" 746 - Доминиканская Республика")
      << QStringLiteral(" 750 - Мексика") << QStringLiteral(" 759 - Венесуэла")
      << QStringLiteral(" 76 - Швейцария") << QStringLiteral(" 770 771 - Колумбия")
      << QStringLiteral(" 773 - Уругвай") << QStringLiteral(" 775 - Перу");
    t << QStringLiteral(" 777 - Боливия") << QStringLiteral(" 778 779 - Аргентина")
      << QStringLiteral(" 780 - Чили") << QStringLiteral(" 784 - Парагвай")
      << QStringLiteral(" 786 - Эквадор") << QStringLiteral(" 789 790 - Бразилия");
    t << PrefixRun(80, 83) + QStringLiteral(" - Италия");
    t << QStringLiteral(" 84 - Испания") << QStringLiteral(" 850 - Куба")
      << QStringLiteral(" 858 - Словакия") << QStringLiteral(" 859 - Чехия")
      << QStringLiteral(" 860 - Сербия") << QStringLiteral(" 867 - КНДР")
      << QStringLiteral(" 868 869 - Турция") << QStringLiteral(" 87 - Нидерланды");
    t << QStringLiteral(" 880 881 - Республика Корея") << QStringLiteral(" 885 - Таиланд")
      << QStringLiteral(" 888 - Сингапур") << QStringLiteral(" 890 - Индия")
      << QStringLiteral(" 893 - Вьетнам") << QStringLiteral(" 899 - Индонезия")
      << QStringLiteral(" 90 91 - Австрия") << QStringLiteral(" 93 - Австралия");
    t << QStringLiteral(" 94 - Новая Зеландия") << QStringLiteral(" 955 - Малайзия")
      << QStringLiteral(" 958 - Макао") << QStringLiteral(" 978 979 - ISBN - Книжная продукция");

    // Member organisations the list has since.
    t << QStringLiteral(" 389 - Черногория") << QStringLiteral(" 470 - Киргизия")
      << QStringLiteral(" 483 - Туркменистан") << QStringLiteral(" 488 - Таджикистан")
      << QStringLiteral(" 530 - Албания") << QStringLiteral(" 560 - Португалия");
    t << QStringLiteral(" 603 - Гана") << QStringLiteral(" 604 - Сенегал")
      << QStringLiteral(" 605 - Уганда") << QStringLiteral(" 606 - Ангола")
      << QStringLiteral(" 607 - Оман") << QStringLiteral(" 608 - Бахрейн")
      << QStringLiteral(" 615 - Нигерия") << QStringLiteral(" 617 - Камерун")
      << QStringLiteral(" 618 - Кот-д’Ивуар") << QStringLiteral(" 620 - Танзания")
      << QStringLiteral(" 630 - Катар") << QStringLiteral(" 631 - Намибия")
      << QStringLiteral(" 632 - Руанда");
    t << QStringLiteral(" 754 755 - Канада") << QStringLiteral(" 865 - Монголия")
      << QStringLiteral(" 883 - Мьянма (Бирма)") << QStringLiteral(" 884 - Камбоджа")
      << QStringLiteral(" 896 - Пакистан");

    // Numbers for purposes rather than countries. A name may hold digits inside a word
    // ("EAN-8"), never a word of digits alone: that would read as a prefix.
    // 0000000 and 040-049: restricted circulation within a company; 020-029 within a region.
    t << QStringLiteral(" 0000000 04 - Код для внутреннего пользования в компании")
      << QStringLiteral(" 02 - Код для внутреннего пользования в регионе");
    t << QStringLiteral(" 05 - США: резерв на будущее");
    // 0000001-0000099: a GTIN-8 written with 13 digits begins so.
    t << QStringLiteral(" 00000 - Не используется: совпал бы с кодом EAN-8");
    t << QStringLiteral(" 610 614 623 758 894 - Резерв GS1 для будущих членов");
    t << QStringLiteral(" 950 - Номер от GS1 Global Office")
      << QStringLiteral(" 951 - Номер управляющего (General Manager Number) от GS1 Global Office")
      << QStringLiteral(" 952 - Номер для демонстраций и примеров GS1");
    t << QStringLiteral(" 960 961 9620 9621 9622 9623 9624 - Номер GTIN-8 от GS1 Великобритании")
      << QStringLiteral(" 9625 9626 - Номер GTIN-8 от GS1 Польши")
      << QStringLiteral(" 9627 9628 9629") + PrefixRun(963, 969) +
             QStringLiteral(" - Номер GTIN-8 от GS1 Global Office");
    t << QStringLiteral(" 977 - ISSN - Периодические издания");
    // 979-0 begins every ISMN (ISO 10957:2009; the International ISMN Agency).
    t << QStringLiteral(" 9790 - ISMN - Нотные издания");
    t << QStringLiteral(" 980 - Чек на возврат денег")
      << QStringLiteral(" 981 982 983 - Купон для стран с общей валютой")
      << QStringLiteral(" 99 - Купон");
    return t;
}

// A prefix of an EAN-8 code by GS1's rule for GTIN-8: 0 and 2 begin restricted circulation
// numbers (the internal-use row holds them as one digit), 977 to 999 are never GTIN-8; the
// rest answers as in the 13-digit list.
bool offeredForEan8(const QString& prefix) {
    if (prefix.startsWith(u'0') || prefix.startsWith(u'2'))
        return false;
    return prefix.left(3).leftJustified(3, u'0').toInt() < 977;
}

} // namespace

QStringList PrefixRows(BarcodeType type) {
    QStringList t = rows13();
    if (type != BarcodeType::Ean8)
        return t;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QString row;
        if (i == InternalUseRow) {
            row = QStringLiteral(" 0 2");
        } else {
            for (const QString& prefix : RowPrefixes(t[i]))
                if (offeredForEan8(prefix))
                    row += u' ' + prefix;
        }
        t[i] = row + QStringLiteral(" - ") + RowName(t[i]);
    }
    return t;
}

QString RowName(const QString& row) {
    const qsizetype dash = row.indexOf(u'-');
    return dash < 0 ? QString() : core::trimBlanks(row.mid(dash + 1));
}

namespace {

// Number of the first row holding " <prefix> ", or -2.
int searchRows(const QStringList& rows, const QString& prefix) {
    const QString token = u' ' + prefix + u' ';
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].contains(token))
            return int(i);
    return -2;
}

// The value of a text of 1 to 7 ASCII digits, or -1.
int digitsValue(const QString& text) {
    if (text.isEmpty() || text.size() > 7)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

PrefixIndex::PrefixIndex(QStringList rows) : m_rows(std::move(rows)) {
    // One pass over the rows' words instead of a search per prefix: the program's start pays
    // for it. A word is held when a blank stands before and after it, as in the search.
    m_one.fill(-2);
    m_two.fill(-2);
    m_three.fill(-2);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QStringList words = m_rows[i].split(u' ');
        for (qsizetype w = 1; w + 1 < words.size(); ++w) {
            const QString& word = words[w];
            const int value = digitsValue(word);
            if (value < 0)
                continue;
            if (word.size() > 3) {
                if (rowOf(word) < 0) {
                    const auto at = std::lower_bound(
                        m_longer.begin(), m_longer.end(), word,
                        [](const Longer& l, const QString& w) { return l.prefix < w; });
                    m_longer.insert(at, {word, int(i)});
                }
                m_headsWithLonger[size_t(word.left(3).toInt())] = true;
                continue;
            }
            int& slot = word.size() == 1   ? m_one[size_t(value)]
                        : word.size() == 2 ? m_two[size_t(value)]
                                           : m_three[size_t(value)];
            if (slot < 0)
                slot = int(i);
        }
    }
}

int PrefixIndex::rowOf(const QString& prefix) const {
    const int value = digitsValue(prefix);
    if (value < 0)
        return searchRows(m_rows, prefix);
    switch (prefix.size()) {
    case 1:
        return m_one[size_t(value)];
    case 2:
        return m_two[size_t(value)];
    case 3:
        return m_three[size_t(value)];
    default: {
        const auto at =
            std::lower_bound(m_longer.begin(), m_longer.end(), prefix,
                             [](const Longer& l, const QString& p) { return l.prefix < p; });
        return at != m_longer.end() && at->prefix == prefix ? at->row : -2;
    }
    }
}

bool PrefixIndex::decidedByFirstThree(int head) const {
    return head < 0 || head > 999 || !m_headsWithLonger[size_t(head)];
}

const PrefixIndex& PrefixTable(BarcodeType type) {
    static const std::array<PrefixIndex, 3> tables{PrefixIndex(PrefixRows(BarcodeType::Ean13)),
                                                   PrefixIndex(PrefixRows(BarcodeType::Ean8)),
                                                   PrefixIndex(PrefixRows(BarcodeType::Upc12))};
    // A UPC-E is looked up as the UPC-12 it stands for.
    return tables[size_t(type == BarcodeType::UpcE ? BarcodeType::Upc12 : type)];
}

QString CodePrefix(const PrefixIndex& table, const QString& code) {
    // GS1's list holds exceptions down to seven digits: the longest prefix wins.
    for (qsizetype length = std::min<qsizetype>(7, code.size()); length >= 1; --length) {
        const QString prefix = code.left(length);
        if (IsAllDigits(prefix) && table.rowOf(prefix) >= 0)
            return prefix;
    }
    return QString();
}

QString PrefixName(const PrefixIndex& table, const QString& prefix) {
    const int row = prefix.isEmpty() ? -2 : table.rowOf(prefix);
    return row < 0 ? QString() : RowName(table.rows()[row]);
}

namespace {

QString makerCode(const PrefixIndex& table, const QString& code, int total) {
    const QString prefix = CodePrefix(table, code);
    if (prefix.isEmpty())
        return QString();
    return code.mid(prefix.size(), std::max<qsizetype>(0, total - prefix.size()));
}

} // namespace

QString MakerCode13(const PrefixIndex& table, const QString& code) {
    return makerCode(table, code, 7);
}

QString MakerCode8(const PrefixIndex& table, const QString& code) {
    return makerCode(table, code, 5);
}

QString ProductCode13(const QString& code) {
    return code.mid(7, 5);
}

QString ProductCode8(const QString& code) {
    return code.mid(5, 2);
}

std::vector<int> RangeOrder(const PrefixIndex& table) {
    const QStringList& rows = table.rows();
    std::vector<int> order;
    for (int row = 0; row < rows.size(); ++row)
        if (!RangePrefixes(table, row).isEmpty())
            order.push_back(row);
    std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
        return RussianLess(RowName(rows[a]), RowName(rows[b]));
    });
    return order;
}

QStringList RowPrefixes(const QString& row) {
    QStringList out;
    QString token;
    for (QChar c : row) {
        if (c == u'-')
            break;
        if (c != u' ') {
            token += c;
        } else if (!token.isEmpty()) {
            out << token;
            token.clear();
        }
    }
    return out;
}

QStringList RangePrefixes(const PrefixIndex& table, int row) {
    if (row < 0 || row >= table.rows().size())
        return {};
    QStringList prefixes;
    // Seven digits leave none for a maker code: such a prefix is looked up, not offered.
    for (const QString& prefix : RowPrefixes(table.rows()[row]))
        if (prefix.size() < 7)
            prefixes << prefix;
    prefixes.sort();
    return prefixes;
}

namespace {

// A small Latin letter as the small Cyrillic letter whose capital looks like its capital.
char16_t cyrillicLookAlike(char16_t c) {
    static constexpr std::pair<char16_t, char16_t> pairs[] = {
        {u'a', u'а'}, {u'b', u'в'}, {u'c', u'с'}, {u'e', u'е'}, {u'h', u'н'}, {u'k', u'к'},
        {u'm', u'м'}, {u'o', u'о'}, {u'p', u'р'}, {u't', u'т'}, {u'x', u'х'}, {u'y', u'у'}};
    for (const auto& [latin, cyrillic] : pairs)
        if (c == latin)
            return cyrillic;
    return c;
}

} // namespace

QString RangeNameKey(const QString& name) {
    QString key;
    key.reserve(name.size());
    bool blank = false;
    for (QChar c : name) {
        if (c.isSpace()) {
            blank = !key.isEmpty();
            continue;
        }
        // The star that sorts a name first is no part of it.
        if (c == u'*' && key.isEmpty())
            continue;
        if (blank)
            key += u' ';
        blank = false;
        char16_t u = cyrillicLookAlike(c.toCaseFolded().unicode());
        if (u == u'ё')
            u = u'е';
        key += QChar(u);
    }
    return key;
}

int RangeNamed(const PrefixIndex& table, const QString& name) {
    const QString key = RangeNameKey(name);
    for (int row : RangeOrder(table))
        if (RangeNameKey(RowName(table.rows()[row])) == key)
            return row;
    return -1;
}

namespace {

// Sort key of one character: class first (others, digits, Latin, Cyrillic), then the place
// within its class, case folded.
std::pair<int, int> sortKey(QChar c) {
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return {1, u};
    if (u >= u'a' && u <= u'z')
        return {2, u};
    if (u == u'ё')
        return {3, (u'е' - u'а') * 2 + 1};
    if (u >= u'а' && u <= u'я')
        return {3, (u - u'а') * 2};
    if (c.isLetter())
        return {4, u};
    return {0, u};
}

} // namespace

bool RussianLess(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto ka = sortKey(a[i]);
        const auto kb = sortKey(b[i]);
        if (ka != kb)
            return ka < kb;
    }
    return a.size() < b.size();
}

} // namespace barcodes
