#include "PictogramsFixture.h"
#include "pictograms/Catalogue.h"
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

void print(const PictogramsFixture& f, Printed& out) {
    out.surface.setFontName(QStringLiteral("Tahoma")); // the header's font
    out.surface.setFontSize(14);
    out.surface.setCurrentY(Top);
    f.form.ToPrinter(out.surface);
    out.texts = out.surface.texts();
    for (const PrintOp& op : out.surface.ops)
        if (op.kind == PrintOp::Picture)
            out.pictures.push_back(op);
    out.lineHeight = out.surface.TextHeight();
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
        PictogramsFixture f;
        Printed p;
        print(f, p);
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

    // Every line but the last ends at a blank within 90 characters; the last holds up to 100.
    void descriptionLines_data() {
        QTest::addColumn<int>("row");
        for (int r = 1; r <= pictograms::RowCount; ++r)
            QTest::addRow("%d", r) << r;
    }
    void descriptionLines() {
        QFETCH(int, row);
        PictogramsFixture f;
        f.choose(row);
        Printed p;
        print(f, p);
        QStringList printed;
        for (size_t i = 5; i < p.texts.size(); ++i)
            printed.append(p.texts[i].text);
        QCOMPARE(printed.join(QString()),
                 pictograms::AntiCrLf(pictograms::Baza().at(row - 1).description));
        for (qsizetype i = 0; i + 1 < printed.size(); ++i) {
            QVERIFY(printed[i].size() <= 90);
            QVERIFY(printed[i].endsWith(QLatin1Char(' ')));
        }
        if (!printed.isEmpty())
            QVERIFY(printed.last().size() <= 100);
    }

    void emptyDescriptionEndsWithOneEmptyLine() {
        PictogramsFixture f;
        f.choose(3);
        Printed p;
        print(f, p);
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
        PictogramsFixture f;
        const QString word(150, QLatin1Char('x'));
        f.description()->setPlainText(word + QStringLiteral(" конец"));
        Printed p;
        print(f, p);
        QCOMPARE(lines(p).mid(5), (QStringList{QStringLiteral("9 300 ") + QString(90, u'x'),
                                               QStringLiteral("10 300 ") + QString(60, u'x') +
                                                   QStringLiteral(" конец")}));
    }

    // What is shown is what is printed: paragraphs become a blank and a tab.
    void shownParagraphsJoinWithBlankAndTab() {
        PictogramsFixture f;
        f.description()->setPlainText(QStringLiteral("первый\nвторой\nтретий"));
        Printed p;
        print(f, p);
        QCOMPARE(p.texts.back().text, QStringLiteral("первый \tвторой \tтретий"));
    }
};

QTEST_MAIN(TestPictogramsPrintout)
#include "test_pictograms_printout.moc"
