#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace phonecodes {

// Records of a comma-separated table, row after row, fieldCount values each. Every value is
// a piece of the table's text, so reading makes no copy of it.
struct Records {
    struct Span {
        qint32 offset, length; // texts longer than 2^31 characters are not read
    };

    int fieldCount = 0;
    QString text;
    std::vector<Span> spans; // row-major
    // False when the data ended inside a record or the file could not be read; the rows
    // before that point are kept.
    bool complete = true;

    int rowCount() const { return fieldCount > 0 ? int(spans.size() / size_t(fieldCount)) : 0; }
    QStringView value(int row, int field) const {
        const Span s = spans[size_t(row) * size_t(fieldCount) + size_t(field)];
        return QStringView(text).mid(s.offset, s.length);
    }
};

// Records made of the given values, row-major.
Records MakeRecords(int fieldCount, const QStringList& values);

// The tables are Windows-1251 text.
QString DecodeCp1251(QByteArrayView bytes);

// Reads records of fieldCount fields until the end of the text. Line ends count as field
// separators, a quoted field runs to its closing quote, an unquoted one to the next comma or
// line end with trailing blanks (not tabs) removed. A record that the data cuts short adds no row
// and ends reading.
Records ReadRecords(QString text, int fieldCount);

// The same over a Windows-1251 file; a file that cannot be opened gives no rows.
Records ReadRecordsFile(const QString& path, int fieldCount);

} // namespace phonecodes
