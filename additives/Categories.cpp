#include "additives/Categories.h"

#include "additives/AdditiveData.h"
#include "additives/AdditiveTable.h"
#include "additives/CurrentList.h"
#include "additives/Description.h"
#include "additives/ENumber.h"
#include "additives/Facts.h"

#include <algorithm>

namespace additives {

const std::array<Category, 27> Categories{{
    {u"Пищевые красители", 100},
    {u"Консерванты, дезинфектанты", 200},
    {u"Антиоксиданты", 300},
    {u"Стабилизаторы / загустители", 400},
    {u"Эмульгаторы", 500},
    {u"Усилители вкуса и аромата", 600},
    {u"Разное", 1},
    {u"Краситель цитрусовый красный 2", 121},
    {u"Красный амарант", 123},
    {u"Консервант формальдегид", 240},
    {u"Лимонная кислота", 330},
    {u"Вызывающие злокачественные опухоли", 2},
    {u"Повреждающие органы пищеварения", 3},
    {u"Вызывающие болезни кожи", 4},
    {u"Разрушающие витамин B12", 5},
    {u"Увеличивающие содержание холестерола", 6},
    {u"Повышающие чувствительность нервов", 7},
    {u"Нарушающие пищеварение", 8},
    {u"Вызывающие болезни печени и почек", 9},
    {u"Безопасные или относительно безопасные", 10},
    {u"Подозрительные", 11},
    {u"Опасные", 12},
    {u"Вредные для здоровья", 13},
    {u"Канцерогенны", 14},
    {u"Аллергенны", 15},
    {u"Запрещены", 16},
    {u"Не прошли полный комплекс испытаний", 17},
}};

namespace {

// Entries carrying the flag, in table order, joined by ", ", flags removed.
QString flagList(QChar flag) {
    QStringList kept;
    for (const QString& entry : scanEntries())
        if (entry.contains(flag))
            kept.append(entry);
    return WithoutFlags(kept.join(QStringLiteral(", ")));
}

// The safe ones: the entries flagged safe whose own card says "Безопасен" and that are not
// banned. E121 carries the flag while its card warns of tumours and it is banned.
QString safeList() {
    QStringList kept;
    for (const QString& entry : scanEntries()) {
        if (!entry.contains(u'N'))
            continue;
        const QString code = WithoutFlags(entry);
        const std::optional<CodeValue> value = ParseENumber(code);
        if (value && Describe(*value).danger == QStringLiteral("Безопасен") && !isBanned(*value))
            kept.append(code);
    }
    return kept.join(QStringLiteral(", "));
}

// The banned ones: the table's three and every code the current list says the EAEU does not
// permit, in order of their codes.
QString bannedList() {
    std::vector<CodeValue> codes{CodeValue::of(121), CodeValue::of(123), CodeValue::of(240)};
    for (const ListedAdditive& row : CurrentList())
        if (row.subKind.isEmpty() && row.eaeu == Permit::No)
            codes.push_back(row.code);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    QStringList names;
    for (CodeValue code : codes)
        names.append(CanonicalName(code));
    return names.join(QStringLiteral(", "));
}

QString groupSpan(int number) {
    return GroupOf(CodeValue::of(number)).purpose + QStringLiteral(": От E") +
           QString::number(number) + QStringLiteral(" до E") + QString::number(number + 99);
}

} // namespace

QString categoryName(const Category& category) {
    return QString::fromUtf16(category.name);
}

std::vector<Category> CategoriesByName() {
    std::vector<Category> sorted(Categories.begin(), Categories.end());
    std::sort(sorted.begin(), sorted.end(), [](const Category& a, const Category& b) {
        return categoryName(a) < categoryName(b);
    });
    return sorted;
}

QString categoryText(int number) {
    switch (number) {
    case 100:
    case 200:
    case 300:
    case 400:
    case 500:
    case 600:
        return groupSpan(number);
    case 1:
        return GroupOf(CodeValue::of(900)).group + QStringLiteral(": От E900 и выше...");
    case 121:
    case 123:
        return QStringLiteral("Запрещенный краситель: E") + QString::number(number);
    case 240:
        return QStringLiteral("Запрещенный консервант: E240");
    case 330:
        return QStringLiteral("Антиоксидант, регулятор кислотности: E330");
    case 2:
        // Without E330: its own card says "Безопасен".
        return QStringLiteral("E103, E105, E121, E123, E125, E126, E130, E131, E142, E152, E210, "
                              "E211, E213-217, E240, E447");
    case 3:
        return QStringLiteral("E220, E221, E222, E223, E224");
    case 4:
        return QStringLiteral("E230, E231, E232, E233");
    case 5:
        return QStringLiteral("E200");
    case 6:
        return QStringLiteral("E320, E321");
    case 7:
        return QStringLiteral("E311, E312");
    case 8:
        return QStringLiteral("E221-226, E320-322, E338-341, E407, E450, E461-466");
    case 9:
        return QStringLiteral("E171-173, E320-322");
    case 10:
        return safeList();
    case 11:
        return flagList(u'?');
    case 12:
        return flagList(u'!');
    case 13:
        return flagList(u'@');
    case 14:
        return flagList(u'#');
    case 15:
        return flagList(u'$');
    case 16:
        return bannedList();
    case 17:
        return ReplaceEach(RestrictedText, QStringLiteral(","), QStringLiteral(", "));
    default:
        return {};
    }
}

QString ReplaceEach(const QString& text, const QString& from, const QString& to) {
    if (from.size() != 1)
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == from.front())
            out.append(to);
        else
            out.append(c);
    }
    return out;
}

} // namespace additives
