// The third page of the additive section: an ingredient list typed, pasted or read from a
// photo of the label, and its additives listed.
#include "AdditivesFixture.h"
#include "LabelPictures.h"
#include "controls/TabStrip.h"
#include "pictures/ReaderJob.h"
#include "printing/PrintInfo.h"
#include "support/PictureInput.h"
#include "support/RecordingSurface.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

namespace {

const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);

struct IngredientsPageFixture : AdditivesFixture {
    IngredientsPageFixture() { gui::click(child<XPButton>("TabButton(2)")); }

    QPlainTextEdit* field() const { return child<QPlainTextEdit>("TextSostav"); }
    QTreeView* table() const { return child<QTreeView>("ListSostav"); }
    QAbstractItemModel* rowsModel() const { return table()->model(); }
    QModelIndex cell(int row, int column) const { return rowsModel()->index(row, column); }
    QBrush foreground(int row, int column) const {
        return cell(row, column).data(Qt::ForegroundRole).value<QBrush>();
    }
    bool bold(int row, int column) const {
        return cell(row, column).data(Qt::FontRole).value<QFont>().bold();
    }
    QString summary() const { return text("LabelSostav"); }

    // The rows as "code|name|function|danger".
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < rowsModel()->rowCount(); ++i) {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row << cell(i, c).data().toString();
            out << row.join(u'|');
        }
        return out;
    }
    QStringList codes() const {
        QStringList out;
        for (int i = 0; i < rowsModel()->rowCount(); ++i)
            out << cell(i, 0).data().toString();
        return out;
    }

    // Waits for the reading of a photo to end.
    bool waitForPicture() const {
        return QTest::qWaitFor([this] { return !form.isReadingPicture(); }, 60'000);
    }
};

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

const QStringList LabelCodes{"E330", "E211", "E202", "E120", "E951", "E440"};

} // namespace

using namespace pictureinput;

class TestAdditivesIngredientsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase() { pictures::SetReaderProgram(QString()); }

    void designState() {
        IngredientsPageFixture f;
        QCOMPARE(f.child<XPButton>("TabButton(2)")->caption(), QStringLiteral("Разбор состава"));
        QCOMPARE(f.child<XPButton>("TabButton(2)")->size(),
                 f.child<XPButton>("TabButton(1)")->size());
        QVERIFY(f.child<QWidget>("Picture1(2)")->isVisible());
        QVERIFY(!f.child<QWidget>("Picture1(0)")->isVisible());
        QCOMPARE(f.field()->placeholderText(),
                 QStringLiteral("Вставьте или введите состав продукта, перетащите фото этикетки "
                                "или нажмите Ctrl+V"));
        QCOMPARE(f.field()->toPlainText(), QString());
        const auto header = [&f](int c) {
            return f.rowsModel()->headerData(c, Qt::Horizontal).toString();
        };
        QCOMPARE((QStringList{header(0), header(1), header(2), header(3)}),
                 (QStringList{"Код", "Название", "Назначение", "Опасность"}));
        QCOMPARE(f.summary(), QStringLiteral("Найдено добавок: 0"));
        QVERIFY(!f.form.isReadingPicture());
    }

    void typingUpdatesTheList() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("Состав: вода, лимонная кислота"));
        QCOMPARE(f.rows(), QStringList{"E330|Лимонная кислота|Регулятор кислотности, "
                                       "антиокислитель, комплексообразователь|Безопасен"});
        QCOMPARE(f.summary(), QStringLiteral("Найдено добавок: 1"));
        gui::typeText(f.field(), QStringLiteral(", Е-211, E330, краситель E121"));
        QCOMPARE(f.codes(), (QStringList{"E330", "E211", "E121"}));
        QCOMPARE(f.summary(), QStringLiteral("Найдено добавок: 3, запрещённых: 1, опасных: 2"));
        // Taking the text away takes the rows.
        f.field()->selectAll();
        QTest::keyClick(f.field(), Qt::Key_Delete);
        QCOMPARE(f.rows(), QStringList());
        QCOMPARE(f.summary(), QStringLiteral("Найдено добавок: 0"));
    }

    // The additive's own name and its function from the list; a name and its code once.
    void namesAndFunctions() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("Вода, краситель сахарный колер IV (E150d), "
                                                "загуститель Е1422, подсластитель сукралоза"));
        QCOMPARE(f.rows(),
                 (QStringList{"E150d|Сахарный колер IV, полученный по аммиачно-сульфитной "
                              "технологии|Краситель|Нет сведений",
                              "E1422|Ацетилированный дикрахмаладипат|Загуститель, "
                              "стабилизатор|Нет сведений",
                              "E955|Сукралоза|Подсластитель|Нет сведений"}));
        QCOMPARE(f.summary(), QStringLiteral("Найдено добавок: 3"));
    }

    // Banned: not permitted in the EAEU today, as the decoding page's warning line says.
    void bannedAsTheFirstPageSays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("bold");
        QTest::newRow("E476 permitted today") << "эмульгатор E476"
                                              << "Найдено добавок: 1" << false;
        QTest::newRow("E282 permitted today")
            << "консервант E282"
            << "Найдено добавок: 1, запрещённых: 0, опасных: 1" << false;
        QTest::newRow("E201 not since 2024")
            << "сорбат натрия"
            << "Найдено добавок: 1, запрещённых: 1, опасных: 1" << true;
        QTest::newRow("E103 restricted, no source says") << "E103"
                                                         << "Найдено добавок: 1, запрещённых: 1, "
                                                            "опасных: 1"
                                                         << true;
    }
    void bannedAsTheFirstPageSays() {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QFETCH(bool, bold);
        IngredientsPageFixture f;
        gui::typeText(f.field(), text);
        QCOMPARE(f.summary(), summary);
        QCOMPARE(f.bold(0, 0), bold);
        f.table()->setFocus();
        f.table()->setCurrentIndex(f.cell(0, 0));
        QTest::keyClick(f.table(), Qt::Key_Return);
        QVERIFY(f.child<QWidget>("Picture1(0)")->isVisible());
        QCOMPARE(f.child<QLabel>("Label4")->isVisible(), bold);
    }

    // Every cell says its whole text on hover; a widened column scrolls the others into reach.
    void cellsShowTheirWholeText() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("E1422, глицерин, E476"));
        for (int row = 0; row < f.rowsModel()->rowCount(); ++row)
            for (int column = 0; column < 4; ++column) {
                const QModelIndex cell = f.cell(row, column);
                QVERIFY2(cell.data(Qt::ToolTipRole).toString().startsWith(cell.data().toString()),
                         qPrintable(cell.data().toString()));
            }
        QCOMPARE(f.cell(0, 2).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Загуститель, стабилизатор"));
        QVERIFY(f.table()->horizontalScrollBar()->maximum() == 0);
        f.table()->header()->resizeSection(1, f.table()->viewport()->width());
        QTRY_VERIFY(f.table()->horizontalScrollBar()->maximum() > 0);
        f.table()->horizontalScrollBar()->setValue(f.table()->horizontalScrollBar()->maximum());
        const int dangerRight =
            f.table()->header()->sectionViewportPosition(3) + f.table()->header()->sectionSize(3);
        QVERIFY(dangerRight <= f.table()->viewport()->width());
    }

    void rowsColouredAsWarnings() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("E330, E211, E121"));
        QCOMPARE(f.foreground(0, 3).color(), DarkBlue);
        QVERIFY(f.foreground(0, 0).style() == Qt::NoBrush);
        for (int row : {1, 2})
            for (int column = 0; column < 4; ++column)
                QCOMPARE(f.foreground(row, column).color(), DarkRed);
        QVERIFY(f.bold(2, 0));
        QVERIFY(!f.bold(1, 0));
    }

    void pastingText() {
        IngredientsPageFixture f;
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Состав: сахар, глутамат натрия,\nаскорбиновая кислота"));
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.codes(), (QStringList{"E621", "E300"}));
        QVERIFY(f.messages.empty());
        QVERIFY(!f.form.isReadingPicture());
    }

    void pastingAMegabyte() {
        IngredientsPageFixture f;
        QString text;
        while (text.size() < 1'000'000)
            text += QStringLiteral("сахар, лимонная кислота, E211, вода,\n");
        QGuiApplication::clipboard()->setText(text);
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.codes(), (QStringList{"E330", "E211"}));
        QCOMPARE(f.summary(), QStringLiteral("Найдено добавок: 2, запрещённых: 0, опасных: 1"));
    }

    void binaryGarbage() {
        IngredientsPageFixture f;
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919) % 256);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(bytes));
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.messages.empty());
        QVERIFY(f.summary().startsWith(QStringLiteral("Найдено добавок: ")));
    }

    void rowDecodesOnTheFirstPage_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double-click") << false;
        QTest::newRow("Enter") << true;
    }
    void rowDecodesOnTheFirstPage() {
        QFETCH(bool, byEnter);
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("лимонная кислота, бензоат натрия"));
        QTreeView* table = f.table();
        const QRect second = table->visualRect(f.cell(1, 0));
        if (byEnter) {
            table->setFocus();
            table->setCurrentIndex(f.cell(1, 0));
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
        }
        QVERIFY(f.child<QWidget>("Picture1(0)")->isVisible());
        QCOMPARE(f.combo()->currentText(), QStringLiteral("E211"));
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E211 (бензоат натрия)"));
        QCOMPARE(f.text("Label3(1)"), QStringLiteral("Консерванты, дезинфектанты"));
        QVERIFY(f.messages.empty());
    }

    void printout() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("Состав: вода, E330, E121"));
        printing::RecordingSurface surface;
        f.form.ToPrinter(surface);
        QStringList lines;
        for (const printing::PrintOp& op : surface.texts())
            lines << op.text;
        QCOMPARE(lines.mid(0, 2), (QStringList{"Состав: вода, E330, E121",
                                               "Найдено добавок: 2, запрещённых: 1, опасных: 1"}));
        const std::vector<printing::PrintOp> ops = surface.texts();
        const auto at = [&](const QString& text) {
            const auto op = std::find_if(
                ops.begin(), ops.end(), [&](const printing::PrintOp& o) { return o.text == text; });
            return op == ops.end() ? printing::PrintOp{} : *op;
        };
        // A cell too wide for its column goes on below, in its column.
        QStringList name;
        for (const printing::PrintOp& op : ops)
            if (op.x == at("Название").x && op.y >= at("E121").y)
                name << op.text;
        QCOMPARE(name.join(u' '), QStringLiteral("Цитрусовый красный 2"));
        QVERIFY(at("Код").bold);
        QCOMPARE(at("Код").y, at("Опасность").y);
        QCOMPARE(at("E121").color, colors::DarkRed);
        QCOMPARE(at("E330").color, colors::Black);
        QCOMPARE(at("E330").fontName, QStringLiteral("Times New Roman"));
        QVERIFY(at("E330").y > at("Код").y);
        QCOMPARE(at("E121").x, at("E330").x);
    }

    void longPrintoutGoesOnToNextPages() {
        // A pasted list of 90 lines naming 90 codes, on pages of 6,000 twips: the text and then
        // the table go on page after page, the table under its header again, nothing below a
        // page's printable area and nothing lost.
        IngredientsPageFixture f;
        QStringList lines;
        QStringList codes;
        for (int number = 100; number < 190; ++number) {
            codes << QStringLiteral("E%1").arg(number);
            lines << QStringLiteral("строка %1: вода, %2").arg(number).arg(codes.back());
        }
        f.field()->setPlainText(lines.join(u'\n'));
        QCOMPARE(f.codes(), codes);
        printing::RecordingSurface surface;
        surface.printableHeight = 6000;
        printing::PrintPageFrame(surface, QImage(260, 36, QImage::Format_RGB32), &f.form);

        surface.setFontName(QStringLiteral("Times New Roman"));
        surface.setFontSize(12);
        surface.setFontBold(true);
        const double lineHeight = surface.TextHeight();
        int page = 1;
        int pagesWithHeader = 0;
        int lastHeaderPage = 0;
        QStringList printedLines;
        QStringList printedCodes;
        bool firstOnPage = true;
        for (const printing::PrintOp& op : surface.ops) {
            if (op.kind == printing::PrintOp::NewPage) {
                ++page;
                firstOnPage = true;
                continue;
            }
            if (op.kind != printing::PrintOp::Text)
                continue;
            QVERIFY2(op.y + lineHeight <= surface.printableHeight,
                     qPrintable(QStringLiteral("%1 on page %2").arg(op.text).arg(page)));
            if (page > 1 && firstOnPage)
                QCOMPARE(op.y, 300.0);
            firstOnPage = false;
            if (op.text.startsWith(QStringLiteral("строка ")))
                printedLines << op.text;
            if (op.text == QStringLiteral("Код")) {
                QVERIFY(op.bold);
                QCOMPARE(op.color, colors::Black);
                QVERIFY(page > lastHeaderPage); // once a page
                lastHeaderPage = page;
                ++pagesWithHeader;
            }
            if (op.text.startsWith(u'E') && op.x == 300) {
                QCOMPARE(page, lastHeaderPage); // under the header of its page
                printedCodes << op.text;
            }
        }
        QCOMPARE(printedLines, lines);
        QCOMPARE(printedCodes, codes);
        QVERIFY2(page >= 6, qPrintable(QString::number(page)));
        QVERIFY(pagesWithHeader >= 3);
        QCOMPARE(surface.ops.back().kind, printing::PrintOp::EndDoc);
    }

    void droppedPhotoIsRead() {
        IngredientsPageFixture f;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(
            writeFile(m_dir, "label.png", labels::encoded(labels::draw({}), "PNG")))});
        QSignalSpy changes(&f.form, &AdditivesWindow::readingPictureChanged);
        QVERIFY(dragAndDrop(f.field()->viewport(), &data));
        QVERIFY(f.form.isReadingPicture());
        QVERIFY(f.field()->isReadOnly());
        QVERIFY(f.waitForPicture());
        QCOMPARE(changes.size(), 2);
        QVERIFY(!f.field()->isReadOnly());
        QVERIFY(f.messages.empty());
        QCOMPARE(f.codes(), LabelCodes);
        QVERIFY2(f.field()->toPlainText().contains(QStringLiteral("лимонная кислота")),
                 qPrintable(f.field()->toPlainText()));
    }

    // The photo's text replaces what was typed as one edit: Ctrl+Z brings the typed list back.
    void photoTextIsUndoable() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("вода, E250"));
        QGuiApplication::clipboard()->setImage(labels::draw({}));
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.waitForPicture());
        QCOMPARE(f.codes(), LabelCodes);
        QTest::keyClick(f.field(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.field()->toPlainText(), QStringLiteral("вода, E250"));
        QCOMPARE(f.codes(), QStringList{"E250"});
        QTest::keyClick(f.field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.codes(), LabelCodes);
    }

    void pastedPhotoIsRead() {
        IngredientsPageFixture f;
        QGuiApplication::clipboard()->setImage(labels::draw({}));
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.waitForPicture());
        QCOMPARE(f.codes(), LabelCodes);
    }

    void photoFromTheContextMenu() {
        IngredientsPageFixture f;
        const QString photo =
            writeFile(m_dir, "menu.jpg", labels::encoded(labels::draw({}), "JPEG", 90));
        QList<filedialog::OpenRequest> dialogs;
        const QStringList entries = openFromMenu(f.field()->viewport(), photo, &dialogs);
        QVERIFY(f.waitForPicture());
        QCOMPARE(entries.last(), QStringLiteral("Открыть фото состава…"));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].title, QStringLiteral("Открыть фото состава"));
        QVERIFY(dialogs[0].filter.contains("*.jpg"));
        QCOMPARE(f.codes(), LabelCodes);
    }

    void pictureWithoutText() {
        IngredientsPageFixture f;
        gui::typeText(f.field(), QStringLiteral("E330"));
        QImage blank(800, 600, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(writeFile(m_dir, "blank.png", labels::encoded(blank, "PNG")))});
        QVERIFY(dragAndDrop(f.field()->viewport(), &data));
        QVERIFY(f.waitForPicture());
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].text, QStringLiteral("На картинке не найден текст."));
        QCOMPARE(f.messages[0].title, QStringLiteral("Результат"));
        // What the user had typed stays.
        QCOMPARE(f.field()->toPlainText(), QStringLiteral("E330"));
        QCOMPARE(f.codes(), QStringList{"E330"});
    }

    void corruptPicture() {
        IngredientsPageFixture f;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(
            writeFile(m_dir, "cut.png", labels::encoded(labels::draw({}), "PNG").left(2000)))});
        // A file whose header says picture; the reader finds the rest missing, and says so.
        QVERIFY(dragAndDrop(f.field()->viewport(), &data));
        QVERIFY(f.waitForPicture());
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(
            f.messages[0].text,
            QStringLiteral("Картинку не удалось прочитать: это не картинка, или файл повреждён."));
    }

    void escapeStopsTheReading() {
        IngredientsPageFixture f;
        QGuiApplication::clipboard()->setImage(labels::draw({}));
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.form.isReadingPicture());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QTest::keyClick(f.field(), Qt::Key_Escape);
        QVERIFY(!f.form.isReadingPicture());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(!f.field()->isReadOnly());
        QTest::qWait(100);
        QVERIFY(f.messages.empty());
        QCOMPARE(f.field()->toPlainText(), QString());
    }

    void closingStopsTheReading() {
        IngredientsPageFixture f;
        QGuiApplication::clipboard()->setImage(labels::draw({}));
        f.field()->setFocus();
        QTest::keyClick(f.field(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(f.form.isReadingPicture());
        f.close();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void otherPagesTakeNoPhoto() {
        IngredientsPageFixture f;
        f.pressTab(0);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(
            writeFile(m_dir, "other.png", labels::encoded(labels::draw({}), "PNG")))});
        QVERIFY(!dragAndDrop(&f.form, &data));
        QVERIFY(!f.form.isReadingPicture());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestAdditivesIngredientsPage)
#include "test_additives_ingredientspage.moc"
