#include "shell/Sections.h"

#include "additives/AdditivesWindow.h"
#include "barcodes/BarcodesWindow.h"
#include "caresymbols/CareSymbolsWindow.h"
#include "phonecodes/PhoneCodesWindow.h"
#include "pictograms/PictogramsWindow.h"

#include <array>

namespace {

// A section window that keeps nothing between openings.
template <class W> SectionWindow* plain(SectionMemory&, QWidget* parent) {
    return new W(parent);
}

SectionWindow* telephone(SectionMemory& memory, QWidget* parent) {
    return new PhoneCodesWindow(memory.telephone, parent);
}

const std::array<SectionRow, 5> Table = {{
    {"         Пищевые добавки E...", "Пищевые добавки в системе \"Codex Alimentarius\"",
     ":/shell/menu.svg", 405, plain<AdditivesWindow>},
    {"         Штрих-коды", "Штрих-коды типов EAN-13, EAN-8 и UPC-12", ":/shell/menu.svg", 870,
     plain<BarcodesWindow>},
    {"         Значки на одежде", "Уход за одеждой", ":/shell/menu.svg", 1800,
     plain<CareSymbolsWindow>},
    {"         Пиктограммы на товарах", "Значки на товарах и упаковках", ":/shell/menu.svg", 1335,
     plain<PictogramsWindow>},
    {"         Телефонные коды", "Телефонные коды стран и городов", ":/shell/menu.svg", 2265,
     telephone},
}};

} // namespace

std::span<const SectionRow> Sections() {
    return Table;
}
