#include "controls/XPButton.h"
#include "phonecodes/PhoneCodesWindow.h"
#include "support/GuiTest.h"

#include <QAccessible>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

using namespace phonecodes;

namespace {

constexpr int CityRows = 20047;
constexpr int CountryRows = 249;

// What a folder holds: every entry with its size and time of change.
QStringList snapshot(const QString& folder) {
    QStringList out;
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos)
        out << QStringLiteral("%1 %2 %3")
                   .arg(info.fileName())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
    return out;
}

using gui::typeText;

void clearBox(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

QString cell(QTreeView* list, int row, int column) {
    return list->model()->index(row, column).data().toString();
}

// The row selected, or -1.
int selectedRow(QTreeView* list) {
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

bool rowVisible(QTreeView* list, int row) {
    const QRect r = list->visualRect(list->model()->index(row, 1));
    return r.isValid() && list->viewport()->rect().contains(r);
}

// Columns whose header shows a picture.
QList<int> markedColumns(QTreeView* list) {
    QList<int> marked;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        if (!list->model()->headerData(c, Qt::Horizontal, Qt::DecorationRole).isNull())
            marked << c;
    return marked;
}

QStringList columnTexts(QTreeView* list, int column) {
    QStringList texts;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        texts << cell(list, r, column);
    return texts;
}

// The telephone section of one test, with what the shell keeps between its openings.
struct Telephone : GuiTest {
    TelState state;
    PhoneCodesWindow& open() { return GuiTest::open<PhoneCodesWindow>(state); }
};

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void designState();
    void loadFillsCitiesSortedByCity();
    void quickSearch_data();
    void quickSearch();
    void hashChangesNothingOnNames_data();
    void hashChangesNothingOnNames();
    void clearingTheBoxSelectsFirstRow();
    void invalidPatternSelectsFirstRow();
    void codeOptionResortsAsText();
    void headerClickChangesNothing();
    void countriesFillOnce();
    void countrySearch();
    void russianSpeakerFinds_data();
    void russianSpeakerFinds();
    void searchBoxesTakeTwentyCharacters_data();
    void searchBoxesTakeTwentyCharacters();
    void rowsShowInBands();
    void writesNoFile_data();
    void writesNoFile();
    void emptyListsIgnoreSearchAndSort();
    void notFoundIsShown_data();
    void notFoundIsShown();

private:
    // The temporary folder of each test: a file written there would show.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_oldTmp;
};

void TestWindow::init() {
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

void TestWindow::cleanup() {
    qputenv("TMPDIR", m_oldTmp);
    m_tmp.reset();
}

void TestWindow::designState() {
    Telephone tel;
    QCOMPARE(tel.build<PhoneCodesWindow>(tel.state).objectName(), QStringLiteral("FormTEL"));
    QCOMPARE(tel.child<XPButton>("TabButton(0)")->caption(), QStringLiteral("Коды городов мира"));
    QCOMPARE(tel.child<XPButton>("TabButton(1)")->caption(), QStringLiteral("Коды стран мира"));
    QVERIFY(tel.child<XPButton>("TabButton(0)")->isLatched());
    QVERIFY(!tel.child<XPButton>("TabButton(1)")->isLatched());
    QVERIFY(tel.child<QRadioButton>("Option1(0)")->isChecked());
    QCOMPARE(tel.child<QRadioButton>("Option1(2)")->text(), QStringLiteral("По коду города"));
    QVERIFY(tel.child<QRadioButton>("Option2(0)")->isChecked());
    QCOMPARE(tel.child<QRadioButton>("Option2(1)")->text(), QStringLiteral("По коду страны"));
    QVERIFY(!tel.child<QLineEdit>("Text3")->isEnabled());
    // The rule under the tabs passes behind them.
    const QObjectList stack = tel.window()->children();
    QVERIFY(stack.indexOf(tel.child<QWidget>("Line1")) <
            stack.indexOf(tel.child<XPButton>("TabButton(0)")));
    QVERIFY(stack.indexOf(tel.child<QWidget>("Line1")) <
            stack.indexOf(tel.child<XPButton>("TabButton(1)")));

    auto* list = tel.child<QTreeView>("ListView1");
    QVERIFY(list->header()->sectionsClickable()); // push-button style until loading
    QCOMPARE(list->geometry(), QRect(8, 73, 440, 262));
    const QList<int> widths{17, 153, 153, 67};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(list->header()->sectionSize(c), widths[c]);
    const QStringList titles{"", "Город", "Регион", "Код"};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(list->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    auto* countries = tel.child<QTreeView>("ListView2");
    QCOMPARE(countries->header()->sectionSize(1), 267);
    QCOMPARE(countries->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Код"));
}

void TestWindow::loadFillsCitiesSortedByCity() {
    Telephone tel;
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    QCOMPARE(list->model()->rowCount(), CityRows);
    QVERIFY(!list->header()->sectionsClickable());
    QCOMPARE(markedColumns(list), QList<int>{1});
    QVERIFY(snapshot(m_tmp->path()).isEmpty());

    // Sorted by city, case-blind; the row shows the handset and a right-aligned code.
    const QStringList cities = columnTexts(list, 1);
    for (qsizetype i = 1; i < cities.size(); ++i) {
        const QString a = cities[i - 1].toUpper().replace(u'Ё', u'Е');
        const QString b = cities[i].toUpper().replace(u'Ё', u'Е');
        QVERIFY2(a <= b, qPrintable(cities[i - 1] + " > " + cities[i]));
    }
    const QModelIndex first = list->model()->index(0, 0);
    QVERIFY(!first.data(Qt::DecorationRole).isNull());
    QVERIFY(first.data(Qt::DisplayRole).toString().isEmpty());
    QCOMPARE(list->model()->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    // The country table waits for its page.
    QCOMPARE(tel.child<QTreeView>("ListView2")->model()->rowCount(), 0);
}

void TestWindow::quickSearch_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    QTest::newRow("мос") << 0 << "мос" << 1 << "Мосальск";
    QTest::newRow("МОС") << 0 << "МОС" << 1 << "Мосальск";
    QTest::newRow("москв") << 0 << "москв" << 1 << "Москва";
    QTest::newRow("ё typed, е found too") << 0 << "берёзов" << 1 << "Березовка";
    QTest::newRow("е typed, ё found too") << 0 << "березовка (" << 1 << "Берёзовка (Карелия)";
    QTest::newRow("latin") << 0 << "aachen" << 1 << "Aachen";
    QTest::newRow("region") << 1 << "герм" << 2 << "Германия";
    QTest::newRow("code 812") << 2 << "812" << 3 << "812";
    QTest::newRow("# with the code option") << 2 << "#" << 3 << "";
    QTest::newRow("wildcards") << 0 << "м?ск*а" << 1 << "Маскат";
}

// The first row in display order whose column begins with the typed text is selected and
// scrolled into view.
void TestWindow::quickSearch() {
    Telephone tel;
    QFETCH(int, option);
    QFETCH(QString, typed);
    QFETCH(int, column);
    QFETCH(QString, expected);
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    QTest::mouseClick(
        tel.child<QRadioButton>(qPrintable(QStringLiteral("Option1(%1)").arg(option))),
        Qt::LeftButton);
    auto* box = tel.child<QLineEdit>("Text1");
    typeText(box, typed);
    QCOMPARE(box->text(), typed);

    const int row = selectedRow(list);
    QVERIFY(row >= 0);
    QVERIFY(rowVisible(list, row));
    // The found row stands at the top of the view, unless the list ends before a view's
    // worth of rows follows it.
    if (list->verticalScrollBar()->value() < list->verticalScrollBar()->maximum())
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), row);
    // The oracle: a plain scan with the prefix, where the text has no wildcards.
    if (!typed.contains(u'?') && !typed.contains(u'#')) {
        int oracle = -1;
        for (int r = 0; r < list->model()->rowCount() && oracle < 0; ++r)
            if (cell(list, r, column)
                    .toUpper()
                    .replace(u'Ё', u'Е')
                    .startsWith(typed.toUpper().replace(u'Ё', u'Е')))
                oracle = r;
        QCOMPARE(row, oracle);
    }
    if (expected.isEmpty())
        QCOMPARE(row, 0);
    else
        QCOMPARE(cell(list, row, column), expected);
    if (column == 1 && row > 0) // the first row of its name
        QVERIFY(cell(list, row - 1, 1).toUpper() != cell(list, row, 1).toUpper());
}

void TestWindow::hashChangesNothingOnNames_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    // Three place names of the table do begin with a digit.
    QTest::newRow("city") << 0 << "москв"
                          << "10th of Ramadan";
    QTest::newRow("region") << 1 << "герм"
                            << "";
}

// "#" stands for a digit: on names it finds the first one that begins with a digit, and where
// none does the selection stays where it was.
void TestWindow::hashChangesNothingOnNames() {
    Telephone tel;
    QFETCH(int, option);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    auto* box = tel.child<QLineEdit>("Text1");
    QTest::mouseClick(
        tel.child<QRadioButton>(qPrintable(QStringLiteral("Option1(%1)").arg(option))),
        Qt::LeftButton);
    typeText(box, typed);
    const int row = selectedRow(list);
    QVERIFY(row > 0);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "#"); // replaces the whole text at once
    QCOMPARE(box->text(), QStringLiteral("#"));
    if (found.isEmpty()) {
        QCOMPARE(selectedRow(list), row);
    } else {
        QCOMPARE(cell(list, selectedRow(list), 1), found);
        QVERIFY(!cell(list, selectedRow(list) - 1, 1).at(0).isDigit());
    }
}

