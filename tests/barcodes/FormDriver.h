#pragma once

// Drives FormEAN the way a user does, and captures its message boxes and save dialogs.

#include "barcodes/FormEAN.h"
#include "controls/FileDialog.h"
#include "controls/MessageBox.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

struct LoadedForm {
    std::unique_ptr<FormEAN> form;
    std::vector<msgbox::Request> messages;
    std::vector<filedialog::SaveRequest> dialogs;
    QString dialogAnswer; // the path the save dialog returns; empty = cancel
    int printEnabled = 0;

    LoadedForm() : form(std::make_unique<FormEAN>()) {
        msgbox::setHandler([this](const msgbox::Request& r) {
            messages.push_back(r);
            return msgbox::Answer::Ok;
        });
        filedialog::setHandler([this](const filedialog::SaveRequest& r) {
            dialogs.push_back(r);
            return dialogAnswer;
        });
        QObject::connect(form.get(), &SectionWindow::printAvailable, [this] { ++printEnabled; });
        form->Load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    ~LoadedForm() {
        msgbox::setHandler({});
        filedialog::setHandler({});
    }
    FormEAN& operator*() { return *form; }
    FormEAN* operator->() { return form.get(); }
};

// Picks an entry of a closed drop-down list with the arrow keys.
inline void choose(QComboBox* combo, const QString& text) {
    const int target = combo->findText(text);
    QVERIFY2(target >= 0, qPrintable("no entry " + text));
    combo->setFocus();
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
}

inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void click(XPButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() / 2, button->height() / 2));
}

inline void press(XPButton* button) {
    QTest::mousePress(button, Qt::LeftButton, {},
                      QPoint(button->width() / 2, button->height() / 2));
    QTest::mouseRelease(button, Qt::LeftButton, {},
                        QPoint(button->width() / 2, button->height() / 2));
}

// Decoding page: type, code, mark, then the "Расшифровать" button.
inline void decodeCode(FormEAN& f, const QString& type, const QString& code, bool mark = false) {
    choose(f.Combo1, type);
    choose(f.Combo2, mark ? QStringLiteral(">") : QStringLiteral(" "));
    typeInto(f.Text1, code);
    click(f.Command1);
}

// Generation page: range, prefix, maker, product, then "Генерировать".
inline void generateCode(FormEAN& f, const QString& range, const QString& prefix,
                         const QString& maker, const QString& product) {
    press(f.TabButton[1]);
    choose(f.Combo3, range);
    choose(f.Combo4, prefix);
    typeInto(f.Text4, maker);
    typeInto(f.Text5, product);
    click(f.Command2);
}
