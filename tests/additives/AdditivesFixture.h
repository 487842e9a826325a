#pragma once

#include "additives/FormE.h"
#include "controls/MessageBox.h"
#include "controls/XPButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <vector>

// A loaded, shown FormE driven as a user would, with every message box answered and kept.
struct AdditivesFixture {
    std::unique_ptr<FormE> form;
    std::vector<msgbox::Request> messages;
    int printOffers = 0;

    AdditivesFixture() {
        msgbox::setHandler([this](const msgbox::Request& r) {
            messages.push_back(r);
            return msgbox::Answer::Ok;
        });
        form = std::make_unique<FormE>();
        QObject::connect(form.get(), &SectionWindow::printAvailable, [this] { ++printOffers; });
        form->Load();
        form->show();
        form->activateWindow();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
    ~AdditivesFixture() { msgbox::setHandler({}); }

    template <typename T> T* get(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* combo() const { return get<QComboBox>("Combo1"); }
    QListWidget* list() const { return get<QListWidget>("List1"); }
    QString text(const char* label) const { return get<QLabel>(label)->text(); }

    void type(const QString& text) const {
        combo()->setFocus();
        combo()->clearEditText();
        // keyClicks takes only ASCII; other characters go as their text.
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(combo(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, combo(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    void typeAndClick(const QString& text) const {
        type(text);
        press(get<XPButton>("Command1"));
    }
    void typeAndEnter(const QString& text, Qt::Key key = Qt::Key_Return,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        type(text);
        QTest::keyClick(combo(), key, modifiers);
    }
    // Opens the drop-down list and clicks the item.
    void chooseCode(const QString& code) const {
        QComboBox* box = combo();
        const int row = box->findText(code);
        QVERIFY2(row >= 0, qPrintable(code));
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    static void press(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    }
    void pressTab(int index) const {
        QWidget* tab = get<XPButton>(index == 0 ? "TabButton(0)" : "TabButton(1)");
        QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Clicks the category whose entry starts with the name.
    void chooseCategory(const QString& name) const {
        QListWidget* box = list();
        for (int row = 0; row < box->count(); ++row) {
            QListWidgetItem* item = box->item(row);
            if (item->text().startsWith(name + QString(100, u' '))) {
                box->scrollToItem(item);
                QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                                  box->visualItemRect(item).center());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no category ") + name));
    }
};
