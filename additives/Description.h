#pragma once

#include "additives/CodeValue.h"

#include <QString>

namespace additives {

// What the program knows about one code. A code without a group is not in the base.
struct Description {
    QString group;
    QString purpose;
    QString action;
    QString danger;
    bool restricted = false;
};

// Group, purpose and action from the group table, the named codes, the last matching
// warning rule and the danger words of the table. A code the table lacks keeps its hundred's
// group; its purpose is its functions and name from the current list ("Подсластитель
// (сукралоза)") and no danger without a source; a number no list holds says NotInLists. The
// restricted flag is isBanned().
Description Describe(CodeValue v);

// The group, purpose and action of the code's hundred alone, as the group table gives them.
Description GroupOf(CodeValue v);

inline const QString NotInLists = QStringLiteral("Нет в перечнях пищевых добавок ЕАЭС и ЕС");

} // namespace additives
