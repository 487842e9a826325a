#pragma once

#include "phonecodes/RecordReader.h"

#include <QByteArray>
#include <QString>

namespace phonecodes {

// The embedded tables: resource identifier and types. Both are read where they lie in the
// program; no copy is ever written.
inline constexpr int TableResourceId = 101;
inline const QString CityResourceType = QStringLiteral("CITYCODE");
inline const QString CountryResourceType = QStringLiteral("CNTRCODE");
// Fields per record: city, region, code; country, code.
inline constexpr int CityFieldCount = 3;
inline constexpr int CountryFieldCount = 2;

// ":/phonecodes/<type>/<id>"
QString ResourcePath(int id, const QString& type);

// The embedded resource's bytes where they lie in the program, without a copy; empty when
// there is no such resource.
QByteArray ResourceBytes(int id, const QString& type);

// Reads an embedded table straight from memory.
Records ReadResourceRecords(int id, const QString& type, int fieldCount);

} // namespace phonecodes
