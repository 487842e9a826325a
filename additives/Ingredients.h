#pragma once

#include "additives/CodeValue.h"
#include "additives/CurrentList.h"
#include "additives/Lookup.h"

#include <QString>
#include <QStringView>
#include <vector>

// Reading a product's ingredient list ("Состав: …") for the additives it names, as E-codes
// or in words, without a window.
namespace additives {

// One additive of the list, as the decoding page would describe it.
struct FoundAdditive {
    CodeValue code;
    QString asWritten; // its first mention, as the list writes it: "Е-330", "лимонной кислоты"
    QString name; // its own name from the current list or the names table, else "Нет сведений"
    QString function; // its functions from the current list, else NotInLists
    QString group;    // its hundred's group, as the decoding page shows it
    QString danger;
    Permit eaeu = Permit::Unknown;
    Permit eu = Permit::Unknown;
    bool banned = false;    // not permitted in the EAEU today, as the decoding page says
    bool dangerous = false; // the decoding page shows its danger in dark red
    bool known = false; // the base knows the code; else group and danger say "Нет сведений"

    QString codeName() const { return CanonicalName(code); }
};

// Every additive the text names, each once, in the order of its first mention. A name and a
// code of the same number that stand side by side ("сахарный колер (E150d)") are one
// additive, the more exact of the two.
std::vector<FoundAdditive> AnalyseIngredients(QStringView text);

// One additive as the ingredient page lists it, without a mention.
FoundAdditive DescribeFound(CodeValue code);

// "Найдено добавок: N", and where any are banned or dangerous ", запрещённых: K, опасных: M".
QString IngredientsSummary(const std::vector<FoundAdditive>& found);

} // namespace additives
