#include "additives/AdditivePrintout.h"

#include "controls/Colors.h"
#include "core/TextWrap.h"
#include "printing/PrintSurface.h"
#include "printing/PrintTable.h"

#include <algorithm>

namespace additives {
namespace {

constexpr double CaptionX = 300;
constexpr double ValueX = 2600;
const QString LineEnd = QStringLiteral("\r\n");

void setContentFont(printing::PrintSurface& printer) {
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
}

void printCaption(printing::PrintSurface& printer, LookupField field) {
    printer.setForeColor(colors::Black);
    printer.setCurrentX(CaptionX);
    printer.Print(FieldCaptions[field], false);
    printer.setCurrentX(ValueX);
}

} // namespace

void PrintLookup(printing::PrintSurface& printer, const LookupResult& result) {
    setContentFont(printer);
    printCaption(printer, NameField);
    printer.Print(result.texts[NameField], false);
    // The warning follows the code after a blank; an empty line follows.
    printer.setForeColor(colors::Red);
    printer.Print((result.restricted ? u' ' + RestrictedWarning : QString()) + LineEnd);

    printCaption(printer, GroupField);
    const QString& group = result.texts[GroupField];
    const auto [first, second] =
        group.size() > 70 ? core::cutAt(group, 70) : std::pair(group, QString());
    printer.Print(first);
    printer.setCurrentX(ValueX);
    printer.Print(second);

    for (LookupField field : {PurposeField, ActionField, DangerField, SubKindsField}) {
        printCaption(printer, field);
        if (field == DangerField)
            printer.setForeColor(result.safe ? colors::DarkBlue : colors::DarkRed);
        printer.Print(result.texts[field] + LineEnd);
    }
}

void PrintCategories(printing::PrintSurface& printer, std::span<const Category> categories) {
    setContentFont(printer);
    printer.setForeColor(colors::Black);
    for (const Category& category : categories) {
        const QStringList lines = core::cutLines(categoryText(category.number), 100, 100);
        // A name goes with its first lines: no name alone at the foot of a page.
        printing::KeepOnPage(printer, 1 + std::min<qsizetype>(lines.size(), 2));
        printer.setFontBold(true);
        printer.setCurrentX(CaptionX);
        printer.Print(categoryName(category));

        printer.setFontBold(false);
        for (const QString& line : lines) {
            printing::KeepOnPage(printer, 1);
            printer.setCurrentX(CaptionX);
            printer.Print(line);
        }
        printer.Print(QString());
    }
}

} // namespace additives
