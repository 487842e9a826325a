#include "controls/FileErrors.h"

#include <cerrno>

namespace fileio {

QString ReasonText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("нет места на диске");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск открыт только для чтения");
    case EISDIR:
        return QStringLiteral("это папка");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case ENOENT:
        return QStringLiteral("такой папки нет");
    case ENOTDIR:
        return QStringLiteral("часть пути — не папка");
    case ELOOP:
        return QStringLiteral("ссылки в пути замкнуты в круг");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EPIPE:
        return QStringLiteral("канал закрыт");
    case EBADF:
        return QStringLiteral("поток закрыт");
    default:
        return qt_error_string(error);
    }
}

QString WriteFailureText(const QString& path, int error) {
    return QStringLiteral("Не удалось записать файл «%1»: %2.").arg(path, ReasonText(error));
}

} // namespace fileio
