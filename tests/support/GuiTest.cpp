#include "support/GuiTest.h"

#include "controls/XPButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

GuiTest::GuiTest()
    : m_messageSeam(msgbox::seam(),
                    [this](const msgbox::Request& r) {
                        messages.push_back(r);
                        return messageAnswer;
                    }),
      m_saveSeam(filedialog::saveSeam(),
                 [this](const filedialog::SaveRequest& r) {
                     dialogs.push_back(r);
                     return dialogAnswer;
                 }),
      m_openSeam(filedialog::openSeam(),
                 [this](const filedialog::OpenRequest& r) {
                     openDialogs.push_back(r);
                     return openAnswer;
                 }),
      m_pageSetupSeam(printing::pageSetupSeam(),
                      [this](const printing::PageSetupRequest& r) {
                          pageSetups.push_back(r);
                          return pageSetupAnswer;
                      }),
      m_printerSeam(printing::printerListSeam(), [this] { return printers; }),
      m_shellSeam(shellopen::seam(), [this](const QString& target) {
          opened.append(target);
          return openSucceeds;
      }) {}

// The window goes before the seams come back: its destruction may still ask them.
GuiTest::~GuiTest() {
    close();
}

void GuiTest::adopt(std::unique_ptr<QWidget> window) {
    m_window = std::move(window);
    if (auto* section = qobject_cast<SectionWindow*>(m_window.get()))
        QObject::connect(section, &SectionWindow::printAvailable, [this] { ++printOffers; });
}

void GuiTest::show() {
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("%s not exposed", qPrintable(m_window->objectName()));
}

void GuiTest::close() {
    m_window.reset();
}

namespace gui {

void missingChild(const QObject* parent, const QString& name) {
    qFatal("no control %s in %s", qPrintable(name),
           parent ? qPrintable(parent->objectName()) : "no window");
}

} // namespace gui

QLabel* GuiTest::label(const QString& name) const {
    return child<QLabel>(name);
}

XPButton* GuiTest::button(const QString& name) const {
    return child<XPButton>(name);
}

QComboBox* GuiTest::combo(const QString& name) const {
    return child<QComboBox>(name);
}

QLineEdit* GuiTest::edit(const QString& name) const {
    return child<QLineEdit>(name);
}

QString GuiTest::text(const QString& name) const {
    return label(name)->text();
}

namespace gui {

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void typeText(QWidget* control, const QString& text) {
    // QTest::keyClick knows Latin-1 keys; other characters go as key events with their text.
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(control, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typeInto(QWidget* control, const QString& text) {
    control->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->clearEditText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    typeText(control, text);
}

void choose(QComboBox* combo, int row) {
    combo->setFocus();
    while (combo->currentIndex() < row)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > row)
        QTest::keyClick(combo, Qt::Key_Up);
}

void choose(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable("no entry " + text));
    choose(combo, row);
}

void clickEntry(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable("no entry " + text));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->isVisible());
}

void clickRow(QAbstractItemView* list, const QString& start) {
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        if (item.data().toString().startsWith(start)) {
            list->scrollTo(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(item).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + start));
}

} // namespace gui
