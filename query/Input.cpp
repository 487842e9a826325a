#include "query/Input.h"

#include "core/FileErrors.h"
#include "core/FileRead.h"
#include "query/Output.h"
#include "query/Streams.h"

#include <QFile>

namespace query {

QString InputName(const QString& path) {
    return path == u"-" ? QStringLiteral("стандартный ввод") : u'«' + path + u'»';
}

bool OpenInput(QFile& file, const QString& path, QIODevice::OpenMode mode) {
    QString reason;
    if (path != u"-") {
        if (const int error = fileio::openForReading(file, path, mode))
            reason = fileio::reasonText(error, fileio::Access::Read);
    } else if (StandardInputClosed()) {
        Complain(QStringLiteral("не удаётся прочитать стандартный ввод: он закрыт"));
        return false;
    } else if (!file.open(0, mode)) {
        reason = file.errorString();
    }
    if (reason.isEmpty())
        return true;
    Complain(QStringLiteral("не удаётся открыть %1: %2").arg(InputName(path), reason));
    return false;
}

} // namespace query
