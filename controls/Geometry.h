#pragma once

#include "controls/Twips.h"

#include <QLabel>
#include <QWidget>

// Places a control the way the window definitions give it: left, top, width, height in twips.
inline void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips::rect(left, top, width, height));
}

// The name of a member of a control array: "Label3(4)".
inline QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A control of a window definition: created in its parent, named and placed in twips.
template <class W>
W* placeControl(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* control = new W(parent);
    control->setObjectName(name);
    setTwipsGeometry(control, left, top, width, height);
    return control;
}

// A label of a window definition: its text plain (never read as markup) and drawn from the
// top-left corner.
inline QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, int left,
                          int top, int width, int height) {
    auto* label = placeControl<QLabel>(parent, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    // Blanks that make room for a title drawn over the text are layout, not words.
    if (const QString words = text.trimmed(); words != text)
        label->setAccessibleName(words);
    return label;
}

// A label of a window definition whose text wraps within its width.
inline QLabel* placeWrappingLabel(QWidget* parent, const QString& name, const QString& text,
                                  int left, int top, int width, int height) {
    QLabel* label = placeLabel(parent, name, text, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

// A bold label of a window definition: plain text, the parent's font in bold.
inline QLabel* placeBoldLabel(QWidget* parent, const QString& name, const QString& text, int left,
                              int top, int width, int height) {
    QLabel* label = placeLabel(parent, name, text, left, top, width, height);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// An image of a window definition: the picture stretched over the image's place.
inline QLabel* placeImage(QWidget* parent, const QString& name, const QPixmap& picture, int left,
                          int top, int width, int height) {
    auto* image = placeControl<QLabel>(parent, name, left, top, width, height);
    image->setPixmap(picture);
    image->setScaledContents(true);
    return image;
}
