#pragma once

#include "additives/CodeValue.h"

#include <QtGlobal>
#include <functional>

namespace additives {

// An additive named in a text: where it stands, before its characters are copied out. A long
// list names the same few codes thousands of times; only the first mention of each is copied.
struct Mention {
    CodeValue code;
    qsizetype position = 0; // of its first character
    qsizetype length = 0;
};

using MentionVisitor = std::function<void(const Mention&)>;

} // namespace additives
