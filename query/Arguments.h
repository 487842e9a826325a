#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace query {

// The command line split into its command, options and plain arguments. Options have English
// names; "--name value" and "--name=value" both give a value, "--" ends the options and a lone
// "-" is a plain argument (standard input).
struct Arguments {
    QString command; // "additive", "barcode", "ingredients", "phone"; empty when none was given
    QStringList positionals;
    QMap<QString, QString> values; // options with a value, by name without "--"
    QSet<QString> flags;           // options without a value
    bool json = false;
    bool help = false;
    bool version = false;
    QString error; // the reason the line could not be read, in Russian; empty when it could

    bool has(const QString& option) const {
        return flags.contains(option) || values.contains(option);
    }
    QString value(const QString& option) const { return values.value(option); }
};

// Reads the arguments after the program name.
Arguments ParseArguments(const QStringList& args);

} // namespace query
