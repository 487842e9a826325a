// The picture reader's "text" request: labels drawn here and read back with Tesseract give the
// additives the typed list gives; pictures without text, damaged or too large ones give no
// text; the answer's form.

#include "../additives/LabelPictures.h"
#include "additives/Ingredients.h"
#include "pictures/ReaderJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

namespace {

QString codesOf(const QString& text) {
    QStringList codes;
    for (const additives::FoundAdditive& additive : additives::AnalyseIngredients(text))
        codes << additive.codeName();
    return codes.join(u' ');
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
    return f.fileName();
}

QString answerLine(const pictures::Answer& answer) {
    return answer.answered ? (QStringList{answer.kind} + answer.words).join(u' ')
                           : QStringLiteral("failed: ") + answer.failure;
}

// The picture with its EXIF orientation 6 (turn 90° clockwise to view), stored turned the
// other way, as a phone held upright stores it.
QByteArray jpegTurnedByExif(const QImage& upright) {
    const QImage stored = upright.transformed(QTransform().rotate(-90));
    QByteArray jpeg = labels::encoded(stored, "JPEG", 92);
    // An APP1 segment right after SOI: Exif, a little-endian TIFF header, one IFD with the
    // orientation tag (0x0112, SHORT, 1 value: 6).
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("II*\0\x08\0\0\0", 8);
    exif += QByteArray("\x01\0", 2);                              // one entry
    exif += QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12); // orientation 6
    exif += QByteArray("\0\0\0\0", 4);                            // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(exif.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

class TestReaderText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        pictures::SetReaderProgram(QStringLiteral(MARQUETRIX_READER));
        QVERIFY(m_dir.isValid());
    }

    void labelsReadBack_data() {
        QTest::addColumn<QByteArray>("file");
        const labels::Look sans;
        labels::Look serif;
        serif.family = QStringLiteral("Liberation Serif");
        labels::Look turned;
        turned.angle = 3;
        labels::Look noisy;
        noisy.noisy = true;
        QTest::newRow("sans, PNG") << labels::encoded(labels::draw(sans), "PNG");
        QTest::newRow("serif, PNG") << labels::encoded(labels::draw(serif), "PNG");
        QTest::newRow("turned by 3°") << labels::encoded(labels::draw(turned), "PNG");
        QTest::newRow("JPEG with noise") << labels::encoded(labels::draw(noisy), "JPEG", 60);
        QTest::newRow("upright by EXIF") << jpegTurnedByExif(labels::draw(sans));
    }
    void labelsReadBack() {
        QFETCH(QByteArray, file);
        const pictures::Answer answer = pictures::ReadPicture(
            pictures::TextRequest, {writeFile(m_dir, QStringLiteral("label"), file), {}});
        const std::optional<QString> text = pictures::TextFrom(answer);
        QVERIFY2(text, qPrintable(answerLine(answer)));
        QCOMPARE(codesOf(*text), codesOf(labels::text()));
        QCOMPARE(codesOf(labels::text()), QStringLiteral("E330 E211 E202 E120 E951 E440"));
    }

    void fromStandardInput() {
        const pictures::Answer answer = pictures::ReadPicture(
            pictures::TextRequest, {{}, labels::encoded(labels::draw({}), "PNG")});
        const std::optional<QString> text = pictures::TextFrom(answer);
        QVERIFY2(text, qPrintable(answerLine(answer)));
        QCOMPARE(codesOf(*text), codesOf(labels::text()));
    }

    void noText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QImage blank(800, 600, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QTest::newRow("blank") << labels::encoded(blank, "PNG") << "none no-text";
        QTest::newRow("no picture") << QByteArray("Состав: E330") << "none unreadable";
        QTest::newRow("empty") << QByteArray() << "none unreadable";
        QTest::newRow("cut short")
            << labels::encoded(labels::draw({}), "PNG").left(3000) << "none unreadable";
        QImage wide(8200, 6120, QImage::Format_Grayscale8);
        wide.fill(255);
        QTest::newRow("8200 x 6120: above 50 MP")
            << labels::encoded(wide, "JPG", 50) << "none too-large";
    }
    void noText() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        const pictures::Answer answer = pictures::ReadPicture(
            pictures::TextRequest, {writeFile(m_dir, QStringLiteral("picture"), file), {}});
        QCOMPARE(answerLine(answer), expected);
        QVERIFY(!pictures::TextFrom(answer));
    }

    void answerForm_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("text\nСостав: E330\nвода\n") << true
                              << "Состав: E330\nвода\n";
        QTest::newRow("empty text") << QByteArray("text\n") << true << "";
        QTest::newRow("words after the kind") << QByteArray("text x\nE330") << false << "";
        QTest::newRow("none") << QByteArray("none no-text\n") << false << "";
        QTest::newRow("a code") << QByteArray("code EAN-8 46012340\n") << false << "";
        QTest::newRow("no line end") << QByteArray("text") << false << "";
    }
    void answerForm() {
        QFETCH(QByteArray, output);
        QFETCH(bool, hasText);
        QFETCH(QString, text);
        const std::optional<QString> read = pictures::TextFrom(pictures::ParseAnswer(output));
        QCOMPARE(bool(read), hasText);
        if (read)
            QCOMPARE(*read, text);
        QCOMPARE(
            pictures::ParseAnswer(pictures::TextAnswer(QStringLiteral("лимонная\nкислота"))).body,
            QStringLiteral("лимонная\nкислота"));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestReaderText)
#include "test_reader_text.moc"
