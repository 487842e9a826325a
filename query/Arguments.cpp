#include "query/Arguments.h"

#include <QFile>

namespace query {
namespace {

struct CommandOptions {
    QSet<QString> withValue;
    QSet<QString> flags;
};

// The options each command knows, by name without "--".
const QMap<QString, CommandOptions>& commandOptions() {
    static const QMap<QString, CommandOptions> options{
        {QStringLiteral("additive"),
         {{QStringLiteral("category")}, {QStringLiteral("categories"), QStringLiteral("list")}}},
        {QStringLiteral("barcode"),
         {{QStringLiteral("type"), QStringLiteral("check"), QStringLiteral("bmp"),
           QStringLiteral("marking")},
          {QStringLiteral("licence"), QStringLiteral("make"), QStringLiteral("ranges"),
           QStringLiteral("picture"), QStringLiteral("quiet"), QStringLiteral("csv")}}},
        {QStringLiteral("ingredients"), {{}, {QStringLiteral("picture")}}},
        {QStringLiteral("phone"), {{QStringLiteral("by")}, {}}},
    };
    return options;
}

// True when some command knows the option.
bool anyCommandKnows(const QString& name) {
    for (const CommandOptions& options : commandOptions()) {
        if (options.withValue.contains(name) || options.flags.contains(name))
            return true;
    }
    return false;
}

QString quoted(const QString& text) {
    return u'«' + text + u'»';
}

} // namespace

Arguments ParseArguments(const QByteArrayList& raw) {
    QStringList args;
    for (const QByteArray& arg : raw)
        args.append(QFile::decodeName(arg));
    Arguments result;
    auto fail = [&result](const QString& message) {
        if (result.error.isEmpty())
            result.error = message;
    };

    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool isOption = !optionsEnded && arg.startsWith(u'-') && arg != u"-";
        if (!isOption) {
            if (result.command.isEmpty() && result.positionals.isEmpty() && !optionsEnded) {
                if (!commandOptions().contains(arg))
                    fail(QStringLiteral("неизвестная команда ") + quoted(arg));
                result.command = arg;
            } else {
                result.positionals.append(arg);
                result.positionalBytes.append(raw[i]);
            }
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        if (arg == u"-h" || arg == u"--help") {
            result.help = true;
            continue;
        }
        if (!arg.startsWith(u"--")) {
            fail(QStringLiteral("неизвестный параметр ") + quoted(arg));
            continue;
        }

        QString name = arg.mid(2);
        QString value;
        QByteArray valueBytes;
        const qsizetype equals = name.indexOf(u'=');
        const bool inlineValue = equals >= 0;
        if (inlineValue) {
            value = name.mid(equals + 1);
            name.truncate(equals);
            // The name before "=" is ASCII: the value's bytes follow the first "=".
            valueBytes = raw[i].mid(raw[i].indexOf('=') + 1);
        }
        // The British spelling is the option's name; the American one is understood as well.
        if (name == u"license")
            name = QStringLiteral("licence");

        if (name == u"json" || name == u"version" || name == u"verbose") {
            if (inlineValue)
                fail(QStringLiteral("параметру ") + quoted(QStringLiteral("--") + name) +
                     QStringLiteral(" не нужно значение"));
            (name == u"json"      ? result.json
             : name == u"version" ? result.version
                                  : result.verbose) = true;
            continue;
        }
        const auto known = commandOptions().constFind(result.command);
        if (known == commandOptions().constEnd()) {
            fail(result.command.isEmpty() && anyCommandKnows(name)
                     ? QStringLiteral("параметр ") + quoted(arg) +
                           QStringLiteral(" указан раньше команды")
                     : QStringLiteral("неизвестный параметр ") + quoted(arg));
            continue;
        }
        if (known->flags.contains(name)) {
            if (inlineValue)
                fail(QStringLiteral("параметру ") + quoted(QStringLiteral("--") + name) +
                     QStringLiteral(" не нужно значение"));
            result.flags.insert(name);
        } else if (known->withValue.contains(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    fail(QStringLiteral("параметру ") + quoted(arg) +
                         QStringLiteral(" нужно значение"));
                    continue;
                }
                value = args[++i];
                valueBytes = raw[i];
            }
            if (result.values.contains(name))
                fail(QStringLiteral("параметр ") + quoted(QStringLiteral("--") + name) +
                     QStringLiteral(" указан дважды"));
            result.values.insert(name, value);
            result.valueBytes.insert(name, valueBytes);
        } else {
            fail(QStringLiteral("неизвестный параметр ") + quoted(arg) +
                 QStringLiteral(" команды ") + quoted(result.command));
        }
    }
    return result;
}

} // namespace query
