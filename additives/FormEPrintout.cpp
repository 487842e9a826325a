// The additive printout: the decoded code when the first tab is shown, every category
// with its text otherwise.
#include "additives/Categories.h"
#include "additives/FormE.h"
#include "controls/Colors.h"
#include "controls/TabStrip.h"
#include "core/TextWrap.h"
#include "printing/PrintSurface.h"

#include <QLabel>
#include <QListWidget>

namespace {

constexpr double CaptionX = 300;
constexpr double ValueX = 2600;
constexpr OleColor Black = rgbValue(0, 0, 0);
constexpr OleColor Red = rgbValue(255, 0, 0);
const QString LineEnd = QStringLiteral("\r\n");

void setContentFont(printing::PrintSurface& printer) {
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
}

} // namespace

void FormE::ToPrinter(printing::PrintSurface& printer) {
    // The page's own visibility, not the window's: the window may stand outside a screen.
    if (!m_tabs->page(0)->isHidden())
        printDecoded(printer);
    else
        printCategories(printer);
}

void FormE::printDecoded(printing::PrintSurface& printer) const {
    setContentFont(printer);
    printer.setForeColor(Black);
    printer.setCurrentX(CaptionX);
    printer.Print(Label2[0]->text(), false);
    printer.setCurrentX(ValueX);
    printer.Print(Label3[0]->text(), false);
    // The warning follows the code directly; an empty line follows.
    printer.setForeColor(Red);
    printer.Print((Label4->isHidden() ? QString() : Label4->text()) + LineEnd);

    printer.setForeColor(Black);
    printer.setCurrentX(CaptionX);
    printer.Print(Label2[1]->text(), false);
    const QString group = Label3[1]->text();
    const auto [first, second] =
        group.size() > 70 ? core::cutAt(group, 70) : std::pair(group, QString());
    printer.setCurrentX(ValueX);
    printer.Print(first);
    printer.setCurrentX(ValueX);
    printer.Print(second);

    for (int i = 2; i <= 5; ++i) {
        printer.setForeColor(Black);
        printer.setCurrentX(CaptionX);
        printer.Print(Label2[i]->text(), false);
        printer.setCurrentX(ValueX);
        if (i == 4)
            printer.setForeColor(fromQColor(Label3[4]->palette().color(QPalette::WindowText)));
        printer.Print(Label3[i]->text() + LineEnd);
    }
}

void FormE::printCategories(printing::PrintSurface& printer) const {
    setContentFont(printer);
    printer.setForeColor(Black);
    for (int row = 0; row < List1->count(); ++row) {
        const QString entry = List1->item(row)->text();
        printer.setFontBold(true);
        printer.setCurrentX(CaptionX);
        printer.Print(additives::categoryName(entry));

        printer.setFontBold(false);
        for (const QString& line : core::cutLines(additives::SpisokE(entry), 100, 100)) {
            printer.setCurrentX(CaptionX);
            printer.Print(line);
        }
        printer.Print(QString());
    }
}
