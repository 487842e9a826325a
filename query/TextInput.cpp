#include "query/TextInput.h"

#include "query/Input.h"
#include "query/Output.h"

#include <QFile>

namespace query {

std::optional<QByteArray> ReadTextInput(const QByteArray& name) {
    QFile file;
    if (!OpenInput(file, name, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // One byte past the bound tells a full input from a longer one.
    QByteArray bytes(MaxTextBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const qint64 n = file.read(bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            Complain(
                QStringLiteral("ошибка чтения %1: %2").arg(InputName(name), file.errorString()));
            return std::nullopt;
        }
        if (n == 0)
            break;
        size += qsizetype(n);
    }
    if (size > MaxTextBytes) {
        Complain(QStringLiteral("не удаётся прочитать %1: в нём больше %2 МБ текста")
                     .arg(InputName(name))
                     .arg(MaxTextBytes >> 20));
        return std::nullopt;
    }
    bytes.truncate(size);
    bytes.squeeze();
    return bytes;
}

} // namespace query
