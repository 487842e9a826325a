#include "query/MarkingCommand.h"

#include "query/TextInput.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace query {

namespace {

QJsonObject jsonOf(const barcodes::MarkReading& r, const QString& input, const QString* file) {
    QJsonArray elements;
    for (const barcodes::MarkRow& row : r.rows) {
        QJsonObject e{{QStringLiteral("ai"), row.ai},
                      {QStringLiteral("meaning"), row.meaning},
                      {QStringLiteral("value"), row.value},
                      {QStringLiteral("explained"), row.explained}};
        if (row.faulty)
            e.insert(QStringLiteral("faulty"), true);
        elements.append(e);
    }
    QJsonObject o{{QStringLiteral("input"), input},
                  {QStringLiteral("kind"), barcodes::MarkKindName(r.kind)},
                  {QStringLiteral("valid"), r.wellFormed()},
                  {QStringLiteral("heading"), r.heading},
                  {QStringLiteral("notes"), QJsonArray::fromStringList(r.notes)},
                  {QStringLiteral("groups"), QJsonArray::fromStringList(r.groups)},
                  {QStringLiteral("elements"), elements}};
    if (r.fault)
        o.insert(QStringLiteral("error"),
                 QJsonObject{{QStringLiteral("position"), r.fault->position + 1},
                             {QStringLiteral("message"), r.fault->message}});
    if (!r.text.isEmpty())
        o.insert(QStringLiteral("text"), r.text);
    if (file)
        o.insert(QStringLiteral("file"), *file);
    return o;
}

Status readStandardInput(Output& out) {
    const std::optional<QByteArray> read = ReadTextInput(QByteArrayLiteral("-"));
    if (!read)
        return Usage;
    const QByteArray& bytes = *read;
    Status status = Found;
    bool any = false;
    // A GS1 code holds no line ends: one code a line.
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.trimmed().isEmpty())
            continue;
        if (any && !out.json())
            out.line(QString());
        any = true;
        const QString input = text.endsWith(u'\r') ? text.chopped(1) : text;
        status = worse(
            status, WriteMarkReading(barcodes::ReadMark(input, QDate::currentDate()), input, out));
    }
    if (!any) {
        Complain(QStringLiteral("на стандартном вводе нет кода"));
        return Usage;
    }
    return status;
}

} // namespace

Status WriteMarkReading(const barcodes::MarkReading& r, const QString& input, Output& out,
                        const QString* file) {
    if (out.json()) {
        out.object(jsonOf(r, input, file));
    } else {
        const QString before = file ? *file + u'\t' : QString();
        out.line(before + r.heading);
        for (const QString& note : r.notes)
            out.line(before + note);
        for (const barcodes::MarkRow& row : r.rows)
            out.line(before + row.ai + u'\t' + row.meaning + u'\t' + row.value + u'\t' +
                     row.explained);
    }
    return r.wellFormed() ? Found : NotFound;
}

Status RunMarking(const QString& text, Output& out) {
    if (text == u"-")
        return readStandardInput(out);
    if (text.trimmed().isEmpty()) {
        Complain(QStringLiteral("параметру «--marking» нужен код маркировки или «-»"));
        return Usage;
    }
    return WriteMarkReading(barcodes::ReadMark(text, QDate::currentDate()), text, out);
}

} // namespace query
