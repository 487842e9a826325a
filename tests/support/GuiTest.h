#pragma once

// The one base of the window tests: a window built offscreen and shown, its message boxes and
// save dialogs answered and kept, its controls found by objectName, and the input a user
// gives (clicks, typing, choosing from lists).

#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "controls/SectionWindow.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>
#include <type_traits>
#include <vector>

class GuiTest {
public:
    // Replaces the message-box and save-dialog seams; the destructor restores them.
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
            w.Load();
        show();
        return w;
    }
    void show();
    // Destroys the window (as the main window does when it leaves a section).
    void close();
    QWidget* window() const { return m_window.get(); }

    // A control of the window by its objectName; a missing one ends the test run.
    template <class T = QWidget> T* find(const QString& name) const {
        T* control = m_window ? m_window->findChild<T*>(name) : nullptr;
        if (!control)
            missing(name);
        return control;
    }
    QLabel* label(const QString& name) const;
    XPButton* button(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QLineEdit* edit(const QString& name) const;
    // The text of a label.
    QString text(const QString& name) const;

private:
    void adopt(std::unique_ptr<QWidget> window);
    [[noreturn]] void missing(const QString& name) const;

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
void clickRow(QListWidget* list, const QString& start);

} // namespace gui
