#pragma once

#include "barcodes/BarcodesWindow.h"
#include "pictures/ReaderJob.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QLineEdit>

// BarcodesWindow opened for a test, with the two ways a user fills it; pictures are read by the
// reader this build made.
struct BarcodesFixture : GuiTest {
    BarcodesFixture() { pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER)); }
    BarcodesWindow& form = open<BarcodesWindow>();

    // Waits while the window reads a picture; false when it still reads after a minute.
    [[nodiscard]] bool waitForPicture() {
        return QTest::qWaitFor([this] { return !form.isReadingPicture(); }, 60'000);
    }

    // Decoding page: type, code, mark, then the "Расшифровать" button.
    void decode(const QString& type, const QString& code, bool mark = false) {
        gui::choose(combo("Combo1"), type);
        gui::choose(combo("Combo2"), mark ? QStringLiteral(">") : QStringLiteral(" "));
        gui::typeInto(edit("Text1"), code);
        gui::click(button("Command1"));
    }

    // Generation page: range, prefix, maker, product, then "Генерировать".
    void generate(const QString& range, const QString& prefix, const QString& maker,
                  const QString& product) {
        gui::click(button("TabButton(1)"));
        gui::choose(combo("Combo3"), range);
        gui::choose(combo("Combo4"), prefix);
        gui::typeInto(edit("Text4"), maker);
        gui::typeInto(edit("Text5"), product);
        gui::click(button("Command2"));
    }
};
