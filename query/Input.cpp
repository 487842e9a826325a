#include "query/Input.h"

#include "core/FileErrors.h"
#include "core/FileRead.h"
#include "query/FileNames.h"
#include "query/Output.h"
#include "query/Streams.h"

#include <QFile>

namespace query {

QString InputName(const QByteArray& name) {
    return name == "-" ? QStringLiteral("стандартный ввод") : u'«' + ShownName(name) + u'»';
}

bool OpenInput(QFile& file, const QByteArray& name, QIODevice::OpenMode mode) {
    QString reason;
    if (name != "-") {
        if (const int error = fileio::openForReading(file, name, mode))
            reason = fileio::reasonText(error, fileio::Access::Read);
    } else if (StandardInputClosed()) {
        Complain(QStringLiteral("не удаётся прочитать стандартный ввод: он закрыт"));
        return false;
    } else if (!file.open(0, mode)) {
        reason = file.errorString();
    }
    if (reason.isEmpty())
        return true;
    Complain(QStringLiteral("не удаётся открыть %1: %2").arg(InputName(name), reason));
    return false;
}

} // namespace query
