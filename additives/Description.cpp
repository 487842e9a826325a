#include "additives/Description.h"

#include "additives/AdditiveTable.h"
#include "additives/Facts.h"

#include <array>
#include <initializer_list>

namespace additives {
namespace {

struct GroupRow {
    qint64 low;
    qint64 high;
    const char16_t* group;
    const char16_t* purpose;
    const char16_t* action;
};

// The ranges are inclusive and do not overlap. In the last row the enumeration is the group
// and "Разное" the purpose; the category list relies on that.
constexpr std::array<GroupRow, 7> Groups{{
    {100, 199, u"Пищевые красители", u"Усиливают или восстанавливают цвет продукта.", u""},
    {200, 299, u"Консерванты, дезинфектанты", u"Повышают срок хранения продуктов", u""},
    {300, 399, u"Антиоксиданты",
     u"Защищают от окисления, например, от прогоркания жиров и изменения цвета",
     u"Частично положительное действие на организм. Могут быть вредными при термообработке"},
    {400, 499, u"Стабилизаторы / загустители",
     u"Сохраняют заданную консистенцию / повышают вязкость", u""},
    {500, 599, u"Эмульгаторы",
     u"Создают однородную смесь несмешиваемых фаз, например, воды и масла", u""},
    {600, 699, u"Усилители вкуса и аромата.", u"Улучшают вкусовые качества", u""},
    {900, 1599,
     u"Пеногасители, глазирователи, подсластители, разрыхлители, регуляторы кислотности и др.",
     u"Разное", u""},
}};

bool isOneOf(CodeValue v, std::initializer_list<qint64> numbers) {
    for (qint64 n : numbers)
        if (v == CodeValue::of(n))
            return true;
    return false;
}

const QString Safe = QStringLiteral("Безопасен");

} // namespace

Description GroupOf(CodeValue v) {
    Description out;
    for (const GroupRow& row : Groups) {
        if (inRange(v, row.low, row.high)) {
            out.group = QString::fromUtf16(row.group);
            out.purpose = QString::fromUtf16(row.purpose);
            out.action = QString::fromUtf16(row.action);
            break;
        }
    }
    return out;
}

Description Describe(CodeValue v) {
    Description out = GroupOf(v);

    // Named codes: exact values, so E121a keeps its row's purpose.
    if (v == CodeValue::of(121)) {
        out.purpose = QStringLiteral("Краситель цитрусовый красный 2");
    } else if (v == CodeValue::of(123)) {
        out.purpose = QStringLiteral("Красный амарант");
    } else if (v == CodeValue::of(240)) {
        out.purpose = QStringLiteral("Консервант формальдегид");
    } else if (v == CodeValue::of(330)) {
        out.purpose = QStringLiteral("Лимонная кислота");
    }

    // Every matching rule replaces the earlier warning: the last match wins.
    QString warning;
    if (isOneOf(v, {103, 105, 121, 123, 125, 126, 130, 131, 142, 152, 210, 211, 240, 447}) ||
        inRange(v, 213, 217))
        warning = QStringLiteral("Может вызывать злокачественные опухоли");
    if (isOneOf(v, {220, 221, 222, 223, 224}))
        warning = QStringLiteral("Повреждение органов пищеварения");
    if (isOneOf(v, {338, 339, 340, 341, 407}))
        warning = QStringLiteral("Нарушение пищеварения");
    if (isOneOf(v, {230, 231, 232, 233}))
        warning = QStringLiteral("Могут вызывать болезни кожи");
    if (isOneOf(v, {200}))
        warning = QStringLiteral("Уничтожает витамин B12");
    if (isOneOf(v, {320, 321}))
        warning = QStringLiteral("Увеличение холестерола");
    if (isOneOf(v, {311, 312}))
        warning = QStringLiteral("Повышение чувствительности нервов");
    if (inRange(v, 171, 173) || inRange(v, 320, 322))
        warning = QStringLiteral("Могут вызывать болезни печени и почек");
    if (isRestricted(v))
        warning = QStringLiteral("Не завершен комплекс испытаний");
    // One rule for every page: not permitted in the EAEU today.
    out.restricted = isBanned(v);

    if (!hasTableEntry(v) && !out.group.isEmpty()) {
        // No card of the table: what the current list says, and no danger without a source. A
        // number no list holds keeps the warnings of its group.
        const AdditiveFacts facts = FactsOf(v);
        if (!facts.listed) {
            out.purpose = NotInLists;
        } else {
            out.purpose = facts.name.isEmpty() ? facts.function
                                               : facts.function + QStringLiteral(" (") +
                                                     LowerFirst(facts.name) + u')';
            return out;
        }
    }

    if (v.hasLetter()) {
        // The flags of a lettered entry are not consulted.
        out.danger = warning;
        return out;
    }
    QString words = DangerWords(v.number());
    if (!warning.isEmpty() && words == Safe)
        words.clear();
    QString text = warning.isEmpty() ? words : words + QStringLiteral(" (") + warning + u')';
    text = text.trimmed();
    if (text.startsWith(u'('))
        text = text.mid(1, text.size() - 2);
    out.danger = text;
    return out;
}

} // namespace additives
