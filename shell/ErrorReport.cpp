#include "shell/ErrorReport.h"

#include "controls/MessageBox.h"
#include "controls/ShellOpen.h"
#include "core/BuildInfo.h"
#include "core/Version.h"

QString SupportMailTarget() {
    return QStringLiteral("mailto:Orvel_Programming<") +
           QString::fromUtf8(buildinfo::SupportEmail) + QLatin1Char('>');
}

QString ErrorReportTarget() {
    return SupportMailTarget() + QStringLiteral("?subject=Ошибка в Orvel Marquetrix ") +
           core::version();
}

QString ErrorReportQuestion() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Данная опция позволяет сообщить автору об ошибке или "
                          "несоответствии в справочниках программы.") +
           crlf +
           QStringLiteral("Пожалуйста опишите ошибку детально и грамотно. Если Вы "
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
    shellopen::open(ErrorReportTarget());
}
