// marquetrix-query ingredients: the additives of an ingredient list from a file, standard
// input or a photo of the label; plain lines or JSON, and the exit statuses.

#include "../additives/LabelPictures.h"
#include "QueryProcess.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray List = "Состав: вода, сахар, регулятор кислотности лимонной кислоты, Е-211, "
                        "краситель E121.\n";

QStringList codesOf(const QByteArray& out) {
    QStringList codes;
    for (const QByteArray& line : out.split('\n'))
        if (!line.isEmpty())
            codes << QString::fromUtf8(line.left(line.indexOf('\t')));
    return codes;
}

} // namespace

class TestQueryIngredients : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fromFile() {
        const QueryRun run = runQuery({"ingredients", writeFile("list.txt", List)});
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("E330\tЛимонная кислота\tРегулятор кислотности, антиокислитель, "
                                "комплексообразователь\tБезопасен\n"
                                "E211\tБензоат натрия\tКонсервант\t"
                                "Канцерогенен, Является аллергеном (Может вызывать "
                                "злокачественные опухоли)\n"
                                "E121\tЦитрусовый красный 2\tКраситель\t"
                                "Может вызывать злокачественные опухоли\n"));
        QCOMPARE(run.err, QByteArray());
    }

    void fromStandardInput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no file") << QStringList{"ingredients"};
        QTest::newRow("dash") << QStringList{"ingredients", "-"};
    }
    void fromStandardInput() {
        QFETCH(QStringList, args);
        const QueryRun run = runQuery(args, List);
        QCOMPARE(run.status, 0);
        QCOMPARE(codesOf(run.out), (QStringList{"E330", "E211", "E121"}));
    }

    void windows1251() {
        QStringEncoder cp1251("windows-1251");
        const QByteArray bytes = cp1251.encode(QString::fromUtf8(List));
        QVERIFY(!cp1251.hasError());
        const QueryRun run = runQuery({"ingredients"}, bytes);
        QCOMPARE(run.status, 0);
        QCOMPARE(codesOf(run.out), (QStringList{"E330", "E211", "E121"}));
        QVERIFY(run.out.contains("Лимонная кислота"));
    }

    void json() {
        const QueryRun run = runQuery({"ingredients", "--json", "-"}, List);
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
        QCOMPARE(first.value("code").toString(), QStringLiteral("E330"));
        QCOMPARE(first.value("name").toString(), QStringLiteral("Лимонная кислота"));
        QCOMPARE(first.value("function").toString(),
                 QStringLiteral("Регулятор кислотности, антиокислитель, комплексообразователь"));
        QCOMPARE(first.value("permitted_eaeu").toBool(false), true);
        QVERIFY(first.value("permitted_eu").isNull());
        QCOMPARE(first.value("group").toString(), QStringLiteral("Антиоксиданты"));
        QCOMPARE(first.value("danger").toString(), QStringLiteral("Безопасен"));
        QCOMPARE(first.value("banned").toBool(true), false);
        QCOMPARE(first.value("as_written").toString(), QStringLiteral("лимонной кислоты"));
        const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
        QCOMPARE(second.value("as_written").toString(), QStringLiteral("Е-211"));
        const QJsonObject third = QJsonDocument::fromJson(lines[2]).object();
        QCOMPARE(third.value("banned").toBool(false), true);
    }

    void nothingFound_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("no additive") << QByteArray("Состав: мука, вода, соль.");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01\x80\x81 E\x00"
                                              "330",
                                              12);
    }
    void nothingFound() {
        QFETCH(QByteArray, input);
        const QueryRun run = runQuery({"ingredients"}, input);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file")
            << QStringList{"ingredients", m_dir.filePath("none.txt")} << "файл не найден";
        QTest::newRow("folder") << QStringList{"ingredients", m_dir.path()} << "не удаётся";
        QTest::newRow("two files") << QStringList{"ingredients", "a", "b"} << "лишний аргумент";
        QTest::newRow("picture without file")
            << QStringList{"ingredients", "--picture"} << "«--picture» ждёт файл картинки";
        QTest::newRow("missing picture")
            << QStringList{"ingredients", "--picture", m_dir.filePath("none.png")}
            << "файл не найден";
        QTest::newRow("unknown option") << QStringList{"ingredients", "--list"} << "--list";
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const QueryRun run = runQuery(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    }

    void picture() {
        const QString path = writeFile("label.png", labels::encoded(labels::draw({}), "PNG"));
        const QueryRun run = runQuery({"ingredients", "--picture", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(codesOf(run.out), (QStringList{"E330", "E211", "E202", "E120", "E951", "E440"}));
    }

    void pictureWithoutText() {
        QImage blank(640, 480, QImage::Format_RGB32);
        blank.fill(Qt::white);
        const QueryRun run = runQuery(
            {"ingredients", "--picture", writeFile("blank.png", labels::encoded(blank, "PNG"))});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), NoText);
    }

    void pictureThatIsNone() {
        // Said as such, not as a picture without text; the reader's own log of the picture it
        // could not decode stays out of the message.
        const QString path = writeFile("text.png", "not a picture at all");
        const QueryRun run = runQuery({"ingredients", "--picture", path});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err),
                 "marquetrix-query: «" + path +
                     "»: Картинку не удалось прочитать: это не картинка, или файл повреждён.\n");
    }

private:
    const QString NoText = QStringLiteral("marquetrix-query: На картинке не найден текст.\n");

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qWarning() << "cannot write" << file.fileName();
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(TestQueryIngredients)
#include "test_query_ingredients.moc"