void TestWindow::clearingTheBoxSelectsFirstRow() {
    Telephone tel;
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    auto* box = tel.child<QLineEdit>("Text1");
    typeText(box, QStringLiteral("москв"));
    QVERIFY(selectedRow(list) > 0);
    list->scrollToBottom();
    clearBox(box);
    QCOMPARE(box->text(), QString());
    QCOMPARE(selectedRow(list), 0);
    QVERIFY(rowVisible(list, 0));
}

void TestWindow::invalidPatternSelectsFirstRow() {
    Telephone tel;
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    auto* box = tel.child<QLineEdit>("Text1");
    typeText(box, QStringLiteral("мос"));
    QVERIFY(selectedRow(list) > 0);
    QTest::keyClicks(box, "[");
    QCOMPARE(selectedRow(list), 0);
    clearBox(box);
    typeText(box, QStringLiteral("мос"));
    QTest::keyClicks(box, "[z-a]");
    QCOMPARE(selectedRow(list), 0);
}

void TestWindow::codeOptionResortsAsText() {
    Telephone tel;
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    typeText(tel.child<QLineEdit>("Text1"), QStringLiteral("москв"));
    const int selected = selectedRow(list);
    const QStringList before = {cell(list, selected, 1), cell(list, selected, 3)};

    QTest::mouseClick(tel.child<QRadioButton>("Option1(2)"), Qt::LeftButton);

    QCOMPARE(markedColumns(list), QList<int>{3});
    const QStringList codes = columnTexts(list, 3);
    for (qsizetype i = 1; i < codes.size(); ++i)
        QVERIFY2(codes[i - 1] <= codes[i], qPrintable(codes[i - 1] + " > " + codes[i]));
    QVERIFY(codes.indexOf("1242") < codes.indexOf("213")); // text, not number
    // The selection follows its row and stays in view.
    const int now = selectedRow(list);
    QCOMPARE((QStringList{cell(list, now, 1), cell(list, now, 3)}), before);
    QVERIFY(rowVisible(list, now));

    QTest::mouseClick(tel.child<QRadioButton>("Option1(1)"), Qt::LeftButton);
    QCOMPARE(markedColumns(list), QList<int>{2});
    QTest::mouseClick(tel.child<QRadioButton>("Option1(0)"), Qt::LeftButton);
    QCOMPARE(markedColumns(list), QList<int>{1});
}

