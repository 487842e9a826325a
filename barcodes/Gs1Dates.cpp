#include "barcodes/Gs1Dates.h"

#include <QList>

namespace barcodes::gs1 {

namespace {

// One field of a date form: its kind ('Y' for a four-digit year, 'y' for two digits, 'M',
// 'D', 'h', 'm', 's') and where it stands in the value.
struct Field {
    char kind;
    qsizetype offset;
};

QList<Field> fieldsOf(QLatin1StringView form) {
    QList<Field> fields;
    qsizetype offset = 0;
    for (qsizetype i = 0; i < form.size();) {
        const char c = form[i].toLatin1();
        if (c == '[' || c == ']') {
            ++i;
            continue;
        }
        if (form.mid(i).startsWith(QLatin1StringView("YYYY"))) {
            fields.append({'Y', offset});
            offset += 4;
            i += 4;
            continue;
        }
        const char kind = c == 'Y' ? 'y' : c;
        fields.append({kind, offset});
        offset += 2;
        i += 2;
    }
    return fields;
}

int number(QStringView value, qsizetype offset, int width) {
    int n = 0;
    for (int i = 0; i < width; ++i)
        n = n * 10 + (value[offset + i].unicode() - u'0');
    return n;
}

const char* const MonthNames[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                  "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};

// The parts of one date and time of the value, as far as the value has them.
struct Moment {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
};

} // namespace

int FullYear(int yy, QDate today) {
    const int current = today.year();
    const int century = current / 100 * 100;
    const int difference = yy - current % 100;
    if (difference >= 51)
        return century - 100 + yy;
    if (difference <= -50)
        return century + 100 + yy;
    return century + yy;
}

std::optional<DateFault> CheckDate(QLatin1StringView form, QStringView value) {
    // Whether 29 February exists needs the century: a two-digit year is taken as 20YY, whose
    // leap years are every fourth, as in any hundred years GS1's window gives but 2100's.
    int year = 2000;
    int month = 1;
    for (const Field& f : fieldsOf(form)) {
        const int width = f.kind == 'Y' ? 4 : 2;
        if (f.offset + width > value.size())
            break;
        const int n = number(value, f.offset, width);
        switch (f.kind) {
        case 'Y':
            year = n;
            break;
        case 'y':
            year = 2000 + n;
            break;
        case 'M':
            if (n < 1 || n > 12)
                return DateFault{f.offset,
                                 QStringLiteral("месяца %1 не бывает").arg(value.mid(f.offset, 2))};
            month = n;
            break;
        case 'D':
            if (n != 0 && n > QDate(year, month, 1).daysInMonth())
                return DateFault{f.offset, QStringLiteral("в месяце %1.%2 нет дня %3")
                                               .arg(month, 2, 10, QChar(u'0'))
                                               .arg(year)
                                               .arg(value.mid(f.offset, 2))};
            break;
        case 'h':
            if (n > 23)
                return DateFault{f.offset,
                                 QStringLiteral("часа %1 не бывает").arg(value.mid(f.offset, 2))};
            break;
        case 'm':
        case 's':
            if (n > 59)
                return DateFault{f.offset, QStringLiteral("%1 %2 не бывает")
                                               .arg(f.kind == 'm' ? QStringLiteral("минуты")
                                                                  : QStringLiteral("секунды"),
                                                    value.mid(f.offset, 2))};
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

QString DateText(QLatin1StringView form, QStringView value, QDate today) {
    QList<Moment> moments{Moment{}};
    for (const Field& f : fieldsOf(form)) {
        const int width = f.kind == 'Y' ? 4 : 2;
        if (f.offset + width > value.size())
            break;
        const int n = number(value, f.offset, width);
        Moment* m = &moments.back();
        if ((f.kind == 'y' || f.kind == 'Y') && m->year >= 0) {
            moments.append(Moment{});
            m = &moments.back();
        }
        switch (f.kind) {
        case 'Y':
            m->year = n;
            break;
        case 'y':
            m->year = FullYear(n, today);
            break;
        case 'M':
            m->month = n;
            break;
        case 'D':
            m->day = n;
            break;
        case 'h':
            m->hour = n;
            break;
        case 'm':
            m->minute = n;
            break;
        case 's':
            m->second = n;
            break;
        default:
            break;
        }
    }
    QStringList texts;
    for (const Moment& m : moments) {
        QString t;
        if (m.day == 0)
            t = QStringLiteral("%1 %2 (день не указан)")
                    .arg(QString::fromUtf8(MonthNames[m.month - 1]))
                    .arg(m.year);
        else
            t = QStringLiteral("%1.%2.%3")
                    .arg(m.day, 2, 10, QChar(u'0'))
                    .arg(m.month, 2, 10, QChar(u'0'))
                    .arg(m.year);
        if (m.hour >= 0) {
            t += QStringLiteral(" %1").arg(m.hour, 2, 10, QChar(u'0'));
            t += m.minute >= 0 ? QStringLiteral(":%1").arg(m.minute, 2, 10, QChar(u'0'))
                               : QStringLiteral(" ч");
            if (m.second >= 0)
                t += QStringLiteral(":%1").arg(m.second, 2, 10, QChar(u'0'));
        }
        texts.append(t);
    }
    if (texts.size() == 2)
        return QStringLiteral("с %1 по %2").arg(texts[0], texts[1]);
    return texts.join(QStringLiteral(", "));
}

} // namespace barcodes::gs1
