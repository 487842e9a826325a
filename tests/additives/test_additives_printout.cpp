#include "AdditivesFixture.h"
#include "additives/AdditivePrintout.h"
#include "additives/Categories.h"
#include "core/TextWrap.h"
#include "printing/PrintInfo.h"
#include "support/RecordingSurface.h"

#include <algorithm>

using printing::PrintOp;
using printing::RecordingSurface;

namespace {

constexpr OleColor Black = rgbValue(0, 0, 0);
constexpr OleColor Red = rgbValue(255, 0, 0);

std::vector<PrintOp> printDecoded(const QString& code) {
    AdditivesFixture f;
    f.typeAndClick(code);
    RecordingSurface surface;
    f.form.ToPrinter(surface);
    return surface.texts();
}

// Index of the first text op with this text, or -1.
int find(const std::vector<PrintOp>& ops, const QString& text) {
    for (size_t i = 0; i < ops.size(); ++i)
        if (ops[i].text == text)
            return int(i);
    return -1;
}

double lineHeight() {
    RecordingSurface surface;
    surface.setFontName(QStringLiteral("Times New Roman"));
    surface.setFontSize(12);
    return surface.TextHeight();
}

} // namespace

class TestAdditivesPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstLineOfE121() {
        const std::vector<PrintOp> ops = printDecoded(QStringLiteral("E121"));
        QVERIFY(ops.size() >= 3);
        QCOMPARE(ops[0].text, QStringLiteral("Пищевая добавка:"));
        QCOMPARE(ops[0].x, 300.0);
        QCOMPARE(ops[1].text, QStringLiteral("E121"));
        QCOMPARE(ops[1].x, 2600.0);
        // A blank parts the code from the warning.
        QCOMPARE(ops[2].text, QStringLiteral(" Запрещен или не разрешен в России / Украине"));
        RecordingSurface measure;
        measure.setFontName(QStringLiteral("Times New Roman"));
        measure.setFontSize(12);
        QCOMPARE(ops[2].x, 2600.0 + measure.TextWidth(QStringLiteral("E121")));
        QCOMPARE(ops[1].y, ops[0].y);
        QCOMPARE(ops[2].y, ops[0].y);
        QCOMPARE(ops[0].color, Black);
        QCOMPARE(ops[1].color, Black);
        QCOMPARE(ops[2].color, Red);
        for (const PrintOp& op : ops) {
            QCOMPARE(op.fontName, QStringLiteral("Times New Roman"));
            QCOMPARE(op.fontSize, 12.0);
            QVERIFY(!op.bold);
        }
        // An empty line follows the warning.
        QCOMPARE(ops[3].text, QStringLiteral("Группа:"));
        QCOMPARE(ops[3].y, ops[0].y + 2 * lineHeight());
        QCOMPARE(ops[3].color, Black);
    }

    void wholeResultOfE160() {
        const std::vector<PrintOp> ops = printDecoded(QStringLiteral("E160"));
        QStringList texts;
        for (const PrintOp& op : ops)
            texts.append(op.text);
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Пищевая добавка:"), QStringLiteral("E160"),
                              QStringLiteral("Группа:"), QStringLiteral("Пищевые красители"),
                              QStringLiteral("Назначение:"),
                              QStringLiteral("Усиливают или восстанавливают цвет продукта."),
                              QStringLiteral("Действие:"), QStringLiteral("Нет сведений"),
                              QStringLiteral("Опасность:"), QStringLiteral("Безопасен"),
                              QStringLiteral("Подвиды:"), QStringLiteral("E160b, E160d, E160f")}));
        const double h = lineHeight();
        const double top = ops[0].y;
        // Every row is followed by an empty line; values stand at 2600 on their caption's line.
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(ops[2 * row].x, 300.0);
            QCOMPARE(ops[2 * row].y, top + 2 * row * h);
            QCOMPARE(ops[2 * row + 1].x, 2600.0);
            QCOMPARE(ops[2 * row + 1].y, top + 2 * row * h);
        }
        QCOMPARE(ops[9].color, rgbValue(0, 0, 192));
        QCOMPARE(ops[10].color, Black);
    }

    void dangerInDarkRedOtherwise() {
        const std::vector<PrintOp> ops = printDecoded(QStringLiteral("E102"));
        QCOMPARE(ops[1].text, QStringLiteral("E102"));
        QCOMPARE(ops[2].text, QStringLiteral("Группа:"));
        const int danger = find(ops, QStringLiteral("Опасен, Является аллергеном"));
        QVERIFY(danger > 0);
        QCOMPARE(ops[danger].color, rgbValue(192, 0, 0));
    }

    void longGroupOnTwoLines() {
        const std::vector<PrintOp> ops = printDecoded(QStringLiteral("E1000"));
        const int first = find(ops, QStringLiteral("Пеногасители, глазирователи, подсластители, "
                                                   "разрыхлители, регуляторы "));
        QVERIFY(first > 0);
        QCOMPARE(ops[first - 1].text, QStringLiteral("Группа:"));
        QVERIFY(ops[first].text.size() <= 70);
        QCOMPARE(ops[first].x, 2600.0);
        QCOMPARE(ops[first + 1].text, QStringLiteral("кислотности и др."));
        QCOMPARE(ops[first + 1].x, 2600.0);
        QCOMPARE(ops[first + 1].y, ops[first].y + lineHeight());
        QCOMPARE(ops[first + 2].text, QStringLiteral("Назначение:"));
        QCOMPARE(ops[first + 2].y, ops[first + 1].y + lineHeight());
    }

    void categoriesWhenTheSecondTabIsShown() {
        AdditivesFixture f;
        f.typeAndClick(QStringLiteral("E121"));
        f.pressTab(1);
        RecordingSurface surface;
        f.form.ToPrinter(surface);
        const std::vector<PrintOp> ops = surface.texts();

        QCOMPARE(ops[0].text, QStringLiteral("Аллергенны"));
        QVERIFY(ops[0].bold);
        QCOMPARE(ops[0].x, 300.0);

        // Names in list order, each followed by its text in lines of at most 100 characters.
        QStringList names;
        QString text;
        std::vector<QString> texts;
        for (const PrintOp& op : ops) {
            QCOMPARE(op.x, 300.0);
            QCOMPARE(op.color, Black);
            QCOMPARE(op.fontName, QStringLiteral("Times New Roman"));
            QCOMPARE(op.fontSize, 12.0);
            if (op.bold) {
                if (!names.isEmpty())
                    texts.push_back(text);
                names.append(op.text);
                text.clear();
            } else {
                QVERIFY2(op.text.size() <= 100, qPrintable(op.text));
                text += op.text;
            }
        }
        texts.push_back(text);
        QCOMPARE(names.size(), 27);
        QCOMPARE(names.first(), QStringLiteral("Аллергенны"));
        QCOMPARE(names.last(), QStringLiteral("Эмульгаторы"));
        for (int i = 0; i < names.size(); ++i) {
            const QModelIndex item = f.listRow(i);
            QCOMPARE(names[i], item.data().toString());
            QCOMPARE(texts[size_t(i)], additives::categoryText(item.data(Qt::UserRole).toInt()));
        }

        // The allergen list: 44 codes cut after the blank that follows a comma.
        QCOMPARE(ops[1].text.size(), 96);
        QVERIFY(ops[1].text.endsWith(QStringLiteral(", ")));
        QVERIFY(ops[2].text.endsWith(QStringLiteral(", ")));
        QCOMPARE(ops[1].y, ops[0].y + lineHeight());

        const int misc = find(ops, QStringLiteral("Разное"));
        QVERIFY(misc >= 0);
        QCOMPARE(ops[misc + 2].text, QStringLiteral("выше..."));
        QVERIFY(ops[misc + 3].bold);
        // An empty line after each category.
        QCOMPARE(ops[misc + 3].y, ops[misc + 2].y + 2 * lineHeight());
    }

    // The 27 categories go on to further pages: nothing below a page's printable area, nothing
    // lost, no name alone at the foot of a page.
    void categoriesGoOnToNextPages() {
        AdditivesFixture f;
        f.typeAndClick(QStringLiteral("E121"));
        f.pressTab(1);
        RecordingSurface surface;
        printing::PrintPageFrame(surface, QImage(260, 36, QImage::Format_RGB32), &f.form);
        const double line = lineHeight();
        int pages = 1;
        QStringList names;
        const PrintOp* last = nullptr;
        for (const PrintOp& op : surface.ops) {
            if (op.kind == PrintOp::NewPage) {
                ++pages;
                QVERIFY2(!last || !last->bold, qPrintable(last ? last->text : QString()));
                last = nullptr;
                continue;
            }
            if (op.kind != PrintOp::Text)
                continue;
            QVERIFY2(op.y + line <= surface.printableHeight,
                     qPrintable(QStringLiteral("%1 on page %2").arg(op.text).arg(pages)));
            if (op.bold && op.fontName == QStringLiteral("Times New Roman"))
                names.append(op.text);
            if (!op.text.isEmpty())
                last = &op;
        }
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QCOMPARE(names.size(), 27);
        QCOMPARE(names.last(), QStringLiteral("Эмульгаторы"));
        QCOMPARE(surface.ops.back().kind, PrintOp::EndDoc);
    }

    // Below the page header, then the document ends.
    void printsInsideThePageFrame() {
        AdditivesFixture f;
        f.typeAndClick(QStringLiteral("E121"));
        RecordingSurface surface;
        printing::PrintPageFrame(surface, QImage(), &f.form);
        const int caption = find(surface.texts(), QStringLiteral("Пищевая добавка:"));
        QVERIFY(caption >= 0);
        QVERIFY(surface.texts()[size_t(caption)].y > 300);
        QCOMPARE(surface.ops.back().kind, PrintOp::EndDoc);
    }

    // The printout is a function of the result alone: the same ops as the window's.
    void lookupPrintedFromTheResultAlone_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("restricted") << QStringLiteral("E121");
        QTest::newRow("safe") << QStringLiteral("E160");
        QTest::newRow("long group") << QStringLiteral("E1000");
    }
    void lookupPrintedFromTheResultAlone() {
        QFETCH(QString, code);
        RecordingSurface alone;
        additives::PrintLookup(alone, additives::Lookup(code));
        const std::vector<PrintOp> window = printDecoded(code);
        const std::vector<PrintOp> ops = alone.texts();
        QCOMPARE(ops.size(), window.size());
        for (size_t i = 0; i < ops.size(); ++i) {
            QCOMPARE(ops[i].text, window[i].text);
            QCOMPARE(ops[i].x, window[i].x);
            QCOMPARE(ops[i].y, window[i].y);
            QCOMPARE(ops[i].color, window[i].color);
            QCOMPARE(ops[i].bold, window[i].bold);
        }
    }

    void lookupPrintedFromAMadeUpResult() {
        additives::LookupResult result;
        result.texts = {QStringLiteral("E1"),        QStringLiteral("Группа"),
                        QStringLiteral("Цель"),      QStringLiteral("Действие"),
                        QStringLiteral("Безопасен"), QStringLiteral("Нет")};
        result.safe = true;
        RecordingSurface surface;
        additives::PrintLookup(surface, result);
        const std::vector<PrintOp> ops = surface.texts();
        // No warning after the code of a result that is not restricted.
        QCOMPARE(ops[1].text, QStringLiteral("E1"));
        QCOMPARE(ops[2].text, QStringLiteral("Группа:"));
        QCOMPARE(ops[2].y, ops[1].y + 2 * lineHeight());
        const int danger = find(ops, QStringLiteral("Безопасен"));
        QCOMPARE(ops[danger].color, rgbValue(0, 0, 192));
        QCOMPARE(ops[danger - 1].text, QStringLiteral("Опасность:"));
        QCOMPARE(ops[danger - 1].color, Black);

        result.safe = false;
        result.restricted = true;
        RecordingSurface restricted;
        additives::PrintLookup(restricted, result);
        const std::vector<PrintOp> withWarning = restricted.texts();
        QCOMPARE(withWarning[2].text, u' ' + additives::RestrictedWarning);
        QCOMPARE(withWarning[2].color, Red);
        QCOMPARE(withWarning[2].y, withWarning[1].y);
        const int restrictedDanger = find(withWarning, QStringLiteral("Безопасен"));
        QCOMPARE(withWarning[size_t(restrictedDanger)].color, rgbValue(192, 0, 0));
    }

    void categoriesPrintedInTheOrderGiven() {
        const auto byNumber = [](int number) {
            return *std::find_if(
                additives::Categories.begin(), additives::Categories.end(),
                [number](const additives::Category& c) { return c.number == number; });
        };
        const std::array<additives::Category, 2> chosen{byNumber(16), byNumber(100)};
        RecordingSurface surface;
        additives::PrintCategories(surface, chosen);
        const std::vector<PrintOp> ops = surface.texts();
        QCOMPARE(ops[0].text, QStringLiteral("Запрещены"));
        QVERIFY(ops[0].bold);
        QCOMPARE(ops[1].text, QStringLiteral("E121, E123, E181, E201, E203, E230, E236, E240, "
                                             "E264, E328"));
        QVERIFY(!ops[1].bold);
        // An empty line after each category.
        QCOMPARE(ops[2].text, QStringLiteral("Пищевые красители"));
        QVERIFY(ops[2].bold);
        QCOMPARE(ops[2].y, ops[1].y + 2 * lineHeight());
        QCOMPARE(ops[3].text, additives::categoryText(100));
        QCOMPARE(ops.size(), size_t(4));
    }

    void printingChangesNothingOnScreen() {
        AdditivesFixture f;
        f.typeAndClick(QStringLiteral("E121"));
        RecordingSurface surface;
        f.form.ToPrinter(surface);
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E121"));
        QVERIFY(f.child<QLabel>("Label4")->isVisible());
        QVERIFY(f.child<QWidget>("Picture1(0)")->isVisible());
    }

    void cutLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("short") << QStringLiteral("a b") << 100 << QStringList{"a b"};
        QTest::newRow("empty") << QString() << 100 << QStringList{QString()};
        QTest::newRow("exactly the width")
            << QString(100, u'x') << 100 << QStringList{QString(100, u'x')};
        QTest::newRow("misc text")
            << additives::categoryText(1) << 100
            << QStringList{QStringLiteral("Пеногасители, глазирователи, подсластители, "
                                          "разрыхлители, регуляторы кислотности и др.: От E900 "
                                          "и "),
                           QStringLiteral("выше...")};
        // No blank within the width: cut hard there instead of looping for ever.
        QTest::newRow("no blank") << QString(250, u'x') << 100
                                  << QStringList{QString(100, u'x'), QString(100, u'x'),
                                                 QString(50, u'x')};
        QTest::newRow("blank only after the width")
            << QString(120, u'x') + QStringLiteral(" y") << 100
            << QStringList{QString(100, u'x'), QString(20, u'x') + QStringLiteral(" y")};
        QTest::newRow("blank at the width")
            << QString(99, u'x') + QStringLiteral(" yy") << 100
            << QStringList{QString(99, u'x') + u' ', QStringLiteral("yy")};
    }
    void cutLines() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(core::cutLines(text, short(width), short(width)), lines);
    }

    void groupCutWithoutBlankIsHard() {
        const auto [first, second] = core::cutAt(QString(86, u'x'), 70);
        QCOMPARE(first, QString(70, u'x'));
        QCOMPARE(second, QString(16, u'x'));
    }
};

QTEST_MAIN(TestAdditivesPrintout)
#include "test_additives_printout.moc"
