#pragma once

#include "additives/AdditivesWindow.h"
#include "controls/XPButton.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>

// AdditivesWindow opened for a test, with the ways a user asks it for a code or a category.
struct AdditivesFixture : GuiTest {
    AdditivesWindow& form = open<AdditivesWindow>();

    QComboBox* combo() const { return child<QComboBox>("Combo1"); }
    QListView* list() const { return child<QListView>("List1"); }
    int listCount() const { return list()->model()->rowCount(); }
    // The category list's row, from 0.
    QModelIndex listRow(int row) const { return list()->model()->index(row, 0); }
    QString text(const char* label) const { return GuiTest::text(QString::fromLatin1(label)); }

    void type(const QString& text) const { gui::typeInto(combo(), text); }
    void typeAndClick(const QString& text) const {
        type(text);
        gui::click(child<XPButton>("Command1"));
    }
    void typeAndEnter(const QString& text, Qt::Key key = Qt::Key_Return,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        type(text);
        QTest::keyClick(combo(), key, modifiers);
    }
    // Opens the drop-down list and clicks the item.
    void chooseCode(const QString& code) const { gui::clickEntry(combo(), code); }
    void pressTab(int index) const {
        gui::click(child<XPButton>(index == 0 ? "TabButton(0)" : "TabButton(1)"));
    }
    // Clicks the category of that name.
    void chooseCategory(const QString& name) const { gui::clickRow(list(), name); }
};
