#include "additives/Ingredients.h"

#include "additives/AdditiveNames.h"
#include "additives/CodeSpellings.h"
#include "additives/Description.h"
#include "additives/Facts.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>

namespace additives {
namespace {

const QString NoInfo = QStringLiteral("Нет сведений");

// A list names the same few dozen codes over and over; each is described once.
FoundAdditive describe(CodeValue code) {
    static QMutex mutex;
    static QHash<qint64, FoundAdditive> described;
    const QMutexLocker lock(&mutex);
    if (const auto known = described.constFind(code.tenths); known != described.cend())
        return *known;

    FoundAdditive out;
    out.code = code;
    const LookupResult lookup = Lookup(CanonicalName(code));
    out.known = lookup.ok();
    const AdditiveFacts& facts = lookup.ok() ? lookup.facts : FactsOf(code);
    out.name = facts.name.isEmpty() ? NoInfo : facts.name;
    out.function = facts.listed ? facts.function : NotInLists;
    out.eaeu = facts.eaeu;
    out.eu = facts.eu;
    out.banned = facts.banned;
    if (out.known) {
        out.group = lookup.texts[GroupField];
        out.danger = lookup.texts[DangerField];
        out.dangerous = !lookup.safe && out.danger != NoInfo;
    } else {
        out.group = NoInfo;
        out.danger = NoInfo;
    }
    described.insert(code.tenths, out);
    return out;
}

// Only blanks, brackets, a comma or a dash between a name and its code: "колер IV (E150d)".
bool sideBySide(QStringView text, qsizetype from, qsizetype to) {
    if (to < from || to - from > 3)
        return false;
    for (qsizetype i = from; i < to; ++i)
        if (!QStringView(u" \u00A0(),-\u2013:").contains(text[i]))
            return false;
    return true;
}

// The name and the code stand for one additive: the same number, the letters agreeing or one
// of them without a letter.
bool sameAdditive(CodeValue a, CodeValue b) {
    return a.number() == b.number() &&
           (a.letter() == b.letter() || !a.hasLetter() || !b.hasLetter());
}

// Of a name and a code side by side, the one that says more: the lettered code.
CodeValue moreExact(CodeValue a, CodeValue b) {
    return a.hasLetter() ? a : b;
}

} // namespace

FoundAdditive DescribeFound(CodeValue code) {
    return describe(code);
}

std::vector<FoundAdditive> AnalyseIngredients(QStringView text) {
    std::vector<Mention> codes;
    VisitWrittenCodes(text, [&](const Mention& code) { codes.push_back(code); });
    std::vector<Mention> names;
    VisitWrittenNames(text, [&](const Mention& name) { names.push_back(name); });

    // A name with its code beside it, before or after, is one mention of the two.
    std::vector<bool> codeTaken(codes.size(), false);
    for (Mention& name : names) {
        const qsizetype nameEnd = name.position + name.length;
        const auto after = std::lower_bound(
            codes.begin(), codes.end(), nameEnd,
            [](const Mention& code, qsizetype position) { return code.position < position; });
        auto pair = [&](std::vector<Mention>::iterator code) {
            name.code = moreExact(code->code, name.code);
            codeTaken[size_t(code - codes.begin())] = true;
        };
        if (after != codes.end() && sameAdditive(after->code, name.code) &&
            sideBySide(text, nameEnd, after->position)) {
            pair(after);
        } else if (after != codes.begin()) {
            const auto before = after - 1;
            if (sameAdditive(before->code, name.code) &&
                sideBySide(text, before->position + before->length, name.position))
                pair(before);
        }
    }

    std::vector<Mention> mentions;
    mentions.reserve(names.size() + codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
        if (!codeTaken[i])
            mentions.push_back(codes[i]);
    mentions.insert(mentions.end(), names.begin(), names.end());
    std::stable_sort(mentions.begin(), mentions.end(),
                     [](const Mention& a, const Mention& b) { return a.position < b.position; });

    std::vector<FoundAdditive> found;
    QSet<qint64> seen;
    for (const Mention& mention : mentions) {
        if (seen.contains(mention.code.tenths))
            continue;
        seen.insert(mention.code.tenths);
        FoundAdditive additive = describe(mention.code);
        additive.asWritten = text.mid(mention.position, mention.length).toString();
        found.push_back(std::move(additive));
    }
    return found;
}

QString IngredientsSummary(const std::vector<FoundAdditive>& found) {
    const auto banned =
        std::count_if(found.begin(), found.end(), [](const FoundAdditive& a) { return a.banned; });
    const auto dangerous = std::count_if(found.begin(), found.end(),
                                         [](const FoundAdditive& a) { return a.dangerous; });
    QString text = QStringLiteral("Найдено добавок: %1").arg(found.size());
    if (banned + dangerous > 0)
        text += QStringLiteral(", запрещённых: %1, опасных: %2").arg(banned).arg(dangerous);
    return text;
}

} // namespace additives
