#include "shell/ErrorReport.h"

#include "controls/MessageBox.h"
#include "controls/ShellOpen.h"
#include "core/BuildInfo.h"
#include "core/Version.h"

#include <QClipboard>
#include <QGuiApplication>

QString SupportMailTarget() {
    // The address alone: a display name has no place in a mailto: link.
    return QStringLiteral("mailto:") + QString::fromUtf8(buildinfo::SupportEmail);
}

QString ErrorReportSubject() {
    return QStringLiteral("Ошибка в Orvel Marquetrix ") + core::version();
}

QString ErrorReportTarget() {
    return SupportMailTarget() + QStringLiteral("?subject=") + ErrorReportSubject();
}

QString NoMailProgramMessage() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Не удалось запустить почтовую программу.") + crlf + crlf +
           QStringLiteral("Напишите, пожалуйста, письмо на адрес ") +
           QString::fromUtf8(buildinfo::SupportEmail) + crlf + QStringLiteral("с темой «") +
           ErrorReportSubject().trimmed() + QStringLiteral("».");
}

QString ErrorReportQuestion() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Данная опция позволяет сообщить автору об ошибке или "
                          "несоответствии в справочниках программы.") +
           crlf +
           QStringLiteral("Пожалуйста, опишите ошибку детально и грамотно. Если Вы "
                          "заинтересованы в оперативном исправлении ошибки, то по "
                          "возможности предоставьте автору правильные данные или ссылки "
                          "на них.") +
           crlf + crlf +
           QStringLiteral("Сейчас будет запущена Ваша почтовая программа. Продолжить?");
}

void ErrorReport(QWidget* parent) {
    const msgbox::Answer answer = msgbox::show(ErrorReportQuestion(), msgbox::Buttons::YesNo,
                                               msgbox::Icon::Information, msgbox::AppTitle, parent);
    if (answer != msgbox::Answer::Yes)
        return;
    if (shellopen::open(ErrorReportTarget()))
        return;
    // No mail program: the address is given, to be copied into whatever the user writes with.
    if (msgbox::showWithAction(NoMailProgramMessage(), QStringLiteral("Скопировать адрес"),
                               msgbox::Icon::Exclamation, msgbox::AppTitle,
                               parent) == msgbox::Answer::Action)
        QGuiApplication::clipboard()->setText(QString::fromUtf8(buildinfo::SupportEmail));
}
