#pragma once

#include "barcodes/AiTable.h"
#include "barcodes/ElementString.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// The checks of one element's value and the messages of the element string reader. Positions
// are counted from 0 here and shown from 1.
namespace barcodes::gs1 {

// How the value was cut from the text: at a group separator or the end of raw data, before
// the next "(AI)" of the bracketed form, or as a part of a Digital Link address.
enum class ValueEnd { Separator, EndOfText, Bracketed, DigitalLink };

qsizetype MinValueLength(const AiRow& row);
qsizetype MaxValueLength(const AiRow& row);

// The first fault of the element's value, standing at `valuePosition` in the text: its length,
// a character outside the AI's set, a date that does not exist, the dictionary's expression,
// the GTIN's check digit. Nothing when the value is right.
std::optional<Fault> CheckValue(const Element& element, qsizetype valuePosition, ValueEnd end);

// The GS1 check digit (mod 10, weights 3 and 1 from the right; GS1 General Specifications,
// 7.9) of all the digits but the last; -1 when one of them is not a digit.
int Gs1CheckDigit(QStringView digitsWithCheck);

// "(01) «Код товара (GTIN)»": how messages name an element.
QString ElementName(const AiRow& row);

QString UnknownAiMessage(const QString& digits, QChar found, qsizetype position);
QString DoubleSeparatorMessage(qsizetype position);
QString MissingParenthesisMessage(QChar found, qsizetype position);
QString BadBracketMessage(qsizetype position);
QString DigitalLinkValueMissingMessage(const QString& ai, qsizetype position);
QString TooLongMessage(qsizetype length);
QString EmptyMessage();
QString NotElementStringMessage(QChar first, qsizetype position);

// How a character is named in a message: «x», "пробел", "управляющий символ U+0009".
QString CharacterName(QChar c);

} // namespace barcodes::gs1
