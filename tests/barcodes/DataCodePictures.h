#pragma once

// 2-D codes and GS1-128 drawn by zint, an encoder independent of ours, and photographed: laid
// on a cluttered 12-megapixel scene turned and in perspective, with noise, as a JPEG.

#include "CodePictures.h"

#include <QPolygonF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTransform>

namespace datacodes {

inline bool haveZint() {
    return !QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty();
}

inline QStringList zintArguments(const QString& symbology, const QString& data, bool gs1) {
    QStringList args{QStringLiteral("--barcode=") + symbology, QStringLiteral("--data=") + data};
    if (gs1 && symbology != u"gs1_128")
        args << QStringLiteral("--gs1");
    if (gs1 && symbology == u"datamatrix")
        args << QStringLiteral("--gssep");
    return args;
}

inline bool runZint(const QStringList& args, QByteArray* out = nullptr) {
    QProcess zint;
    zint.start(QStringLiteral("zint"), args);
    if (!zint.waitForFinished(30000) || zint.exitStatus() != QProcess::NormalExit ||
        zint.exitCode() != 0)
        return false;
    if (out)
        *out = zint.readAllStandardOutput();
    return true;
}

// zint's picture of the data: `symbology` as zint names it ("datamatrix", "qrcode", "aztec",
// "gs1_128", "code128"), GS1 AIs written "[01]…" when `gs1`. DataMatrix symbols take the
// group separator GS between elements, as the marking codes of «Честный знак» do. Null when
// zint is missing or refuses the data.
inline QImage zintPicture(const QString& symbology, const QString& data, bool gs1, int scale = 4) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("code.png"));
    if (!runZint(zintArguments(symbology, data, gs1)
                 << QStringLiteral("--quietzones") << QStringLiteral("--scale=%1").arg(scale)
                 << QStringLiteral("--output=") + out))
        return QImage();
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// A square DataMatrix as a carton's inkjet printer prints it: zint's modules (its --dump), each
// dark one a round dot a little wider than the module, so that neighbours just touch; a quiet
// zone of two modules. Null when zint is missing or refuses the data.
inline QImage dotPrintedDataMatrix(const QString& data, int module = 12, double dot = 1.3) {
    QByteArray dump;
    if (!runZint(zintArguments(QStringLiteral("datamatrix"), data, true)
                     << QStringLiteral("--dump"),
                 &dump))
        return QImage();
    QList<QByteArray> rows = dump.trimmed().split('\n');
    const int n = int(rows.size());
    QImage out((n + 4) * module, (n + 4) * module, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    for (int y = 0; y < n; ++y) {
        const QByteArray hex = rows[y].replace(' ', "");
        for (int x = 0; x < n; ++x) {
            const int nibble = QByteArray(1, hex[x / 4]).toInt(nullptr, 16);
            if (nibble & (8 >> (x % 4)))
                p.drawEllipse(QPointF((x + 2.5) * module, (y + 2.5) * module), module * dot / 2,
                              module * dot / 2);
        }
    }
    return out;
}

// The code photographed: on the shelf scene of `size`, `width` pixels wide, turned by
// `degrees`, its far edge shrunk by `perspective` (0.2: a fifth narrower, as a pack seen at a
// slant), sensor noise, then as a JPEG of the quality given.
inline QByteArray photographed(const QImage& code, QSize size, double width, double degrees,
                               double perspective, int quality = 80, quint32 seed = 5) {
    QImage scene = codepictures::photo(size, seed);
    // The code printed on a pale label, as on a pack.
    const double w = width, h = width * code.height() / code.width();
    const double inset = w * perspective / 2;
    const QPolygonF flat{QPointF(0, 0), QPointF(code.width(), 0),
                         QPointF(code.width(), code.height()), QPointF(0, code.height())};
    const QPolygonF slanted{QPointF(inset, 0), QPointF(w - inset, 0), QPointF(w, h), QPointF(0, h)};
    QTransform toSlant;
    if (!QTransform::quadToQuad(flat, slanted, toSlant))
        return QByteArray();
    // Slanted, centred on the origin, turned, then moved to its place (each applied in turn).
    const QTransform placing = toSlant * QTransform::fromTranslate(-w / 2, -h / 2) *
                               QTransform().rotate(degrees) *
                               QTransform::fromTranslate(size.width() * 0.45, size.height() * 0.55);
    QPainter p(&scene);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(placing);
    p.fillRect(
        QRectF(-code.width() * 0.1, -code.height() * 0.1, code.width() * 1.2, code.height() * 1.2),
        QColor(246, 244, 236));
    p.drawImage(QPointF(0, 0), code);
    p.end();
    return codepictures::encoded(codepictures::withNoise(scene, 12, seed), "JPG", quality);
}

} // namespace datacodes
