#pragma once

#include <QString>

namespace core {

// Major.minor.revision, one blank, then the version comment: "1.3.18 " in this build.
QString version();

} // namespace core
