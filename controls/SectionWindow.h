#pragma once

#include <QWidget>

// What the main window needs from every section window: it is created on demand, loaded,
// embedded in the content pane, destroyed on the next switch. A section that prints also
// implements printing::Printout and calls enablePrint() once it has something to print.
class SectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionWindow(QWidget* parent = nullptr);

    // The window's load handler: fills the controls from the section's own tables. The main
    // window calls it after connecting printAvailable() and before embedding the window.
    virtual void Load() {}

Q_SIGNALS:
    // The section has something to print: the main window enables its print button.
    void printAvailable();

protected:
    void enablePrint() { Q_EMIT printAvailable(); }
};
