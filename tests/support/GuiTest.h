#pragma once

// The one base of the window tests, held as a local of the test function (or as the base of
// a fixture that is): a window built offscreen and shown, every desktop seam answered and
// kept, its controls found by objectName, and the input a user gives (clicks, typing,
// choosing from lists).

#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "controls/SectionWindow.h"
#include "controls/ShellOpen.h"
#include "controls/XPButton.h"
#include "printing/PageSetup.h"
#include "printing/Printers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace gui {

[[noreturn]] void missingChild(const QObject* parent, const QString& name);

// A control by its objectName anywhere below parent; a missing one ends the test run.
template <class T = QWidget> T* child(const QObject* parent, const QString& name) {
    T* control = parent ? parent->findChild<T*>(name) : nullptr;
    if (!control)
        missingChild(parent, name);
    return control;
}

} // namespace gui

class GuiTest {
public:
    // Puts its own answers in place of all six desktop seams; the destructor destroys the
    // window and restores them, so that a failing test leaks nothing into the next.
    GuiTest();
    ~GuiTest();
    GuiTest(const GuiTest&) = delete;
    GuiTest& operator=(const GuiTest&) = delete;

    // Every message box shown, answered with messageAnswer.
    std::vector<msgbox::Request> messages;
    msgbox::Answer messageAnswer = msgbox::Answer::Ok;
    // Every save dialog shown, answered with dialogAnswer (empty: cancelled).
    std::vector<filedialog::SaveRequest> dialogs;
    QString dialogAnswer;
    // Every open dialog shown, answered with openAnswer (empty: cancelled).
    std::vector<filedialog::OpenRequest> openDialogs;
    QString openAnswer;
    // Every page setup shown, answered with pageSetupAnswer (none: cancelled).
    std::vector<printing::PageSetupRequest> pageSetups;
    std::optional<printing::PageSettings> pageSetupAnswer;
    // The installed printers the program sees: none unless the test puts some here.
    QList<printing::PrinterEntry> printers;
    // Every target handed to the shell's open verb, answered with openSucceeds.
    QStringList opened;
    bool openSucceeds = true;
    // How many times the section window offered something to print.
    int printOffers = 0;

    // Builds the window under test; a section window's print offers are counted. Nothing is
    // loaded or shown yet.
    template <class W, class... Args> W& build(Args&&... args) {
        auto window = std::make_unique<W>(std::forward<Args>(args)...);
        W& w = *window;
        adopt(std::move(window));
        return w;
    }
    // Builds the window, runs a section window's load, shows it and waits until it is exposed.
    template <class W, class... Args> W& open(Args&&... args) {
        W& w = build<W>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<SectionWindow, W>)
            w.load();
        show();
        return w;
    }
    void show();
    // Destroys the window (as the main window does when it leaves a section).
    void close();
    QWidget* window() const { return m_window.get(); }

    // A control of the window by its objectName; a missing one ends the test run.
    template <class T = QWidget> T* child(const QString& name) const {
        return gui::child<T>(m_window.get(), name);
    }
    template <class T = QWidget> T* child(const char* name) const {
        return child<T>(QString::fromLatin1(name));
    }
    QLabel* label(const QString& name) const;
    XPButton* button(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QLineEdit* edit(const QString& name) const;
    // The text of a label.
    QString text(const QString& name) const;

private:
    void adopt(std::unique_ptr<QWidget> window);

    Seam<msgbox::Answer(const msgbox::Request&)>::Override m_messageSeam;
    Seam<QString(const filedialog::SaveRequest&)>::Override m_saveSeam;
    Seam<QString(const filedialog::OpenRequest&)>::Override m_openSeam;
    printing::PageSetupSeam::Override m_pageSetupSeam;
    printing::PrinterListSeam::Override m_printerSeam;
    Seam<bool(const QString&)>::Override m_shellSeam;
    std::unique_ptr<QWidget> m_window;
};

// What a user does, on any control.
namespace gui {

// A left click in the middle of the control (press and release).
void click(QWidget* control);
// Types the text where the control has the focus; any characters, not only Latin-1.
void typeText(QWidget* control, const QString& text);
// Empties a text field or an editable combo box, then types the text.
void typeInto(QWidget* control, const QString& text);
// Picks an entry of a closed drop-down list with the arrow keys.
void choose(QComboBox* combo, int row);
void choose(QComboBox* combo, const QString& text);
// Opens the drop-down list and clicks the entry, even the one already selected.
void clickEntry(QComboBox* combo, const QString& text);
// Clicks the first row of the list whose text starts with the given text.
void clickRow(QAbstractItemView* list, const QString& start);

} // namespace gui
