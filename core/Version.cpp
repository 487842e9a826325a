#include "core/Version.h"

#include "core/BuildInfo.h"

namespace core {

QString version() {
    return QString::fromUtf8(buildinfo::VersionShown) + QLatin1Char(' ') +
           QString::fromUtf8(buildinfo::VersionComment);
}

} // namespace core
