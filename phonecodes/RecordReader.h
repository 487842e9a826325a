#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace phonecodes {

// Records of a comma-separated table, row after row, fieldCount values each.
struct Records {
    int fieldCount = 0;
    QList<QString> values; // row-major
    // False when the data ended inside a record or the file could not be read; the rows
    // before that point are kept.
    bool complete = true;

    int rowCount() const { return fieldCount > 0 ? int(values.size() / fieldCount) : 0; }
    const QString& value(int row, int field) const { return values[row * fieldCount + field]; }
};

// The tables are Windows-1251 text.
QString DecodeCp1251(QByteArrayView bytes);

// Reads records of fieldCount fields until the end of the text. Line ends count as field
// separators, a quoted field runs to its closing quote, an unquoted one to the next comma or
// line end with trailing blanks removed. A record that the data cuts short adds no row and
// ends reading.
Records ReadRecords(QStringView text, int fieldCount);

// The same over a Windows-1251 file; a file that cannot be opened gives no rows.
Records ReadRecordsFile(const QString& path, int fieldCount);

} // namespace phonecodes
