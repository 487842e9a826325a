#pragma once

#include <QString>

namespace query {

// The help text of --help.
QString UsageText();

} // namespace query
