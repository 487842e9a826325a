#pragma once

#include "additives/CodeValue.h"
#include "additives/Mention.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace additives {

// A name Russian ingredient lists give an additive, with its E-number. Source and scope of
// the table: AdditiveNames.md beside it.
struct AdditiveName {
    const char16_t* name; // lower case, ё written е; words parted by blanks or hyphens
    CodeValue code;
};

// Every name the analyser knows: the hand table, the labels' short forms, then the Russian
// names of the current list (each name the list gives one number only, case and ё folded).
std::span<const AdditiveName> AdditiveNames();

// The hand-written parts of the table, in AdditiveNameTable.cpp.
std::span<const AdditiveName> HandNames();
std::span<const AdditiveName> LabelNames();

// The table's name of the code, its first entry: empty when the table has none.
QString NameOfCode(CodeValue code);

// An additive named in words.
struct WrittenName {
    CodeValue code;
    qsizetype position = 0; // of the name's first letter in the text
    QString asWritten;      // from its first letter to its last, as it stands
};

// Every additive the text names in words, in the order they stand, repeats included. Names
// are found in any case and in the forms a list gives them ("бензоата натрия", "лимонной
// кислоты"), ё read as е, words split at a line end by a hyphen joined again, two-word names
// in either order ("кислота лимонная", "натрия бензоат"). A name's words stand apart from
// each other by blanks and line ends only: a comma or a bracket ends the name. Where names
// overlap, the longest wins.
std::vector<WrittenName> FindWrittenNames(QStringView text);

// The same names handed to visit one by one as they are found, their characters not copied.
void VisitWrittenNames(QStringView text, const MentionVisitor& visit);

} // namespace additives
