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
// warning rule and the danger words of the table.
Description Describe(CodeValue v);

} // namespace additives
