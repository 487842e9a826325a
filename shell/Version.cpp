#include "shell/Version.h"

#include "BuildInfo.h"

QString GetVersion() {
    // The third part of the file version (VersionBuild) is not shown.
    return QStringLiteral("%1.%2.%3 %4")
        .arg(buildinfo::VersionMajor)
        .arg(buildinfo::VersionMinor)
        .arg(buildinfo::VersionRevision)
        .arg(QString::fromUtf8(buildinfo::VersionComment));
}
