// The push button's saved properties (window definitions) and copies of a button, both through
// the meta-object: every property is declared once, in the class.
#include "controls/PropertyBag.h"
#include "controls/XPButton.h"
#include "controls/XPButtonState.h"

#include <QApplication>
#include <QImage>
#include <QMetaProperty>
#include <limits>

namespace {

// Each reader gives nothing when the value cannot be read, so the property keeps what it had.

std::optional<bool> readBool(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toLongLong() != 0;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"-1" || s == u"1")
            return true;
        if (s == u"false" || s == u"0")
            return false;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> readInteger(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toLongLong();
    case QMetaType::QString: {
        // Decimal, or hexadecimal the way definitions write colours: &H8000000F&.
        QString s = v.toString().trimmed();
        bool ok = false;
        qint64 n = 0;
        if (s.startsWith(u"&H", Qt::CaseInsensitive)) {
            s = s.mid(2);
            if (s.endsWith(u'&'))
                s.chop(1);
            n = s.toLongLong(&ok, 16);
        } else {
            n = s.toLongLong(&ok, 10);
        }
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<int> readInt(const QVariant& v) {
    const auto n = readInteger(v);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

std::optional<OleColor> readColor(const QVariant& v) {
    if (v.typeId() == QMetaType::QColor) {
        const QColor c = v.value<QColor>();
        return c.isValid() ? std::optional<OleColor>(fromQColor(c)) : std::nullopt;
    }
    const auto n = readInteger(v);
    // A signed 32-bit value (&H8000000F& read as negative) is the same colour.
    if (!n || *n < std::numeric_limits<qint32>::min() || *n > qint64(0xFFFFFFFFu))
        return std::nullopt;
    return OleColor(quint32(*n));
}

std::optional<QString> readText(const QVariant& v) {
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

std::optional<QFont> readFont(const QVariant& v) {
    if (v.typeId() == QMetaType::QFont)
        return v.value<QFont>();
    if (v.typeId() == QMetaType::QString) {
        QFont f;
        if (f.fromString(v.toString()))
            return f;
    }
    return std::nullopt;
}

std::optional<QPixmap> readPicture(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QPixmap:
        return v.value<QPixmap>();
    case QMetaType::QImage:
        return QPixmap::fromImage(v.value<QImage>());
    case QMetaType::QString: {
        // A resource path; an empty text means no picture.
        const QString path = v.toString();
        if (path.isEmpty())
            return QPixmap();
        QPixmap p(path);
        return p.isNull() ? std::nullopt : std::optional<QPixmap>(p);
    }
    default:
        return std::nullopt;
    }
}

template <typename T> QVariant wrap(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

// A saved value as the property's own type, or an invalid QVariant when it cannot be read.
QVariant readAs(const QMetaProperty& p, const QVariant& saved) {
    if (p.isEnumType())
        return wrap(readInt(saved));
    switch (p.metaType().id()) {
    case QMetaType::Bool:
        return wrap(readBool(saved));
    case QMetaType::UInt:
        return wrap(readColor(saved));
    case QMetaType::QString:
        return wrap(readText(saved));
    case QMetaType::QFont:
        return wrap(readFont(saved));
    case QMetaType::QPixmap:
        return wrap(readPicture(saved));
    default:
        return {};
    }
}

// The form a definition keeps: alignments as plain numbers, colours as 32-bit values.
QVariant savedForm(const QMetaProperty& p, const QVariant& value) {
    if (p.isEnumType())
        return value.toInt();
    return value;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    // Pictures are shared references: the same picture or both none.
    if (a.typeId() == QMetaType::QPixmap)
        return a.value<QPixmap>().cacheKey() == b.value<QPixmap>().cacheKey();
    return a == b;
}

// The saved properties: XPButton's own, except those marked as not stored.
QList<QMetaProperty> savedProperties() {
    QList<QMetaProperty> out;
    const QMetaObject& mo = XPButton::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        if (mo.property(i).isStored())
            out << mo.property(i);
    return out;
}

} // namespace

// What a brand-new button in this container has: its font and display name from the container,
// everything else as a new button starts.
QVariant XPButton::defaultValue(const QMetaProperty& p, const XPButton& fresh) const {
    if (qstrcmp(p.name(), "Caption") == 0)
        return objectName();
    if (qstrcmp(p.name(), "Font") == 0)
        return parentWidget() ? parentWidget()->font() : QApplication::font();
    return p.read(&fresh);
}

void XPButton::ReadProperties(const PropertyBag& bag) {
    // Nothing paints while loading, so the order of reading makes no difference.
    const bool keep = d->noRefresh;
    d->noRefresh = true;
    const XPButton fresh;
    for (const QMetaProperty& p : savedProperties()) {
        const auto saved = bag.value(QString::fromLatin1(p.name()));
        const QVariant value = saved ? readAs(p, *saved) : defaultValue(p, fresh);
        if (value.isValid())
            p.write(this, value);
    }
    d->noRefresh = keep;
    Refresh();
}

void XPButton::WriteProperties(PropertyBag& bag) const {
    const XPButton fresh;
    for (const QMetaProperty& p : savedProperties()) {
        const QVariant value = p.read(this);
        if (!sameValue(value, defaultValue(p, fresh)))
            bag.write(QString::fromLatin1(p.name()), savedForm(p, value));
    }
}

XPButton* XPButton::copyOf(const XPButton& model, QWidget* parent) {
    auto* b = new XPButton(parent);
    b->setVisible(false);
    b->setGeometry(model.geometry());
    b->setToolTip(model.toolTip());
    for (const QMetaProperty& p : savedProperties())
        p.write(b, p.read(&model));
    // A caption without an access key may follow one that set it.
    b->d->accessKey = model.d->accessKey;
    b->grabAccessKey();
    return b;
}
