#include "additives/Ingredients.h"

#include "additives/AdditiveNames.h"
#include "additives/Categories.h"
#include "additives/CodeSpellings.h"
#include "additives/ENumber.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>

namespace additives {
namespace {

const QString NoInfo = QStringLiteral("Нет сведений");

// The number of the category "Запрещены".
constexpr int BannedCategory = 16;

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
    out.name = NameOfCode(code);
    if (out.known) {
        if (out.name.isEmpty())
            out.name = lookup.texts[PurposeField];
        out.group = lookup.texts[GroupField];
        out.danger = lookup.texts[DangerField];
        out.dangerous = !lookup.safe && out.danger != NoInfo;
    } else {
        out.group = NoInfo;
        out.danger = NoInfo;
    }
    out.banned = isBanned(code);
    described.insert(code.tenths, out);
    return out;
}

} // namespace

bool isBanned(CodeValue code) {
    static const QSet<qint64> banned = [] {
        QSet<qint64> out;
        for (const QString& name : categoryText(BannedCategory).split(QStringLiteral(", ")))
            if (const std::optional<CodeValue> value = ParseENumber(name))
                out.insert(value->tenths);
        return out;
    }();
    return banned.contains(code.tenths);
}

std::vector<FoundAdditive> AnalyseIngredients(QStringView text) {
    // The first mention of each code in either way of writing it, then the earlier of the two:
    // a long list repeats its codes many times, and only the first counts.
    std::vector<Mention> mentions;
    QSet<qint64> byCode;
    VisitWrittenCodes(text, [&](const Mention& code) {
        if (!byCode.contains(code.code.tenths)) {
            byCode.insert(code.code.tenths);
            mentions.push_back(code);
        }
    });
    QSet<qint64> byName;
    VisitWrittenNames(text, [&](const Mention& name) {
        if (!byName.contains(name.code.tenths)) {
            byName.insert(name.code.tenths);
            mentions.push_back(name);
        }
    });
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
