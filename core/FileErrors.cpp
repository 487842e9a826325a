#include "core/FileErrors.h"

#include <cerrno>

namespace fileio {
namespace {

struct Reason {
    int error;
    const char* reading;
    const char* writing; // null: as for reading
};

// The one table of reasons; a missing path or a missing right reads differently for the two
// directions, since a new file is written where a missing one is read.
constexpr Reason Reasons[] = {
    {ENOENT, "файл не найден", "такой папки нет"},
    {EACCES, "нет прав на чтение", "нет прав на запись"},
    {EPERM, "нет прав на чтение", "нет прав на запись"},
    {ENOSPC, "нет места на диске", nullptr},
    {EDQUOT, "нет места на диске", nullptr},
    {EROFS, "диск открыт только для чтения", nullptr},
    {EISDIR, "это папка", nullptr},
    {ENAMETOOLONG, "слишком длинное имя", nullptr},
    {ENOTDIR, "часть пути — не папка", nullptr},
    {ELOOP, "ссылки в пути замкнуты в круг", nullptr},
    {EFBIG, "файл слишком велик", nullptr},
    {EBUSY, "файл занят", nullptr},
    {ETXTBSY, "файл занят", nullptr},
    {EMFILE, "открыто слишком много файлов", nullptr},
    {ENFILE, "открыто слишком много файлов", nullptr},
    {EIO, "ошибка ввода-вывода", nullptr},
    {EPIPE, "канал закрыт", nullptr},
    {EBADF, "поток закрыт", nullptr},
    {NotRegularFile, "это не обычный файл, а канал, устройство или сокет", nullptr},
};

} // namespace

QString reasonText(int error, Access access) {
    for (const Reason& r : Reasons) {
        if (r.error != error)
            continue;
        const char* text = access == Access::Write && r.writing ? r.writing : r.reading;
        return QString::fromUtf8(text);
    }
    return qt_error_string(error);
}

QString writeFailureText(const QString& path, int error) {
    return QStringLiteral("Не удалось записать файл «%1»: %2.")
        .arg(path, reasonText(error, Access::Write));
}

} // namespace fileio
