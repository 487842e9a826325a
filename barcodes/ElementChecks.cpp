#include "barcodes/ElementChecks.h"

#include "barcodes/ApplicationIdentifiers.h"
#include "barcodes/Gs1Dates.h"

#include <QMutex>
#include <QRegularExpression>
#include <cstring>
#include <vector>

namespace barcodes::gs1 {

namespace {

QString at(qsizetype position) {
    return QStringLiteral("в позиции %1").arg(position + 1);
}

// CSET 82 (GS1 General Specifications, 7.11, figure 7.11-1): the printable ASCII characters
// but the blank, # $ @ [ \ ] ^ ` { | } ~.
bool inCset82(char16_t c) {
    if (c == u'!' || c == u'"' || c == u'_')
        return true;
    if (c >= u'%' && c <= u'?')
        return true;
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// CSET 39: A-Z, 0-9, # - /.
bool inCset39(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'#' || c == u'-' ||
           c == u'/';
}

// CSET 64 (the URL-safe base64 alphabet): A-Z, a-z, 0-9, - _.
bool inCset64(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

bool inSet(CharSet set, char16_t c) {
    switch (set) {
    case CharSet::Digits:
        return c >= u'0' && c <= u'9';
    case CharSet::Cset82:
        return inCset82(c);
    case CharSet::Cset39:
        return inCset39(c);
    case CharSet::Cset64:
        return inCset64(c);
    case CharSet::Minus:
        return c == u'-';
    }
    return false;
}

QString allowed(CharSet set) {
    switch (set) {
    case CharSet::Digits:
        return QStringLiteral("здесь допустимы только цифры");
    case CharSet::Cset82:
        return QStringLiteral("допустимы латинские буквы, цифры и знаки "
                              "! \" % & ' ( ) * + , - . / : ; < = > ? _");
    case CharSet::Cset39:
        return QStringLiteral("допустимы заглавные латинские буквы, цифры и знаки # - /");
    case CharSet::Cset64:
        return QStringLiteral("допустимы латинские буквы, цифры и знаки - _");
    case CharSet::Minus:
        return QStringLiteral("здесь допустим только знак минус");
    }
    return {};
}

QString lowerFirst(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

Fault faultAt(const Element& element, qsizetype position, const QString& message) {
    return Fault{position, message, element};
}

std::optional<Fault> checkCharacters(const Element& e, qsizetype valuePosition) {
    const QString& v = e.value;
    const qsizetype n = v.size();
    qsizetype pos = 0;
    for (int i = 0; i < e.row->componentCount; ++i) {
        const Component& c = e.row->components[size_t(i)];
        qsizetype restMin = 0;
        for (int j = i + 1; j < e.row->componentCount; ++j) {
            if (!e.row->components[size_t(j)].optional)
                restMin += e.row->components[size_t(j)].min;
        }
        const qsizetype take = std::clamp(n - pos - restMin, qsizetype(0), qsizetype(c.max));
        for (qsizetype k = pos; k < pos + take; ++k) {
            if (!inSet(c.set, v[k].unicode()))
                return faultAt(e, valuePosition + k,
                               QStringLiteral("%1 %2 не допускается в значении %3: %4.")
                                   .arg(CharacterName(v[k]), at(valuePosition + k),
                                        ElementName(*e.row), allowed(c.set)));
        }
        pos += take;
    }
    return std::nullopt;
}

// The dictionary's expressions, made when an AI is first checked.
QRegularExpression patternOf(const AiRow& row) {
    static QMutex mutex;
    static std::vector<QRegularExpression> patterns(AiRows.size());
    static std::vector<bool> made(AiRows.size(), false);
    const size_t i = size_t(&row - AiRows.data());
    QMutexLocker lock(&mutex);
    if (!made[i]) {
        patterns[i] = QRegularExpression(QString::fromLatin1(row.pattern));
        made[i] = true;
    }
    return patterns[i];
}

bool isGtin(const AiRow& row) {
    return std::strcmp(row.ai, "01") == 0 || std::strcmp(row.ai, "02") == 0 ||
           std::strcmp(row.ai, "03") == 0;
}

} // namespace

qsizetype MinValueLength(const AiRow& row) {
    qsizetype n = 0;
    for (int i = 0; i < row.componentCount; ++i) {
        if (!row.components[size_t(i)].optional)
            n += row.components[size_t(i)].min;
    }
    return n;
}

qsizetype MaxValueLength(const AiRow& row) {
    qsizetype n = 0;
    for (int i = 0; i < row.componentCount; ++i)
        n += row.components[size_t(i)].max;
    return n;
}

int Gs1CheckDigit(QStringView digitsWithCheck) {
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digitsWithCheck.size() - 2; i >= 0; --i) {
        const char16_t c = digitsWithCheck[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        sum += (c - u'0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

std::optional<Fault> CheckValue(const Element& e, qsizetype valuePosition, ValueEnd end) {
    const AiRow& row = *e.row;
    const qsizetype n = e.value.size();
    const qsizetype min = MinValueLength(row);
    const qsizetype max = MaxValueLength(row);
    const QString name = ElementName(row);
    if (n == 0)
        return faultAt(e, valuePosition,
                       QStringLiteral("У %1 нет значения (%2).").arg(name, at(valuePosition)));
    if (!row.separator && n < max) {
        const QString where = end == ValueEnd::Separator ? QStringLiteral("до разделителя GS")
                              : end == ValueEnd::EndOfText ? QStringLiteral("до конца текста")
                                                           : QStringLiteral("в нём");
        return faultAt(e, valuePosition,
                       QStringLiteral("Значение %1 %2 должно состоять из %3 знаков, а %4 только "
                                      "%5.")
                           .arg(name, at(valuePosition))
                           .arg(max)
                           .arg(where)
                           .arg(n));
    }
    if (n > max) {
        QString message = QStringLiteral("Значение %1 длиннее %2 знаков: лишнее начинается %3.")
                              .arg(name)
                              .arg(max)
                              .arg(at(valuePosition + max));
        if (end == ValueEnd::Separator || end == ValueEnd::EndOfText)
            message += QStringLiteral(" Возможно, после значения пропущен разделитель GS.");
        return faultAt(e, valuePosition + max, message);
    }
    if (n < min)
        return faultAt(e, valuePosition,
                       QStringLiteral("Значение %1 короче %2 знаков: в нём %3 (с позиции %4).")
                           .arg(name)
                           .arg(min)
                           .arg(n)
                           .arg(valuePosition + 1));
    if (auto fault = checkCharacters(e, valuePosition))
        return fault;
    if (*row.dateForm) {
        if (auto wrong = CheckDate(QLatin1StringView(row.dateForm), e.value))
            return faultAt(e, valuePosition + wrong->offset,
                           QStringLiteral("%1 %2: %3.")
                               .arg(name, at(valuePosition + wrong->offset), wrong->reason));
    }
    if (!patternOf(row).match(e.value).hasMatch())
        return faultAt(e, valuePosition,
                       QStringLiteral("Значение %1 не подходит к его формату %2 (с позиции %3).")
                           .arg(name, QString::fromLatin1(row.format))
                           .arg(valuePosition + 1));
    if (isGtin(row)) {
        const int expected = Gs1CheckDigit(e.value);
        const int written = e.value.back().unicode() - u'0';
        if (expected != written)
            return faultAt(
                e, valuePosition + n - 1,
                QStringLiteral("Контрольная цифра GTIN в %1 не сходится: стоит %2, а по "
                               "остальным цифрам выходит %3 (%4). Такой код товара не настоящий.")
                    .arg(name)
                    .arg(written)
                    .arg(expected)
                    .arg(at(valuePosition + n - 1)));
    }
    return std::nullopt;
}

QString ElementName(const AiRow& row) {
    return QStringLiteral("(%1) «%2»").arg(QString::fromLatin1(row.ai), AiMeaning(row));
}

QString CharacterName(QChar c) {
    const char16_t u = c.unicode();
    if (u == u' ')
        return QStringLiteral("Пробел");
    if (u == GroupSeparator || u == VisibleGroupSeparator)
        return QStringLiteral("Разделитель GS");
    if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
        return QStringLiteral("Управляющий символ U+%1")
            .arg(QString::number(u, 16).toUpper().rightJustified(4, u'0'));
    return QStringLiteral("Символ «%1»").arg(c);
}

QString UnknownAiMessage(const QString& digits, QChar found, qsizetype position) {
    if (digits.size() < 2) {
        const QChar shown = digits.isEmpty() ? found : digits[0];
        return QStringLiteral("В позиции %1 ожидался идентификатор применения (AI) из цифр, а "
                              "стоит %2.")
            .arg(position + 1)
            .arg(lowerFirst(CharacterName(shown)));
    }
    return QStringLiteral("«%1» %2 не начинает ни одного идентификатора применения (AI) GS1.")
        .arg(digits, at(position));
}

QString DoubleSeparatorMessage(qsizetype position) {
    return QStringLiteral("Лишний разделитель GS %1: между двумя разделителями нет элемента.")
        .arg(at(position));
}

QString MissingParenthesisMessage(QChar found, qsizetype position) {
    return QStringLiteral("%1 %2, а ожидалась скобка «(» перед следующим идентификатором "
                          "применения.")
        .arg(CharacterName(found), at(position));
}

QString BadBracketMessage(qsizetype position) {
    return QStringLiteral("Скобка %1 не открывает идентификатор применения вида «(01)».")
        .arg(at(position));
}

QString DigitalLinkValueMissingMessage(const QString& ai, qsizetype position) {
    return QStringLiteral("В адресе после «/%1/» %2 нет значения.").arg(ai, at(position));
}

QString TooLongMessage(qsizetype length) {
    return QStringLiteral("Текст слишком длинный (%1 знаков): такого кода GS1 не бывает, "
                          "разбираются тексты до %2 знаков.")
        .arg(length)
        .arg(MaxElementStringLength);
}

QString EmptyMessage() {
    return QStringLiteral("Код пуст.");
}

QString NotElementStringMessage(QChar first, qsizetype position) {
    return QStringLiteral("Это не код GS1: %1 стоит %2, а не идентификатор применения (AI).")
        .arg(at(position), lowerFirst(CharacterName(first)));
}

} // namespace barcodes::gs1
