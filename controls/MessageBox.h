#pragma once

#include "controls/Seam.h"

#include <QString>

class QWidget;

// Every message box of the program goes through here, so tests can answer them.
namespace msgbox {

inline const QString AppTitle = QStringLiteral("Orvel Marquetrix");

enum class Icon { None, Information, Exclamation, Critical, Question };
// OkAction: Ok and one button of the caller's (Request::actionText).
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, OkAction };
enum class Answer { Ok, Cancel, Yes, No, Action };

struct Request {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString actionText; // the caller's button, with Buttons::OkAction
};

// Shows a modal message box; an empty title means the application title.
Answer show(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
            const QString& title = QString(), QWidget* parent = nullptr);

// A message with "Ok" and the caller's button actionText beside it, which answers Action.
Answer showWithAction(const QString& text, const QString& actionText, Icon icon = Icon::None,
                      const QString& title = QString(), QWidget* parent = nullptr);

// Tests put their own answer in place (Seam::Override).
Seam<Answer(const Request&)>& seam();

} // namespace msgbox
