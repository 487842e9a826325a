#include "phonecodes/RecordReader.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace phonecodes {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// A cursor over the text that knows the field rules.
class FieldStream {
public:
    explicit FieldStream(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Reads one field; false when the data ends before the field could be read.
    bool readField(Records::Span& value) {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
        if (atEnd())
            return false;
        if (m_text[m_pos] == u'"') {
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            if (close < 0)
                return false;
            value = {qint32(m_pos + 1), qint32(close - m_pos - 1)};
            m_pos = close + 1;
            while (!atEnd() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            skipSeparator();
            return true;
        }
        const qsizetype start = m_pos;
        while (!atEnd() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        // Only blanks come off the end; a tab there stays part of the value.
        qsizetype end = m_pos;
        while (end > start && m_text[end - 1] == u' ')
            --end;
        value = {qint32(start), qint32(end - start)};
        skipSeparator();
        return true;
    }

private:
    // Consumes one comma or one line end (CR LF counts as one).
    void skipSeparator() {
        if (atEnd())
            return;
        const QChar c = m_text[m_pos++];
        if (c == u'\r' && !atEnd() && m_text[m_pos] == u'\n')
            ++m_pos;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

QString DecodeCp1251(QByteArrayView bytes) {
    // Windows-1251 gives one character for every byte, so the text takes exactly that room;
    // the decoder asks for twice as much, which would stay allocated with the table. It
    // decodes piece by piece into room of the size it asks for.
    constexpr qsizetype Piece = 4096;
    QStringDecoder decoder("windows-1251");
    QString room(decoder.requiredSpace(Piece), Qt::Uninitialized);
    QString text(bytes.size(), Qt::Uninitialized);
    qsizetype used = 0;
    for (qsizetype at = 0; at < bytes.size(); at += Piece) {
        const QChar* end = decoder.appendToBuffer(
            room.data(), bytes.sliced(at, std::min(Piece, bytes.size() - at)));
        const qsizetype n = std::min<qsizetype>(end - room.constData(), text.size() - used);
        std::copy_n(room.constData(), n, text.data() + used);
        used += n;
    }
    text.truncate(used);
    return text;
}

Records MakeRecords(int fieldCount, const QStringList& values) {
    Records records;
    records.fieldCount = fieldCount;
    for (const QString& v : values) {
        records.spans.push_back({qint32(records.text.size()), qint32(v.size())});
        records.text += v;
    }
    return records;
}

Records ReadRecords(QString text, int fieldCount) {
    Records records;
    records.fieldCount = fieldCount;
    records.text = std::move(text);
    if (fieldCount <= 0)
        return records;
    if (records.text.size() > std::numeric_limits<qint32>::max()) {
        records.complete = false;
        return records;
    }
    // The tables hold about 35 characters per city row.
    records.spans.reserve(size_t(records.text.size() / 30 * fieldCount));
    FieldStream stream(records.text);
    Records::Span field{};
    while (!stream.atEnd()) {
        const size_t rowStart = records.spans.size();
        for (int f = 0; f < fieldCount; ++f) {
            if (!stream.readField(field)) {
                records.spans.resize(rowStart);
                records.complete = false;
                return records;
            }
            records.spans.push_back(field);
        }
    }
    return records;
}

Records ReadRecordsFile(const QString& path, int fieldCount) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Records none;
        none.fieldCount = fieldCount;
        none.complete = false;
        return none;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return ReadRecords(DecodeCp1251(bytes), fieldCount);
}

} // namespace phonecodes
