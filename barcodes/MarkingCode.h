#pragma once

#include "barcodes/ElementString.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Marking codes of the Russian national marking system «Честный знак»: GS1 element strings
// made of the identification code (GTIN in AI (01) and serial number in AI (21)) and the
// operator's verification code (AI (91) and (92), or (93)), with the structures the operator
// and the marking rules publish per product group.
namespace barcodes::marking {

// One group of data of a published structure: its AI and its length, 0 where the
// description leaves the length to the AI table.
struct Part {
    const char* ai;
    int length;
};

struct Structure {
    const char* group;         // the product group, in Russian
    std::array<Part, 4> parts; // in the order the code holds them
    int partCount;
    bool only;          // the code holds these groups and no others
    const char* source; // the address of the published description
};

extern const std::array<Structure, 2> Structures;

struct Match {
    bool marking = false; // the elements make a marking code
    QStringList groups;   // the product groups whose published structure the code has
    QString hint;         // a likely fault of the code, in Russian (a missing separator)
};

// Whether the elements are a marking code: (01), then (21), and a verification code in (91)
// and (92) or in (93). Its groups are those whose published structure it matches.
Match MatchMarking(const QList<gs1::Element>& elements);

} // namespace barcodes::marking
