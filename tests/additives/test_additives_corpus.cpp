// Real ingredient lists (tests/fixtures/additives/ingredient_lists.txt, each with its source and
// the additives written by hand from its text): the analyser finds what a reader finds.
#include "additives/Ingredients.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace additives;

namespace {

struct Entry {
    QString product;
    QString source;
    QStringList expected;
    QString text;
};

std::vector<Entry> readCorpus() {
    QFile file(QStringLiteral(MARQUETRIX_FIXTURES "/additives/ingredient_lists.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Entry> entries;
    Entry entry;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("Продукт:"))) {
            entry = Entry{line.mid(8).trimmed(), {}, {}, {}};
        } else if (line.startsWith(QStringLiteral("Источник:"))) {
            entry.source = line.mid(9).trimmed();
        } else if (line.startsWith(QStringLiteral("Добавки:"))) {
            entry.expected = line.mid(8).split(u' ', Qt::SkipEmptyParts);
        } else if (line.startsWith(QStringLiteral("Состав:"))) {
            entry.text = line.mid(7).trimmed();
            entries.push_back(entry);
        }
    }
    return entries;
}

QStringList foundCodes(const QString& text) {
    QStringList codes;
    for (const FoundAdditive& additive : AnalyseIngredients(text))
        codes.append(additive.codeName());
    return codes;
}

} // namespace

class TestAdditivesCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void corpusIsThere() {
        const std::vector<Entry> entries = readCorpus();
        QVERIFY2(entries.size() >= 60, "at least 60 real lists");
        for (const Entry& entry : entries) {
            QVERIFY2(!entry.source.isEmpty(), qPrintable(entry.product));
            QVERIFY2(!entry.text.isEmpty(), qPrintable(entry.product));
        }
    }

    // Each list: nothing found that the list does not name, each additive once.
    void noFalsePositive_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        for (const Entry& entry : readCorpus())
            QTest::newRow(qPrintable(entry.product)) << entry.text << entry.expected;
    }
    void noFalsePositive() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const QStringList found = foundCodes(text);
        for (const QString& code : found)
            QVERIFY2(expected.contains(code), qPrintable(code + QStringLiteral(" is not named")));
        QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
    }

    // Over the whole corpus: how many named additives are found, and how many found are named.
    void recallAndPrecision() {
        qsizetype named = 0;
        qsizetype found = 0;
        qsizetype right = 0;
        QStringList missed;
        for (const Entry& entry : readCorpus()) {
            const QStringList codes = foundCodes(entry.text);
            named += entry.expected.size();
            found += codes.size();
            for (const QString& code : entry.expected) {
                if (codes.contains(code))
                    ++right;
                else
                    missed.append(entry.product + QStringLiteral(": ") + code);
            }
        }
        QVERIFY(named > 0 && found > 0);
        const double recall = double(right) / double(named);
        const double precision = double(right) / double(found);
        qInfo("%lld additives named, %lld found, %lld of them right: recall %.1f %%, "
              "precision %.1f %%",
              qlonglong(named), qlonglong(found), qlonglong(right), recall * 100, precision * 100);
        for (const QString& miss : missed)
            qInfo("missed %s", qPrintable(miss));
        QCOMPARE(found, right);
        QVERIFY2(recall >= 0.99, qPrintable(missed.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestAdditivesCorpus)
#include "test_additives_corpus.moc"
