#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringEncoder>
#include <cstdio>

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

    void line(QStringView text);
    void object(const QJsonObject& object);

    // False when writing failed at any time.
    bool flush();

private:
    void spill();

    FILE* m_stream;
    bool m_json;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
    QByteArray m_buffer;
    bool m_failed = false;
};

// The program's own messages (wrong usage, unreadable files): on standard error, after the
// program's name.
void Complain(const QString& message);

} // namespace query
