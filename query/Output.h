#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringEncoder>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <variant>

namespace query {

// Results on one stream, in UTF-8, one per line: plain text or a compact JSON object (JSON
// Lines). Buffered; the buffer goes out whenever it grows past a few pages and at flush().
class Output {
public:
    explicit Output(FILE* stream, bool json = false) : m_stream(stream), m_json(json) {}
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool json() const { return m_json; }

    // A field of a JSON object written by fields().
    struct Field {
        const char* key; // plain ASCII, needing no escapes
        std::variant<QStringView, qint64, bool> value;
    };

    void line(QStringView text);
    void object(const QJsonObject& object);
    // The object QJsonDocument writes for the same fields, written straight into the buffer:
    // the check's hot loop. Give the keys in sorted order, as QJsonDocument writes them.
    void fields(std::span<const Field> fields);
    void fields(std::initializer_list<Field> list) { fields(std::span(list.begin(), list.size())); }

    // Room for `size` more bytes, written straight by the caller; commit() ends the record at
    // `end`, the first byte not written. The check's byte-level path.
    char* room(qsizetype size);
    void commit(const char* end);

    // False when writing failed at any time. After a failure nothing more is written: the
    // run should end.
    bool flush();
    bool failed() const { return m_failed; }
    // The system error number of the failed write.
    int error() const { return m_error; }

private:
    void spill();

    FILE* m_stream;
    bool m_json;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
    // Nothing held over from one JSON string to the next, not even half a surrogate pair.
    QStringEncoder m_jsonUtf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_buffer;
    bool m_failed = false;
    int m_error = 0;
};

// A text as a JSON string, quotes included, escaped as QJsonDocument escapes it.
QByteArray JsonString(QStringView text);

// The program's own messages (wrong usage, unreadable files): on standard error, after the
// program's name.
void Complain(const QString& message);

// Flushes the output; when any write failed, says so in Russian with the reason and gives
// Usage, else the status.
int Finish(Output& out, int status);

} // namespace query
