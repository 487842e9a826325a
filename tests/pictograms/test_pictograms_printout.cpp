#include "PictogramsFixture.h"
#include "pictograms/Catalogue.h"
#include "pictograms/PictogramPrintout.h"
#include "support/RecordingSurface.h"

using printing::PrintOp;
using printing::RecordingSurface;

namespace {

constexpr double Top = 1000; // where the page header left off
const QString Quality = QStringLiteral("Знаки соответствия качества и стандартов");

struct Printed {
    RecordingSurface surface;
    std::vector<PrintOp> texts;
    std::vector<PrintOp> pictures;
    double lineHeight = 0;
};

// The page header's font and position, then the printout.
template <class PrintTo> void print(Printed& out, PrintTo printTo) {
    out.surface.setFontName(QStringLiteral("Tahoma"));
    out.surface.setFontSize(14);
    out.surface.setCurrentY(Top);
    printTo(out.surface);
    out.texts = out.surface.texts();
    for (const PrintOp& op : out.surface.ops)
        if (op.kind == PrintOp::Picture)
            out.pictures.push_back(op);
    out.lineHeight = out.surface.TextHeight();
}

// What the window prints for the row it shows.
void print(const PictogramsFixture& f, Printed& out) {
    print(out, [&](printing::PrintSurface& s) { f.form.ToPrinter(s); });
}

// A pictogram printed from its value, without a window.
void print(int row, const pictograms::Pictogram& pictogram, Printed& out) {
    print(out, [&](printing::PrintSurface& s) { pictograms::PrintPictogram(s, row, pictogram); });
}
void print(int row, Printed& out) {
    print(row, pictograms::catalogue().at(row - 1), out);
}

// Operations compared whole: kind, place, size, text, font, colour and picture.
bool same(const PrintOp& a, const PrintOp& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.text == b.text && a.fontName == b.fontName &&
           a.fontSize == b.fontSize && a.bold == b.bold && a.color == b.color &&
           a.picture == b.picture;
}

// The texts printed, each with its x and its line counted from the first.
QStringList lines(const Printed& p) {
    QStringList out;
    for (const PrintOp& op : p.texts)
        out.append(QStringLiteral("%1 %2 %3")
                       .arg(qRound((op.y - Top) / p.lineHeight))
                       .arg(op.x)
                       .arg(op.text));
    return out;
}

} // namespace

class TestPictogramsPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowOne() {
        Printed p;
        print(1, p);
        QCOMPARE(lines(p),
                 (QStringList{
                     QStringLiteral("0 300 Пиктограмма:"),
                     QStringLiteral("5 300 Название:"),
                     QStringLiteral("5 3600 Знак Качества СССР"),
                     QStringLiteral("7 300 Группа:"),
                     QStringLiteral("7 3600 ") + Quality,
                     QStringLiteral("9 300 Государственный знак качества проставлялся в советские "
                                    "времена на продукцию отечественных "),
                     QStringLiteral("10 300 производителей, прошедшую соответствующую аттестацию. "
                                    "\tПраво применения знака, а также "),
                     QStringLiteral("11 300 правила его построения и нанесения определялись "
                                    "ГОСТом 1.9-67 от 7 апреля 1967 года."),
                 }));
        for (const PrintOp& op : p.texts) {
            QCOMPARE(op.fontName, QStringLiteral("Times New Roman"));
            QCOMPARE(op.fontSize, 12.0);
            QVERIFY(!op.bold);
            QCOMPARE(op.color, rgbValue(0, 0, 0));
        }
        // The picture on the caption's line, 1000 twips square, drawn for a 600 dpi printer.
        QCOMPARE(p.pictures.size(), size_t(1));
        const PrintOp& picture = p.pictures.front();
        QCOMPARE(picture.x, 3600.0);
        QCOMPARE(picture.y, Top);
        QCOMPARE(picture.width, 1000.0);
        QCOMPARE(picture.height, 1000.0);
        QCOMPARE(picture.picture.size(), QSize(417, 417));
        QCOMPARE(picture.picture, svgImage(pictograms::PicturePath(1), {417, 417}));
        // Below the picture, five lines of the content font.
        QVERIFY(5 * p.lineHeight >= 1000);
        QCOMPARE(p.surface.CurrentY(), Top + 12 * p.lineHeight);
    }

    // A new mark prints as the old ones do: its own drawing beside the caption, its title and
    // group, then its three paragraphs on lines of at most 90 characters.
    void newMarkPrints() {
        const int eac = 20;
        Printed p;
        print(eac, p);
        const QStringList printed = lines(p);
        QCOMPARE(
            printed.mid(0, 5),
            (QStringList{QStringLiteral("0 300 Пиктограмма:"), QStringLiteral("5 300 Название:"),
                         QStringLiteral("5 3600 EAC - единый знак обращения продукции на "
                                        "рынке ЕАЭС"),
                         QStringLiteral("7 300 Группа:"), QStringLiteral("7 3600 ") + Quality}));
        QVERIFY2(printed.at(5).startsWith(QStringLiteral(
                     "9 300 Единый знак обращения продукции на рынке Евразийского ")),
                 qPrintable(printed.at(5)));
        QVERIFY(p.texts.back().text.endsWith(QStringLiteral(" ставят.")));
        QCOMPARE(p.pictures.size(), size_t(1));
        QCOMPARE(p.pictures.front().picture,
                 svgImage(QStringLiteral(":/pictograms/eac.svg"), {417, 417}));
    }

    // Every line but the last ends at a blank within 90 characters; the last holds up to 100.
    void descriptionLines_data() {
        QTest::addColumn<int>("row");
        for (int r = 1; r <= pictograms::RowCount; ++r)
            QTest::addRow("%d", r) << r;
    }
    void descriptionLines() {
        QFETCH(int, row);
        Printed p;
        print(row, p);
        QStringList printed;
        for (size_t i = 5; i < p.texts.size(); ++i)
            printed.append(p.texts[i].text);
        QCOMPARE(printed.join(QString()),
                 pictograms::asOneLine(pictograms::catalogue().at(row - 1).description));
        for (qsizetype i = 0; i + 1 < printed.size(); ++i) {
            QVERIFY(printed[i].size() <= 90);
            QVERIFY(printed[i].endsWith(QLatin1Char(' ')));
        }
        if (!printed.isEmpty())
            QVERIFY(printed.last().size() <= 100);
    }

    // Every row of the catalogue is described; a pictogram without a description still prints
    // its rows and one empty line.
    void emptyDescriptionEndsWithOneEmptyLine() {
        Printed p;
        print(3, {pictograms::catalogue().at(2).title, QString(), QString()}, p);
        QCOMPARE(
            lines(p),
            (QStringList{QStringLiteral("0 300 Пиктограмма:"), QStringLiteral("5 300 Название:"),
                         QStringLiteral("5 3600 Украинский знак соответствия"),
                         QStringLiteral("7 300 Группа:"), QStringLiteral("7 3600 ") + Quality}));
        QCOMPARE(p.surface.CurrentY(), Top + 10 * p.lineHeight);
        QCOMPARE(p.pictures.size(), size_t(1));
        QCOMPARE(p.pictures.front().picture, svgImage(pictograms::PicturePath(3), {417, 417}));
    }

    // A text longer than 100 with no blank in its first 90 characters is cut hard at 90,
    // so the printout always ends.
    void textWithoutBlankIsCutHard() {
        const QString word(150, QLatin1Char('x'));
        Printed p;
        print(1, {QStringLiteral("Знак"), word + QStringLiteral(" конец"), QString()}, p);
        QCOMPARE(lines(p).mid(5), (QStringList{QStringLiteral("9 300 ") + QString(90, u'x'),
                                               QStringLiteral("10 300 ") + QString(60, u'x') +
                                                   QStringLiteral(" конец")}));
    }

    // Paragraphs become a blank and a tab.
    void paragraphsJoinWithBlankAndTab() {
        Printed p;
        print(1, {QStringLiteral("Знак"), QStringLiteral("первый\r\nвторой\r\nтретий"), QString()},
              p);
        QCOMPARE(p.texts.back().text, QStringLiteral("первый \tвторой \tтретий"));
    }

    // The window prints the row it shows, as its value prints, whatever its controls hold.
    void windowPrintsShownRow_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 1;
        QTest::newRow("seventh") << 7;
        QTest::newRow("last") << pictograms::RowCount;
    }
    void windowPrintsShownRow() {
        QFETCH(int, row);
        PictogramsFixture f;
        f.choose(row);
        QCOMPARE(f.form.shownRow(), row);
        f.description()->setPlainText(QStringLiteral("не из каталога"));
        Printed shown;
        print(f, shown);
        Printed value;
        print(row, value);
        QCOMPARE(shown.surface.ops.size(), value.surface.ops.size());
        for (size_t i = 0; i < value.surface.ops.size(); ++i)
            QVERIFY2(same(shown.surface.ops[i], value.surface.ops[i]),
                     qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(TestPictogramsPrintout)
#include "test_pictograms_printout.moc"
