#include "shell/Artwork.h"

#include "controls/SvgPicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>

namespace artwork {
namespace {

// The window icon drawn at a size only when a size is asked for: the desktop may ask for
// none, and the start need not draw five.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : m_resource(std::move(resource)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QPixmap normal = svgPicture(m_resource, size);
        if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return normal;
        return QApplication::style()->generatedIconPixmap(mode, normal, nullptr);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : {16, 24, 32, 48, 64})
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new SvgIconEngine(m_resource); }
    bool isNull() override { return false; }

private:
    QString m_resource;
};

} // namespace

QPixmap render(const QString& name, int width, int height, qreal devicePixelRatio) {
    return svgPicture(QStringLiteral(":/shell/") + name, QSize(width, height), devicePixelRatio);
}

QIcon windowIcon() {
    return QIcon(new SvgIconEngine(QStringLiteral(":/shell/icon.svg")));
}

} // namespace artwork
