#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

namespace query {

// One line of the input, as far as a check needs it: the text between its leading and
// trailing blanks, kept only while it is short. Longer texts are known by their length alone,
// which keeps memory constant however long a line is.
struct Line {
    static constexpr int HeadLimit = 32;

    qint64 number = 0;        // from 1
    qint64 trimmedLength = 0; // bytes between the first and the last non-blank
    char head[HeadLimit];     // those bytes, when they fit
    int headSize = 0;

    bool complete() const { return trimmedLength <= HeadLimit; }
    QByteArray text() const { return QByteArray(head, headSize); }
};

// Reads lines from a device in fixed-size blocks. Lines end at LF; a CR just before the LF or
// the end of the input belongs to the line end, so do a byte-order mark at the very start and a
// last line without a line end. Blanks are spaces only; every other byte (tabs, NULs, bytes
// that are no UTF-8) is part of the text.
class LineReader {
public:
    explicit LineReader(QIODevice& device);

    // The next line; false at the end of the input or after a read error.
    bool next(Line& line);

    // Why reading stopped early: the device's description of the error; empty at a clean end.
    const QString& error() const { return m_error; }

private:
    bool fill();
    bool takeWholeLine(Line& line);
    void skipByteOrderMark();

    QIODevice& m_device;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_started = false;
    bool m_atEnd = false;
    qint64 m_number = 0;
    QString m_error;
};

} // namespace query
