#pragma once

#include <QString>

// Major.minor.revision, one blank, then the version comment: "1.3.18 " in this build.
QString GetVersion();
