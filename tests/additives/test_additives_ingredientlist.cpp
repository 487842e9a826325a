// The ingredient table's model: cells, colours, bold and tool tips by the columns it is given.
#include "additives/IngredientListModel.h"

#include <QBrush>
#include <QFont>
#include <QTest>

using additives::FoundAdditive;
using additives::IngredientListModel;

namespace {

FoundAdditive additive(const char* written, int number, const char* name, const char* danger,
                       bool banned, bool dangerous, bool known) {
    FoundAdditive a;
    a.code = additives::CodeValue::of(number);
    a.asWritten = QString::fromUtf8(written);
    a.name = QString::fromUtf8(name);
    a.group = QStringLiteral("Группа");
    a.danger = QString::fromUtf8(danger);
    a.banned = banned;
    a.dangerous = dangerous;
    a.known = known;
    return a;
}

// Rows: safe, dangerous, banned, unknown.
std::vector<FoundAdditive> rows() {
    return {additive("лимонная кислота", 330, "Лимонная кислота", "Безопасен", false, false, true),
            additive("Е-211", 211, "Бензоат натрия", "Опасен", false, true, true),
            additive("E121", 121, "Краситель", "Может вызывать опухоли", true, true, true),
            additive("Ацесульфам", 950, "Ацесульфам", "Безопасен", false, false, false)};
}

// Columns in an order and a number of their own, as a page may give them.
QList<IngredientListModel::Column> columns() {
    using Emphasis = IngredientListModel::Emphasis;
    return {{QStringLiteral("Опасность"), [](const FoundAdditive& a) { return a.danger; }, 0,
             Emphasis::BlueWhenSafe},
            {QStringLiteral("Код"), [](const FoundAdditive& a) { return a.codeName(); }, 900,
             Emphasis::BoldWhenBanned},
            {QStringLiteral("Название"), [](const FoundAdditive& a) { return a.name; }, 0,
             Emphasis::None, true}};
}

const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);

} // namespace

class TestAdditivesIngredientList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headersFollowTheColumns() {
        IngredientListModel model(columns());
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.rowCount(), 0);
        QStringList titles;
        for (int c = 0; c < model.columnCount(); ++c)
            titles << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titles, (QStringList{"Опасность", "Код", "Название"}));
    }

    void cells_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour"); // invalid: the list's own
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("toolTip");
        // Every cell's tool tip holds its whole text; the name's also the mention as written.
        QTest::newRow("safe danger") << 0 << 0 << "Безопасен" << DarkBlue << false << "Безопасен";
        QTest::newRow("safe code") << 0 << 1 << "E330" << QColor() << false << "E330";
        QTest::newRow("safe name") << 0 << 2 << "Лимонная кислота" << QColor() << false
                                   << "Лимонная кислота («лимонная кислота»)";
        QTest::newRow("dangerous danger") << 1 << 0 << "Опасен" << DarkRed << false << "Опасен";
        QTest::newRow("dangerous code") << 1 << 1 << "E211" << DarkRed << false << "E211";
        QTest::newRow("dangerous name")
            << 1 << 2 << "Бензоат натрия" << DarkRed << false << "Бензоат натрия («Е-211»)";
        QTest::newRow("banned code") << 2 << 1 << "E121" << DarkRed << true << "E121";
        QTest::newRow("banned danger")
            << 2 << 0 << "Может вызывать опухоли" << DarkRed << false << "Может вызывать опухоли";
        QTest::newRow("banned name")
            << 2 << 2 << "Краситель" << DarkRed << false << "Краситель («E121»)";
        // Not in the base: its danger says nothing the program knows, so it is not blue.
        QTest::newRow("unknown danger")
            << 3 << 0 << "Безопасен" << QColor() << false << "Безопасен";
        // Written as it is named: the name alone.
        QTest::newRow("name as written")
            << 3 << 2 << "Ацесульфам" << QColor() << false << "Ацесульфам";
    }
    void cells() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(QString, toolTip);
        IngredientListModel model(columns());
        model.setAdditives(rows());
        const QModelIndex cell = model.index(row, column);
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), text);
        const QVariant foreground = cell.data(Qt::ForegroundRole);
        if (colour.isValid())
            QCOMPARE(foreground.value<QBrush>().color(), colour);
        else
            QVERIFY(!foreground.isValid());
        QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), bold);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), toolTip);
        QCOMPARE(model.flags(cell), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // Each reading replaces every row; nothing of the last one stays.
    void newRowsReplaceTheOld() {
        IngredientListModel model(columns());
        model.setAdditives(rows());
        QCOMPARE(model.rowCount(), 4);
        std::vector<FoundAdditive> one{rows().at(1)};
        model.setAdditives(one);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("E211"));
        QVERIFY(!model.index(1, 1).isValid());
        QVERIFY(!model.index(0, 3).isValid());
        model.setAdditives({});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.additives().empty());
    }
};

QTEST_MAIN(TestAdditivesIngredientList)
#include "test_additives_ingredientlist.moc"
