#pragma once

#include "additives/CodeValue.h"

#include <QString>
#include <QStringList>
#include <span>

namespace additives {

// What a list of permitted additives says of a code: permitted, not permitted, or nothing
// that a source confirms.
enum class Permit { Unknown, Yes, No };

// One row of the current additive list (resources/additives/additives.tsv; its sources are in
// the README beside it): an additive of the Customs Union's regulation, the EU's Union list or
// Codex INS that carries an E-number.
struct ListedAdditive {
    CodeValue code;
    QString subKind; // the Roman sub-kind, "ii" for E160a(ii); empty for the code's own row
    QString name;    // Russian, as the list writes it: "Сукралоза"
    QStringList functions; // Russian technological functions: "загуститель", "стабилизатор"
    Permit eaeu = Permit::Unknown;
    Permit eu = Permit::Unknown;

    // "E160a", or "E160a(ii)" for a Roman sub-kind.
    QString codeName() const;
};

// Every row in the list's order: each code's own row, then its Roman sub-kinds.
std::span<const ListedAdditive> CurrentList();

// The code's own row, or nullptr when no list holds the code.
const ListedAdditive* FindListed(CodeValue code);

} // namespace additives