void TestWindow::headerClickChangesNothing() {
    Telephone tel;
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    const QStringList before = columnTexts(list, 1).mid(0, 200);
    QHeaderView* head = list->header();
    for (int column : {3, 2, 0}) {
        const QPoint at(head->sectionViewportPosition(column) + head->sectionSize(column) / 2,
                        head->height() / 2);
        QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(columnTexts(list, 1).mid(0, 200), before);
    QCOMPARE(markedColumns(list), QList<int>{1});
}

void TestWindow::countriesFillOnce() {
    Telephone tel;
    tel.open();
    auto* countries = tel.child<QTreeView>("ListView2");
    auto* tab0 = tel.child<XPButton>("TabButton(0)");
    auto* tab1 = tel.child<XPButton>("TabButton(1)");
    for (int round = 0; round < 3; ++round) {
        QTest::mouseClick(tab1, Qt::LeftButton);
        QVERIFY(tel.child<QWidget>("Picture1(1)")->isVisible());
        QVERIFY(!tel.child<QWidget>("Picture1(0)")->isVisible());
        QVERIFY(tab1->isLatched());
        QVERIFY(!tab0->isLatched());
        QCOMPARE(countries->model()->rowCount(), CountryRows);
        QVERIFY(!countries->header()->sectionsClickable());
        QVERIFY(snapshot(m_tmp->path()).isEmpty());

        QTest::mouseClick(tab0, Qt::LeftButton);
        QVERIFY(tel.child<QWidget>("Picture1(0)")->isVisible());
        QVERIFY(!tel.child<QWidget>("Picture1(1)")->isVisible());
        QVERIFY(tab0->isLatched());
    }
    QCOMPARE(countries->model()->rowCount(), CountryRows);
    QCOMPARE(tel.child<QTreeView>("ListView1")->model()->rowCount(), CityRows);
}

void TestWindow::countrySearch() {
    Telephone tel;
    tel.open();
    QTest::mouseClick(tel.child<XPButton>("TabButton(1)"), Qt::LeftButton);
    auto* list = tel.child<QTreeView>("ListView2");
    auto* box = tel.child<QLineEdit>("Text2");
    QCOMPARE(markedColumns(list), QList<int>{1});
    typeText(box, QStringLiteral("росс"));
    QCOMPARE(cell(list, selectedRow(list), 1), QStringLiteral("Россия"));
    QCOMPARE(cell(list, selectedRow(list), 2), QStringLiteral("7"));

    clearBox(box);
    QTest::mouseClick(tel.child<QRadioButton>("Option2(1)"), Qt::LeftButton);
    QCOMPARE(markedColumns(list), QList<int>{2});
    QTest::keyClicks(box, "7");
    QCOMPARE(cell(list, selectedRow(list), 2), QStringLiteral("7"));
    QTest::keyClicks(box, "9"); // no code begins with 79: the selection stays
    QCOMPARE(cell(list, selectedRow(list), 2), QStringLiteral("7"));
    clearBox(box);
    QTest::keyClicks(box, "12");
    const int row = selectedRow(list);
    QVERIFY(cell(list, row, 2).startsWith(QStringLiteral("12")));
    QVERIFY(!cell(list, row - 1, 2).startsWith(QStringLiteral("12")));
}

void TestWindow::russianSpeakerFinds_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("Киев") << 0 << "Киев"
                          << "Киев (Київ)"
                          << "44";
    QTest::newRow("киев") << 0 << "киев"
                          << "Киев (Київ)"
                          << "44";
    QTest::newRow("Київ is the city") << 0 << "Київ"
                                      << "Киев (Київ)"
                                      << "44";
    QTest::newRow("kyiv") << 0 << "kyiv"
                          << "Киев (Київ)"
                          << "44";
    QTest::newRow("kiev") << 0 << "kiev"
                          << "Киев (Київ)"
                          << "44";
    QTest::newRow("Киевская обл") << 0 << "киевская"
                                  << "Киевская область (Київська область)"
                                  << "45";
    QTest::newRow("Одесса") << 0 << "одесса"
                            << "Одесса (Одеса)"
                            << "48";
    QTest::newRow("Харьков") << 0 << "харьков"
                             << "Харьков (Харків)"
                             << "57";
    QTest::newRow("Харкив, і typed as и") << 0 << "харкив"
                                          << "Харьков (Харків)"
                                          << "57";
    QTest::newRow("Львов") << 0 << "львов"
                           << "Львов (Львів)"
                           << "32";
    QTest::newRow("Днепр") << 0 << "днепр"
                           << "Днепр (Дніпро)"
                           << "56";
    QTest::newRow("Запорожье") << 0 << "запорожье"
                               << "Запорожье (Запоріжжя)"
                               << "61";
    QTest::newRow("Донецк") << 0 << "донецк ("
                            << "Донецк (Донецьк)"
                            << "62";
    QTest::newRow("Париж") << 0 << "париж"
                           << "Париж (Paris)"
                           << "1";
    QTest::newRow("Paris") << 0 << "PARIS"
                           << "Париж (Paris)"
                           << "1";
    QTest::newRow("Лион") << 0 << "лион"
                          << "Лион (Lyon)"
                          << "4";
    QTest::newRow("Ташкент") << 0 << "ташкент"
                             << "Ташкент"
                             << "71";
    QTest::newRow("wildcards over a Russian name") << 0 << "ки?в ("
                                                   << "Киев (Київ)"
                                                   << "44";
    QTest::newRow("США") << 1 << "сша"
                         << "Соединенные Штаты"
                         << "1";
    QTest::newRow("Соединенные Штаты Америки") << 1 << "соединённые штаты а"
                                               << "Соединенные Штаты"
                                               << "1";
    QTest::newRow("Белоруссия") << 1 << "белоруссия"
                                << "Беларусь"
                                << "375";
    QTest::newRow("Молдавия") << 1 << "Молдавия"
                              << "Молдова"
                              << "373";
    QTest::newRow("Корея, the first of both") << 1 << "корея"
                                              << "КНДР"
                                              << "850";
    QTest::newRow("Южная Корея") << 1 << "южная корея"
                                 << "Республика Корея"
                                 << "82";
    QTest::newRow("Англия") << 1 << "англия"
                            << "Великобритания"
                            << "44";
    QTest::newRow("Голландия") << 1 << "голландия"
                               << "Нидерланды"
                               << "31";
}

