#pragma once

#include "additives/CodeValue.h"
#include "additives/Mention.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace additives {

// An E-code as an ingredient list writes it.
struct WrittenCode {
    CodeValue code;
    qsizetype position = 0; // of its first character in the text
    QString asWritten;      // the characters as they stand, subkind included: "Е-471", "E160a(ii)"
};

// Every E-code the text names, in the order they stand, repeats included. The spellings of
// labels: Latin or Cyrillic E in either case; one blank, hyphen or dot after it or none; three
// digits, or four from 1000 on; a letter a to h (Cyrillic а, с, е too); a Roman subkind, in
// parentheses or not ("E160a(ii)", "E500ii"); a letter in parentheses is the code's letter
// ("Е472(е)", "E160(a)"). Where a digit belongs, OCR's O and l are read as 0 and 1, as long as
// two real digits remain; OCR's £ and € are read as E, and "El 20" as E120. Nothing inside longer
// numbers or words
// ("E3301", "ME330"). Codes below E100 are no additives and are left out.
std::vector<WrittenCode> FindWrittenCodes(QStringView text);

// The same codes handed to visit one by one as they are found, their characters not copied.
void VisitWrittenCodes(QStringView text, const MentionVisitor& visit);

} // namespace additives
