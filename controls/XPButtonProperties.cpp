// Reading and writing the push button's saved properties (window definitions).
#include "controls/PropertyBag.h"
#include "controls/XPButton.h"
#include "controls/XPButtonState.h"

#include <QApplication>
#include <QImage>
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

// Looks the name up: the default when left out, the read value, or nothing when unreadable.
template <typename T, typename Reader>
std::optional<T> lookup(const PropertyBag& bag, const char* name, const T& fallback, Reader read) {
    const auto v = bag.value(QString::fromLatin1(name));
    if (!v)
        return fallback;
    return read(*v);
}

} // namespace

void XPButton::ReadProperties(const PropertyBag& bag) {
    // Font: an empty QFont inherits everything from the container.
    if (const auto f = lookup<QFont>(bag, "Font", QFont(), readFont))
        setFont(*f);
    if (const auto c = lookup<QString>(bag, "Caption", objectName(), readText))
        setCaption(*c);
    if (const auto e = lookup<bool>(bag, "Enabled", true, readBool))
        setEnabledState(*e);
    if (const auto c = lookup<OleColor>(bag, "TextColor", syscolor::ButtonText, readColor))
        d->textColor = *c;
    if (const auto c = lookup<OleColor>(bag, "HoverColor", syscolor::Highlight, readColor))
        d->hoverColor = *c;
    if (const auto c = lookup<OleColor>(bag, "BackgroundColor", syscolor::ButtonFace, readColor))
        setBackgroundColor(*c);
    if (const auto b = lookup<bool>(bag, "DrawNoHoverThinLine", false, readBool))
        d->thinLine = *b;
    if (const auto b = lookup<bool>(bag, "NoDown", false, readBool))
        d->noDown = *b;
    if (const auto b = lookup<bool>(bag, "IsPressed", false, readBool))
        d->isPressed = *b;
    if (const auto p = lookup<QPixmap>(bag, "Picture", QPixmap(), readPicture))
        setPicture(*p);
    if (const auto p = lookup<QPixmap>(bag, "PictureHover", QPixmap(), readPicture))
        setPictureHover(*p);
    if (const auto p = lookup<QPixmap>(bag, "PicturePressed", QPixmap(), readPicture))
        setPicturePressed(*p);
    if (const auto a = lookup<int>(bag, "TextAlignH", 0, readInt))
        d->textH = *a;
    if (const auto a = lookup<int>(bag, "TextAlignV", 0, readInt))
        d->textV = *a;
    if (const auto a = lookup<int>(bag, "PictureAlignH", 0, readInt))
        d->picH = *a;
    if (const auto a = lookup<int>(bag, "PictureAlignV", 0, readInt))
        d->picV = *a;
}

void XPButton::WriteProperties(PropertyBag& bag) const {
    const QFont containerFont = parentWidget() ? parentWidget()->font() : QApplication::font();
    if (font() != containerFont)
        bag.write(QStringLiteral("Font"), font());
    if (d->caption != objectName())
        bag.write(QStringLiteral("Caption"), d->caption);
    if (testAttribute(Qt::WA_ForceDisabled))
        bag.write(QStringLiteral("Enabled"), false);

    const auto color = [&bag](const char* name, OleColor value, OleColor fallback) {
        if (value != fallback)
            bag.write(QString::fromLatin1(name), QVariant::fromValue(quint32(value)));
    };
    color("TextColor", d->textColor, syscolor::ButtonText);
    color("HoverColor", d->hoverColor, syscolor::Highlight);
    color("BackgroundColor", d->backColor, syscolor::ButtonFace);

    const auto picture = [&bag](const char* name, const QPixmap& p) {
        if (!p.isNull())
            bag.write(QString::fromLatin1(name), p);
    };
    picture("Picture", d->picture);
    picture("PictureHover", d->pictureHover);
    picture("PicturePressed", d->picturePressed);

    const auto flag = [&bag](const char* name, bool on) {
        if (on)
            bag.write(QString::fromLatin1(name), true);
    };
    flag("DrawNoHoverThinLine", d->thinLine);
    flag("NoDown", d->noDown);
    flag("IsPressed", d->isPressed);

    const auto align = [&bag](const char* name, int value) {
        if (value != 0)
            bag.write(QString::fromLatin1(name), value);
    };
    align("TextAlignH", d->textH);
    align("TextAlignV", d->textV);
    align("PictureAlignH", d->picH);
    align("PictureAlignV", d->picV);
}
