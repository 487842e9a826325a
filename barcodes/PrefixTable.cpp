#include "barcodes/PrefixTable.h"

#include "barcodes/CheckDigits.h"

#include <algorithm>
#include <numeric>

namespace barcodes {

QString PrefixRun(int first, int last) {
    QString out;
    for (int i = first; i <= last; ++i)
        out += u' ' + TwoDigitForm(QString::number(i));
    return out;
}

QStringList PrefixRows(BarcodeType type) {
    const bool ean8 = type == BarcodeType::Ean8;
    QStringList t;
    t.reserve(97);
    t << (ean8 ? PrefixRun(1, 13) : PrefixRun(0, 13)) + QStringLiteral(" - США, Канада");
    // The K of "Kод" is Latin: it puts the internal-use range first in the sorted list.
    t << (ean8 ? QStringLiteral(" 0") : PrefixRun(20, 29)) +
             QStringLiteral(" - *Kод для внутреннего пользования");
    t << PrefixRun(30, 37) + QStringLiteral(" - Франция");
    t << QStringLiteral(" 380 - Болгария") << QStringLiteral(" 383 - Словения")
      << QStringLiteral(" 385 - Хорватия") << QStringLiteral(" 387 - Босния и Герцеговина");
    t << PrefixRun(40, 44) + QStringLiteral(" - Германия");
    t << QStringLiteral(" 45 49 - Япония") << QStringLiteral(" 46 - Россия")
      << QStringLiteral(" 471 - Тайвань") << QStringLiteral(" 474 - Эстония")
      << QStringLiteral(" 475 - Латвия") << QStringLiteral(" 476 - Азербайджан")
      << QStringLiteral(" 477 - Литва") << QStringLiteral(" 478 - Узбекистан");
    t << QStringLiteral(" 479 - Шри-Ланка") << QStringLiteral(" 480 - Филиппины")
      << QStringLiteral(" 481 - Беларусь") << QStringLiteral(" 482 - Украина")
      << QStringLiteral(" 484 - Молдова") << QStringLiteral(" 485 - Армения")
      << QStringLiteral(" 486 - Грузия") << QStringLiteral(" 487 - Казахстан");
    t << QStringLiteral(" 489 - Гонконг") << QStringLiteral(" 50 - Великобритания")
      << QStringLiteral(" 520 - Греция") << QStringLiteral(" 528 - Ливан")
      << QStringLiteral(" 529 - Кипр") << QStringLiteral(" 531 - Македония")
      << QStringLiteral(" 535 - Мальта") << QStringLiteral(" 539 - Ирландия");
    t << QStringLiteral(" 54 - Бельгия, Люксембург") << QStringLiteral(" 569 - Исландия")
      << QStringLiteral(" 57 - Дания") << QStringLiteral(" 590 - Польша")
      << QStringLiteral(" 594 - Румыния") << QStringLiteral(" 599 - Венгрия")
      << QStringLiteral(" 600 601 - Ю.А.Р.") << QStringLiteral(" 609 - Маврикий");
    t << QStringLiteral(" 611 - Марокко") << QStringLiteral(" 613 - Алжир")
      << QStringLiteral(" 616 - Кения") << QStringLiteral(" 619 - Тунис")
      << QStringLiteral(" 621 - Сирия") << QStringLiteral(" 622 - Египет")
      << QStringLiteral(" 624 - Ливия") << QStringLiteral(" 625 - Иордания");
    t << QStringLiteral(" 626 - Иран") << QStringLiteral(" 627 - Кувейт")
      << QStringLiteral(" 628 - Саудовская Аравия")
      << QStringLiteral(" 629 - Объед. Арабские Эмираты") << QStringLiteral(" 64 - Финляндия");
    t << PrefixRun(690, 695) + QStringLiteral(" - Китай");
    t << QStringLiteral(" 70 - Норвегия") << QStringLiteral(" 723 - Израиль")
      << QStringLiteral(" 73 - Швеция") << QStringLiteral(" 740 - Гватемала")
      << QStringLiteral(" 741 - Сальвадор") << QStringLiteral(" 742 - Гондурас")
      << QStringLiteral(" 743 - Никарагуа") << QStringLiteral(" 744 - Коста-Рика");
    t << QStringLiteral(" 745 - Панама") << QStringLiteral(" 746 - Доминиканская Республика")
      << QStringLiteral(" 750 - Мексика") << QStringLiteral(" 759 - Венесуэла")
      << QStringLiteral(" 76 - Швейцария") << QStringLiteral(" 770 - Колумбия")
      << QStringLiteral(" 773 - Уругвай") << QStringLiteral(" 775 - Перу");
    t << QStringLiteral(" 777 - Боливия") << QStringLiteral(" 779 - Аргентина")
      << QStringLiteral(" 780 - Чили") << QStringLiteral(" 784 - Парагвай")
      << QStringLiteral(" 786 - Эквадор") << QStringLiteral(" 789 790 - Бразилия");
    t << PrefixRun(80, 83) + QStringLiteral(" - Италия");
    t << QStringLiteral(" 84 - Испания") << QStringLiteral(" 850 - Куба")
      << QStringLiteral(" 858 - Словакия") << QStringLiteral(" 859 - Чехия")
      << QStringLiteral(" 860 - Югославия") << QStringLiteral(" 867 - Корея Северная")
      << QStringLiteral(" 869 - Турция") << QStringLiteral(" 87 - Нидерланды");
    t << QStringLiteral(" 880 - Корея Южная") << QStringLiteral(" 885 - Тайланд")
      << QStringLiteral(" 888 - Сингапур") << QStringLiteral(" 890 - Индия")
      << QStringLiteral(" 893 - Вьетнам") << QStringLiteral(" 899 - Индонезия")
      << QStringLiteral(" 90 91 - Австрия") << QStringLiteral(" 93 - Австралия");
    t << QStringLiteral(" 94 - Новая Зеландия") << QStringLiteral(" 955 - Малайзия")
      << QStringLiteral(" 958 - Макао") << QStringLiteral(" 977 978 - ISBN - Книжная продукция");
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

// The value of a text of exactly `length` ASCII digits, or -1.
int digitsValue(const QString& text, qsizetype length) {
    if (text.size() != length)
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
    m_two.fill(-2);
    m_three.fill(-2);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QStringList words = m_rows[i].split(u' ');
        for (qsizetype w = 1; w + 1 < words.size(); ++w) {
            const int two = digitsValue(words[w], 2);
            const int three = digitsValue(words[w], 3);
            int* slot = two >= 0     ? &m_two[size_t(two)]
                        : three >= 0 ? &m_three[size_t(three)]
                                     : nullptr;
            if (slot && *slot < 0)
                *slot = int(i);
        }
    }
}

int PrefixIndex::rowOf(const QString& prefix) const {
    if (const int two = digitsValue(prefix, 2); two >= 0)
        return m_two[size_t(two)];
    if (const int three = digitsValue(prefix, 3); three >= 0)
        return m_three[size_t(three)];
    return searchRows(m_rows, prefix);
}

const PrefixIndex& PrefixTable(BarcodeType type) {
    static const std::array<PrefixIndex, 3> tables{PrefixIndex(PrefixRows(BarcodeType::Ean13)),
                                                   PrefixIndex(PrefixRows(BarcodeType::Ean8)),
                                                   PrefixIndex(PrefixRows(BarcodeType::Upc12))};
    return tables[size_t(type)];
}

int CountryPrefix(const PrefixIndex& table, const QString& code) {
    for (int len : {3, 2}) {
        const QString prefix = TwoDigitForm(code.left(len));
        if (table.rowOf(prefix) >= 0)
            return prefix.toInt();
    }
    return -2;
}

QString CountryName(const PrefixIndex& table, int country) {
    const int row = table.rowOf(TwoDigitForm(QString::number(country)));
    return row < 0 ? QString() : RowName(table.rows()[row]);
}

namespace {

QString makerCode(const PrefixIndex& table, const QString& code, int total) {
    const int country = CountryPrefix(table, code);
    if (country < 0)
        return QString();
    const int len = int(TwoDigitForm(QString::number(country)).size());
    return code.mid(len, total - len);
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
    std::vector<int> order(size_t(rows.size()));
    std::iota(order.begin(), order.end(), 0);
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
    QStringList prefixes = RowPrefixes(table.rows()[row]);
    prefixes.sort();
    return prefixes;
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
