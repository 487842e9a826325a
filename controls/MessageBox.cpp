#include "controls/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace msgbox {
namespace {

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
    case Buttons::OkAction:
        break;
    }
    return QMessageBox::Ok;
}

Answer fromQt(int result) {
    switch (result) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

} // namespace

Seam<Answer(const Request&)>& seam() {
    static Seam<Answer(const Request&)> s;
    return s;
}

Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
            QWidget* parent) {
    Request request{text, title.isEmpty() ? AppTitle : title, icon, buttons, {}};
    if (seam().replacement())
        return seam().replacement()(request);
    QMessageBox box(toQt(icon), request.title, request.text, toQt(buttons), parent);
    return fromQt(box.exec());
}

Answer showWithAction(const QString& text, const QString& actionText, Icon icon,
                      const QString& title, QWidget* parent) {
    Request request{text, title.isEmpty() ? AppTitle : title, icon, Buttons::OkAction, actionText};
    if (seam().replacement())
        return seam().replacement()(request);
    QMessageBox box(toQt(icon), request.title, request.text, QMessageBox::Ok, parent);
    QPushButton* action = box.addButton(actionText, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == action ? Answer::Action : Answer::Ok;
}

} // namespace msgbox
