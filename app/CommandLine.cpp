#include "app/CommandLine.h"

#include "core/Version.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

// Qt's options for every GUI program, which QApplication takes out of the command line later.
const QStringList QtValueOptions{
    "platform",     "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
    "geometry",     "qwindowtitle",       "title",         "qwindowicon", "icon",
    "style",        "stylesheet",         "session",       "display",     "name",
    "qmljsdebugger"};
const QStringList QtFlagOptions{"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

QString quoted(const QString& text) {
    return u'«' + text + u'»';
}

// The argument as the user wrote it that names `name`, for the message.
QString argumentNaming(const QStringList& arguments, const QString& name) {
    for (const QString& arg : arguments) {
        if (!arg.startsWith(u'-'))
            continue;
        const QString written = arg.mid(arg.startsWith(u"--") ? 2 : 1).section(u'=', 0, 0);
        if (written == name)
            return arg.section(u'=', 0, 0);
    }
    return name;
}

void print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

AppCommandLine ParseAppCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: "-platform offscreen".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : QtValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : QtFlagOptions)
        parser.addOption(QCommandLineOption(name));

    AppCommandLine result;
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("marquetrix")} + arguments)) {
        result.action = AppCommandLine::Error;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            result.error = QStringLiteral("неизвестный параметр ") +
                           quoted(argumentNaming(arguments, unknown.first()));
        } else if (!arguments.isEmpty() && !arguments.last().contains(u'=') &&
                   QtValueOptions.contains(arguments.last().mid(1).remove(u'-'))) {
            // A value can only be missing after the last argument.
            result.error =
                QStringLiteral("параметру ") + quoted(arguments.last()) + " нужно значение";
        } else {
            // The other failure: a value given with "=" to an option that takes none.
            for (const QString& arg : arguments) {
                const QString name = arg.section(u'=', 0, 0);
                if (arg.startsWith(u'-') && arg.contains(u'=') &&
                    !QtValueOptions.contains(name.mid(name.startsWith(u"--") ? 2 : 1))) {
                    result.error = QStringLiteral("параметру ") + quoted(name) +
                                   QStringLiteral(" не нужно значение");
                    break;
                }
            }
        }
        return result;
    }
    if (parser.isSet(help)) {
        result.action = AppCommandLine::Help;
    } else if (parser.isSet(version)) {
        result.action = AppCommandLine::Version;
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = AppCommandLine::Error;
        result.error = QStringLiteral("лишний аргумент ") + quoted(parser.positionalArguments()[0]);
    }
    return result;
}

QString AppUsageText() {
    return QStringLiteral(
        "Использование:\n"
        "  marquetrix [ПАРАМЕТРЫ]\n"
        "\n"
        "Справочник покупателя Orvel Marquetrix: пищевые добавки, штрих-коды, символы ухода\n"
        "за одеждой, знаки на товарах и телефонные коды. Без параметров открывает окно\n"
        "программы; те же ответы без окна даёт marquetrix-query.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help            эта справка\n"
        "  -v, --version         версия программы\n"
        "  -platform ИМЯ, -style ИМЯ, -reverse\n"
        "                        параметры Qt, общие для программ с окнами\n");
}

int AnswerAppCommandLine(const AppCommandLine& commandLine) {
    switch (commandLine.action) {
    case AppCommandLine::Help:
        print(stdout, AppUsageText());
        return 0;
    case AppCommandLine::Version:
        print(stdout, QStringLiteral("marquetrix ") + core::version().trimmed() + u'\n');
        return 0;
    case AppCommandLine::Error:
        print(stderr, QStringLiteral("marquetrix: ") + commandLine.error +
                          QStringLiteral("\nсправка: marquetrix --help\n"));
        return 2;
    case AppCommandLine::Start:
        break;
    }
    return 0;
}
