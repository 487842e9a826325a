#pragma once

#include <QWidget>

namespace printing {
class Printout;
} // namespace printing

// What the main window needs from every section window: it is created on demand, loaded
// once, embedded in the content pane, destroyed on the next switch. A section that prints
// says so with printout() and calls enablePrint() once it has something to print.
class SectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionWindow(QWidget* parent = nullptr);

    // Fills the controls from the section's own tables, once: a second call does nothing, so
    // no control is made or connected twice. The main window calls it after connecting
    // printAvailable() and before embedding the window.
    void load();
    bool isLoaded() const { return m_loaded; }

    // What the section prints below the page header, or none: the main window shows its print
    // button only for a section that prints.
    virtual printing::Printout* printout() { return nullptr; }

Q_SIGNALS:
    // The section has something to print: the main window enables its print button.
    void printAvailable();

protected:
    // The section's own load, run by load() the first time.
    virtual void loadContent() {}
    void enablePrint() { Q_EMIT printAvailable(); }

private:
    bool m_loaded = false;
};
