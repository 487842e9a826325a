#pragma once

#include "additives/CodeValue.h"
#include "additives/CurrentList.h"

#include <QString>

namespace additives {

// What the program says of one code on every page and in the query tool alike.
struct AdditiveFacts {
    QString name; // Russian, as the current list writes it; else the names table's; or empty
    QString function; // the list's functions, first letter capital: "Загуститель, стабилизатор"
    Permit eaeu = Permit::Unknown;
    Permit eu = Permit::Unknown;
    bool listed = false; // the current list holds the code
    bool banned = false; // not permitted in the EAEU today (isBanned)
};

AdditiveFacts FactsOf(CodeValue code);

// Not permitted in the EAEU today: as the current list says; where it says nothing, as the
// restricted list and the table's three banned codes (E121, E123, E240) say.
bool isBanned(CodeValue code);

// The name after a code on the first page: "E120 (кармины)"; the bare code without a name.
QString CodeWithName(CodeValue code, const QString& name);

// The text's first letter in lower case, unless the second is a capital too ("BN", "L-цистеин").
QString LowerFirst(const QString& text);

} // namespace additives
