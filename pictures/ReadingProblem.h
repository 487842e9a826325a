#pragma once

#include "pictures/Protocol.h"

#include <QString>

namespace pictures {

// What the user is told when a reading came to no result, in the same words in the window
// and on the command line: the picture too large (with the limits), a vector picture, one that
// does not decode, the reader stopped by its time or memory limit, crashed, not started or
// silent. Empty for an answer with a result, and for a picture that was read and holds nothing
// ("no-code", "no-text"): the section that asked says that in its own words.
QString ReadingProblem(const Answer& answer);

} // namespace pictures
