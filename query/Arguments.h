#pragma once

#include <QByteArrayList>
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
    QByteArrayList positionalBytes; // the same as the system gave them: file names as they are
    QMap<QString, QString> values;  // options with a value, by name without "--"
    QMap<QString, QByteArray> valueBytes;
    QSet<QString> flags; // options without a value
    bool json = false;
    bool verbose = false; // the log of the tool and of its picture reader on standard error
    bool help = false;
    bool version = false;
    QString error; // the reason the line could not be read, in Russian; empty when it could

    bool has(const QString& option) const {
        return flags.contains(option) || values.contains(option);
    }
    QString value(const QString& option) const { return values.value(option); }
};

// Reads the arguments after the program name, as the system gives them; texts are decoded as
// file names are (QFile::decodeName), and each plain argument and value keeps its bytes too, so
// that a file whose name is no UTF-8 is still found.
Arguments ParseArguments(const QByteArrayList& args);

} // namespace query
