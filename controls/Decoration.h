#pragma once

class QWidget;

// A picture or frame that only decorates (header bars, note bulbs, frames behind lists):
// assistive tools see a nameless filler, which screen readers pass over, instead of an
// unnamed picture.
void markDecorative(QWidget* widget);
bool isDecorative(const QWidget* widget);
