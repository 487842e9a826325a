#include "additives/Facts.h"

#include "additives/AdditiveNames.h"
#include "additives/AdditiveTable.h"

namespace additives {

QString LowerFirst(const QString& text) {
    if (text.isEmpty() || (text.size() > 1 && !text[1].isLower()))
        return text;
    return text.front().toLower() + text.mid(1);
}

bool isBanned(CodeValue code) {
    if (const ListedAdditive* row = FindListed(code); row && row->eaeu != Permit::Unknown)
        return row->eaeu == Permit::No;
    return isRestricted(code) || code == CodeValue::of(121) || code == CodeValue::of(123) ||
           code == CodeValue::of(240);
}

AdditiveFacts FactsOf(CodeValue code) {
    AdditiveFacts facts;
    if (const ListedAdditive* row = FindListed(code)) {
        facts.listed = true;
        facts.name = row->name;
        QString functions = row->functions.join(QStringLiteral(", "));
        if (!functions.isEmpty())
            functions[0] = functions[0].toUpper();
        facts.function = functions;
        facts.eaeu = row->eaeu;
        facts.eu = row->eu;
    } else {
        facts.name = NameOfCode(code);
        if (!facts.name.isEmpty())
            facts.name[0] = facts.name[0].toUpper();
    }
    facts.banned = isBanned(code);
    return facts;
}

QString CodeWithName(CodeValue code, const QString& name) {
    const QString canonical = CanonicalName(code);
    return name.isEmpty() ? canonical : canonical + QStringLiteral(" (") + LowerFirst(name) + u')';
}

} // namespace additives