// The searches a Russian speaker types first select the row they mean, shown with its Russian
// name first.
void TestWindow::russianSpeakerFinds() {
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, code);
    Telephone tel;
    tel.open();
    if (page == 1)
        QTest::mouseClick(tel.child<XPButton>("TabButton(1)"), Qt::LeftButton);
    auto* list = tel.child<QTreeView>(page == 0 ? "ListView1" : "ListView2");
    auto* box = tel.child<QLineEdit>(page == 0 ? "Text1" : "Text2");
    typeText(box, typed);
    const int row = selectedRow(list);
    QVERIFY(row >= 0);
    QVERIFY(rowVisible(list, row));
    QCOMPARE(cell(list, row, 1), name);
    QCOMPARE(cell(list, row, page == 0 ? 3 : 2), code);
}

void TestWindow::searchBoxesTakeTwentyCharacters_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("cities") << "Text1";
    QTest::newRow("countries") << "Text2";
}

void TestWindow::searchBoxesTakeTwentyCharacters() {
    Telephone tel;
    QFETCH(QString, box);
    tel.open();
    QTest::mouseClick(tel.child<XPButton>(box == "Text1" ? "TabButton(0)" : "TabButton(1)"),
                      Qt::LeftButton);
    auto* edit = tel.child<QLineEdit>(qPrintable(box));
    typeText(edit, QStringLiteral("абвгдежзийклмнопрстуфх"));
    QCOMPARE(edit->text(), QStringLiteral("абвгдежзийклмнопрсту"));
}

