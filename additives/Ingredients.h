#pragma once

#include "additives/CodeValue.h"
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
    QString name; // the names table's name, else the purpose
    QString group;
    QString danger;
    bool banned = false;    // in the category "Запрещены"
    bool dangerous = false; // the decoding page shows its danger in dark red
    bool known = false; // the base knows the code; else group and danger say "Нет сведений"

    QString codeName() const { return CanonicalName(code); }
};

// Every additive the text names, each once, in the order of its first mention.
std::vector<FoundAdditive> AnalyseIngredients(QStringView text);

// "Найдено добавок: N", and where any are banned or dangerous ", запрещённых: K, опасных: M".
QString IngredientsSummary(const std::vector<FoundAdditive>& found);

// The codes of the category "Запрещены".
bool isBanned(CodeValue code);

} // namespace additives
