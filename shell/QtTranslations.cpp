#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

namespace {
Q_LOGGING_CATEGORY(lcTranslations, "marquetrix.shell.translations", QtInfoMsg)
} // namespace

void loadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's installed translation (Debian: qt6-translations-l10n). Its licence (GPL-3 with the
    // Qt exception) keeps it out of the program itself; it is read where Qt installed it.
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    qCWarning(lcTranslations) << "no Russian translation of Qt's texts in"
                              << QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                              << "(package qt6-translations-l10n); Qt's texts stay English";
    delete translator;
}
