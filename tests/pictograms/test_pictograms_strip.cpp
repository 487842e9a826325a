// The strip's model: a row for every pictogram it is given, however many, each a picture
// without text, heard by its title.
#include "pictograms/Catalogue.h"
#include "pictograms/PictureStripModel.h"

#include <QIcon>
#include <QTest>

using pictograms::Pictogram;
using pictograms::PictureStripModel;

class TestPictogramsStrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsForAnyCatalogue_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("two hundred") << 200;
    }
    void rowsForAnyCatalogue() {
        QFETCH(int, count);
        const QStringList files{"ce.svg", "eac.svg", "glass.svg"};
        QList<Pictogram> marks;
        for (int i = 0; i < count; ++i)
            marks.append({QStringLiteral("Знак %1").arg(i + 1), QString(), files.at(i % 3)});
        PictureStripModel model;
        model.setCatalogue(marks);
        QCOMPARE(model.rowCount(), count);
        for (int r = 0; r < count; ++r) {
            const QModelIndex row = model.index(r);
            QCOMPARE(row.data(Qt::AccessibleTextRole).toString(),
                     QStringLiteral("Знак %1").arg(r + 1));
            QCOMPARE(row.data(Qt::DisplayRole).toString(), QString());
            const QIcon picture = row.data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(picture.pixmap(QSize(80, 80)).size(), QSize(80, 80));
            QCOMPARE(model.flags(row), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        QVERIFY(!model.index(count).isValid());
    }

    // The catalogue as the window shows it: every row, its own picture and title.
    void theWholeCatalogue() {
        const QList<Pictogram> rows = pictograms::catalogue();
        PictureStripModel model;
        model.setCatalogue(rows);
        QCOMPARE(model.rowCount(), pictograms::RowCount);
        QCOMPARE(model.index(pictograms::RowCount - 1).data(Qt::AccessibleTextRole).toString(),
                 rows.last().title);
        // A catalogue given again replaces the rows.
        model.setCatalogue(rows.mid(0, 2));
        QCOMPARE(model.rowCount(), 2);
    }
};

QTEST_MAIN(TestPictogramsStrip)
#include "test_pictograms_strip.moc"
