#include "additives/AdditiveTable.h"

#include "additives/AdditiveData.h"
#include "additives/CurrentList.h"

#include <QSet>
#include <array>

namespace additives {
namespace {

struct Flag {
    QChar character;
    const char16_t* word;
};

// In the order the danger words are written.
constexpr std::array<Flag, 6> Flags{{
    {u'N', u"Безопасен"},
    {u'?', u"Сомнителен"},
    {u'!', u"Опасен"},
    {u'@', u"Вреден для здоровья"},
    {u'#', u"Канцерогенен"},
    {u'$', u"Является аллергеном"},
}};

// Canonical names of the restricted list, bare numbers written with their "E".
const QSet<QString>& restrictedNames() {
    static const QSet<QString> names = [] {
        QSet<QString> out;
        for (const QString& item : RestrictedText.split(QLatin1Char(','), Qt::SkipEmptyParts))
            out.insert(item.startsWith(QLatin1Char('E')) ? item : QLatin1Char('E') + item);
        return out;
    }();
    return names;
}

// Upper-case codes of the AdditivesText entries without their flags: "E100", "E160B".
const QSet<QString>& tableCodes() {
    static const QSet<QString> codes = [] {
        QSet<QString> out;
        for (const QString& entry : scanEntries())
            out.insert(WithoutFlags(entry));
        return out;
    }();
    return codes;
}

bool knownToEitherTable(const QString& name) {
    static const QSet<QString> upperRestricted = [] {
        QSet<QString> out;
        for (const QString& item : restrictedNames())
            out.insert(item.toUpper());
        return out;
    }();
    const QString upper = name.toUpper();
    return tableCodes().contains(upper) || upperRestricted.contains(upper);
}

} // namespace

QStringList scanEntries() {
    return AdditivesText.toUpper().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString WithoutFlags(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!QStringView(u"!N@#$?").contains(c))
            out.append(c);
    return out;
}

QString DangerWords(qint64 number) {
    // Matches the whole code, so 10 does not borrow the flags of E100 nor 160 those of E160b.
    const QString code = QLatin1Char('E') + QString::number(number);
    for (const QString& entry : scanEntries()) {
        if (WithoutFlags(entry) != code)
            continue;
        QStringList words;
        for (const Flag& flag : Flags)
            if (entry.contains(flag.character))
                words.append(QString::fromUtf16(flag.word));
        return words.join(QStringLiteral(", "));
    }
    return {};
}

bool hasTableEntry(CodeValue v) {
    return tableCodes().contains(CanonicalName(v).toUpper());
}

bool isRestricted(CodeValue v) {
    return restrictedNames().contains(CanonicalName(v));
}

QString findSubKinds(CodeValue v) {
    const bool fromList = !hasTableEntry(v);
    QStringList names;
    if (v.hasLetter())
        names.append(CanonicalName(CodeValue::of(v.number())));
    for (int letter = 1; letter <= 8; ++letter) {
        const CodeValue brother = CodeValue::of(v.number(), letter);
        if (brother != v && (knownToEitherTable(CanonicalName(brother)) ||
                             (fromList && FindListed(brother) != nullptr)))
            names.append(CanonicalName(brother));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace additives
