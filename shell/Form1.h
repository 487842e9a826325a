#pragma once

#include <QWidget>

// The main window: menu pane, content pane with the active section window.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};