// Rows of 17 pixels over alternating light bands.
void TestWindow::rowsShowInBands() {
    Telephone tel;
    tel.open();
    auto* list = tel.child<QTreeView>("ListView1");
    QCOMPARE(list->visualRect(list->model()->index(0, 1)).height(), 17);
    list->scrollTo(list->model()->index(1001, 1), QAbstractItemView::PositionAtTop);
    const QImage shot = list->viewport()->grab().toImage();
    const int x = list->viewport()->width() - 30; // right of the code text
    for (int band = 0; band < 4; ++band) {
        const QColor expected = band % 2 == 0 ? QColor(242, 247, 249) : QColor(254, 254, 254);
        QCOMPARE(shot.pixelColor(x, band * 17 + 8), expected);
    }
}

void TestWindow::writesNoFile_data() {
    QTest::addColumn<QString>("tmp");
    QTest::newRow("temporary folder read-only") << "read-only";
    // A path below a regular file stops root too.
    QTest::newRow("temporary folder below a file") << "below-file";
}

// The tables are read where they lie in the program: with the program's folder and the
// temporary folder unwritable, both lists fill, and not one file is written there or in the
// current folder.
void TestWindow::writesNoFile() {
    Telephone tel;
    QFETCH(QString, tmp);
    QString tmpPath = m_tmp->filePath(QStringLiteral("tmp"));
    if (tmp == u"read-only") {
        QVERIFY(QDir().mkdir(tmpPath));
        QVERIFY(QFile::setPermissions(tmpPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        QFile file(tmpPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        tmpPath += QStringLiteral("/tmp");
    }
    qputenv("TMPDIR", QFile::encodeName(tmpPath));
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QFileDevice::Permissions programPermissions = QFile::permissions(programFolder);
    QVERIFY(QFile::setPermissions(programFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadGroup |
                                                     QFileDevice::ExeGroup));
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(programFolder, programPermissions);
        QFile::setPermissions(m_tmp->filePath(QStringLiteral("tmp")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
    });
    const QStringList programBefore = snapshot(programFolder);
    const QStringList currentBefore = snapshot(QDir::currentPath());
    const QStringList tmpBefore = snapshot(m_tmp->path());

    tel.open();
    QTest::mouseClick(tel.child<XPButton>("TabButton(1)"), Qt::LeftButton);
    QCOMPARE(tel.child<QTreeView>("ListView1")->model()->rowCount(), CityRows);
    QCOMPARE(tel.child<QTreeView>("ListView2")->model()->rowCount(), CountryRows);
    tel.close(); // as the main window leaves the section

    QCOMPARE(snapshot(programFolder), programBefore);
    QCOMPARE(snapshot(QDir::currentPath()), currentBefore);
    QCOMPARE(snapshot(m_tmp->path()), tmpBefore);
    if (tmp == u"read-only")
        QVERIFY(snapshot(tmpPath).isEmpty());
}

void TestWindow::emptyListsIgnoreSearchAndSort() {
    Telephone tel;
    tel.build<PhoneCodesWindow>(tel.state); // not loaded
    tel.show();
    auto* cities = tel.child<QTreeView>("ListView1");
    typeText(tel.child<QLineEdit>("Text1"), QStringLiteral("мос"));
    QTest::keyClicks(tel.child<QLineEdit>("Text1"), "[");
    QTest::mouseClick(tel.child<QRadioButton>("Option1(2)"), Qt::LeftButton);
    QCOMPARE(cities->model()->rowCount(), 0);
    QVERIFY(cities->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(markedColumns(cities), QList<int>{1});
    QVERIFY(tel.messages.empty());
}

void TestWindow::notFoundIsShown_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("present");
    QTest::newRow("cities") << "Text1"
                            << "щщщ"
                            << "мос";
    QTest::newRow("countries") << "Text2"
                               << "Ьъ"
                               << "рос";
}

// Nothing matches: the box's text turns dark red, as the program's warnings do, and assistive
// tools hear "Не найдено"; a match or an empty box takes both back.
void TestWindow::notFoundIsShown() {
    QFETCH(QString, box);
    QFETCH(QString, missing);
    QFETCH(QString, present);
    Telephone tel;
    tel.open();
    if (box == "Text2")
        QTest::mouseClick(tel.child<XPButton>("TabButton(1)"), Qt::LeftButton);
    auto* field = tel.child<QLineEdit>(box);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
    const QColor normal = field->palette().color(QPalette::Text);
    QVERIFY(normal != QColor(192, 0, 0));

    typeText(field, present);
    QCOMPARE(field->palette().color(QPalette::Text), normal);
    QCOMPARE(a->text(QAccessible::Description), QString());
    clearBox(field);
    typeText(field, missing);
    QCOMPARE(field->palette().color(QPalette::Text), QColor(192, 0, 0));
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Не найдено"));
    clearBox(field);
    QCOMPARE(field->palette().color(QPalette::Text), normal);
    QCOMPARE(a->text(QAccessible::Description), QString());
    typeText(field, missing);
    clearBox(field);
    typeText(field, present);
    QCOMPARE(field->palette().color(QPalette::Text), normal);
    QCOMPARE(a->text(QAccessible::Description), QString());
}

QTEST_MAIN(TestWindow)
#include "test_phonecodes_window.moc"
