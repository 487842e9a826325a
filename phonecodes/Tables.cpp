#include "phonecodes/Tables.h"

#include <QFileInfo>
#include <QResource>

namespace phonecodes {

QString ResourcePath(int id, const QString& type) {
    return QStringLiteral(":/phonecodes/%1/%2").arg(type).arg(id);
}

QByteArray ResourceBytes(int id, const QString& type) {
    const QString name = ResourcePath(id, type);
    if (!QFileInfo(name).isFile())
        return {};
    const QResource resource(name);
    // The tables are stored uncompressed: their bytes are used where they lie.
    return resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                         qsizetype(resource.size()))
               : resource.uncompressedData();
}

Records ReadResourceRecords(int id, const QString& type, int fieldCount) {
    return ReadRecords(DecodeCp1251(ResourceBytes(id, type)), fieldCount);
}

} // namespace phonecodes
