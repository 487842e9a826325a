#include "barcodes/PrefixTable.h"

#include "barcodes/CheckDigits.h"

#include <algorithm>

namespace barcodes {

QString FromTo(int first, int last) {
    QString out;
    for (int i = first; i <= last; ++i)
        out += u' ' + TwoDigit(QString::number(i));
    return out;
}

QStringList Baza(int type) {
    const bool ean8 = type == Ean8;
    QStringList t;
    t.reserve(97);
    t << (ean8 ? FromTo(1, 13) : FromTo(0, 13)) + QStringLiteral(" - США, Канада");
    // The K of "Kод" is Latin: it puts the internal-use range first in the sorted list.
    t << (ean8 ? QStringLiteral(" 0") : FromTo(20, 29)) +
             QStringLiteral(" - *Kод для внутреннего пользования");
    t << FromTo(30, 37) + QStringLiteral(" - Франция");
    t << QStringLiteral(" 380 - Болгария") << QStringLiteral(" 383 - Словения")
      << QStringLiteral(" 385 - Хорватия") << QStringLiteral(" 387 - Босния и Герцеговина");
    t << FromTo(40, 44) + QStringLiteral(" - Германия");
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
    t << FromTo(690, 695) + QStringLiteral(" - Китай");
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
    t << FromTo(80, 83) + QStringLiteral(" - Италия");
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

int FindCode(const QStringList& baza, const QString& prefix) {
    const QString token = u' ' + prefix + u' ';
    for (qsizetype i = 0; i < baza.size(); ++i)
        if (baza[i].contains(token))
            return int(i);
    return -2;
}

namespace {

const QStringList& rowsOf(const QStringList& baza) {
    return baza;
}
const QStringList& rowsOf(const PrefixIndex& index) {
    return index.rows();
}

// The lookups read the table through FindCode alone, over the rows or over their index.
template <typename Table> int country13(const Table& table, const QString& code) {
    for (int len : {3, 2}) {
        const QString prefix = TwoDigit(code.left(len));
        if (FindCode(table, prefix) >= 0)
            return prefix.toInt();
    }
    return -2;
}

template <typename Table> QString countryName13(const Table& table, int country) {
    const int row = FindCode(table, TwoDigit(QString::number(country)));
    return row < 0 ? QString() : RowName(rowsOf(table)[row]);
}

template <typename Table> QString productor(const Table& table, const QString& code, int total) {
    const int country = country13(table, code);
    if (country < 0)
        return QString();
    const int len = int(TwoDigit(QString::number(country)).size());
    return code.mid(len, total - len);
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

int GetCountry13(const QStringList& baza, const QString& code) {
    return country13(baza, code);
}

QString GetCountryName13(const QStringList& baza, int country) {
    return countryName13(baza, country);
}

QString GetProductor13(const QStringList& baza, const QString& code) {
    return productor(baza, code, 7);
}

QString GetProductor8(const QStringList& baza, const QString& code) {
    return productor(baza, code, 5);
}

PrefixIndex::PrefixIndex(QStringList baza) : m_rows(std::move(baza)) {
    for (int i = 0; i < 100; ++i)
        m_two[size_t(i)] = FindCode(m_rows, QString::number(i).rightJustified(2, u'0'));
    for (int i = 0; i < 1000; ++i)
        m_three[size_t(i)] = FindCode(m_rows, QString::number(i).rightJustified(3, u'0'));
}

int FindCode(const PrefixIndex& index, const QString& prefix) {
    if (const int two = digitsValue(prefix, 2); two >= 0)
        return index.m_two[size_t(two)];
    if (const int three = digitsValue(prefix, 3); three >= 0)
        return index.m_three[size_t(three)];
    return FindCode(index.m_rows, prefix);
}

int GetCountry13(const PrefixIndex& index, const QString& code) {
    return country13(index, code);
}

QString GetCountryName13(const PrefixIndex& index, int country) {
    return countryName13(index, country);
}

QString GetProductor13(const PrefixIndex& index, const QString& code) {
    return productor(index, code, 7);
}

QString GetProductor8(const PrefixIndex& index, const QString& code) {
    return productor(index, code, 5);
}

QString GetProduct13(const QString& code) {
    return code.mid(7, 5);
}

QString GetProduct8(const QString& code) {
    return code.mid(5, 2);
}

QStringList RangeEntries(const QStringList& baza) {
    QStringList entries;
    for (qsizetype i = 0; i < baza.size(); ++i)
        entries << RowName(baza[i]) + QString(100, u' ') + QString::number(i);
    std::stable_sort(entries.begin(), entries.end(), RussianLess);
    return entries;
}

int RangeRow(const QString& entry) {
    return entry.right(4).remove(u' ').toInt();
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

QStringList RangePrefixes(const QStringList& baza, int row) {
    if (row < 0 || row >= baza.size())
        return {};
    QStringList prefixes = RowPrefixes(baza[row]);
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
