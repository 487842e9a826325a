#include "phonecodes/RecordReader.h"

#include <QFile>
#include <QStringDecoder>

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
    bool readField(QString& value) {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
        if (atEnd())
            return false;
        if (m_text[m_pos] == u'"') {
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            if (close < 0)
                return false;
            value = m_text.mid(m_pos + 1, close - m_pos - 1).toString();
            m_pos = close + 1;
            while (!atEnd() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            skipSeparator();
            return true;
        }
        const qsizetype start = m_pos;
        while (!atEnd() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        value = m_text.mid(start, end - start).toString();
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
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

Records ReadRecords(QStringView text, int fieldCount) {
    Records records;
    records.fieldCount = fieldCount;
    if (fieldCount <= 0)
        return records;
    // The tables hold about 45 characters per city row.
    records.values.reserve(text.size() / 40 * fieldCount);
    FieldStream stream(text);
    QString field;
    while (!stream.atEnd()) {
        const qsizetype rowStart = records.values.size();
        for (int f = 0; f < fieldCount; ++f) {
            if (!stream.readField(field)) {
                records.values.resize(rowStart);
                records.complete = false;
                return records;
            }
            records.values.append(std::move(field));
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
