#pragma once

#include "barcodes/ElementString.h"

#include <QDate>
#include <QString>

// What an element's value says, in Russian, for the list of elements.
namespace barcodes::gs1 {

// The GTIN decoded as the decoding page decodes a code (country, maker and product code, the
// verdict of its check digit); dates as dates; measures and amounts with their decimals and
// units; countries and currencies by name. Empty for values that mean what they say (a
// batch, a serial number). `today` places two-digit years.
QString ExplainValue(const Element& element, QDate today);

// The GTIN's 14 digits decoded: "Россия (46); производитель 01234; товар 5678; Подлинный".
QString ExplainGtin(const QString& gtin);

// The country of an ISO 3166-1 numeric code, the currency of an ISO 4217 numeric code, in
// Russian; empty for a code not in the table.
QString CountryName(int code);
QString CurrencyName(int code);

} // namespace barcodes::gs1
