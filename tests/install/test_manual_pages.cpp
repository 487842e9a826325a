// The manual pages say what --help says: every usage line, option and paragraph of the help
// is in the page as printed by man, and the page names no option that the help lacks.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

class TestManualPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsHelp_data();
    void followsHelp();
};

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One run of blanks for every run of white space; the hyphen and minus signs that a formatter
// may print for "-" become "-" again.
QString normalized(QString text) {
    text.replace(QChar(0x2010), u'-').replace(QChar(0x2212), u'-');
    return text.simplified();
}

// The help cut into what a page must carry: every entry (a line indented by two blanks and the
// deeper-indented lines that follow it) and every plain paragraph; headings ("…:") stand alone.
QStringList helpPieces(const QString& help) {
    QStringList pieces;
    for (const QString& line : help.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            pieces.append(QString());
        } else if (line.startsWith(QStringLiteral("   "))) {
            pieces.last() += u' ' + line;
        } else if (line.startsWith(QStringLiteral("  "))) {
            pieces.append(line);
        } else if (line.endsWith(u':')) {
            pieces.append(QString());
        } else if (!pieces.isEmpty() && !pieces.last().isEmpty() &&
                   !pieces.last().startsWith(QStringLiteral("  "))) {
            pieces.last() += u' ' + line;
        } else {
            pieces.append(line);
        }
    }
    QStringList result;
    for (const QString& piece : pieces) {
        if (!piece.trimmed().isEmpty())
            result.append(normalized(piece));
    }
    return result;
}

QSet<QString> options(const QString& text) {
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : option.globalMatch(text))
        found.insert(m.captured());
    return found;
}

} // namespace

void TestManualPages::followsHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    QTest::newRow("marquetrix") << QStringLiteral(MARQUETRIX_APP)
                                << QStringLiteral(MARQUETRIX_MAN_DIR "/marquetrix.1");
    QTest::newRow("marquetrix-query") << QStringLiteral(MARQUETRIX_QUERY)
                                      << QStringLiteral(MARQUETRIX_MAN_DIR "/marquetrix-query.1");
}

void TestManualPages::followsHelp() {
    QFETCH(QString, program);
    QFETCH(QString, page);
    if (QStandardPaths::findExecutable(QStringLiteral("groff")).isEmpty())
        QSKIP("groff is missing (tools/setup installs groff-base)");

    const QString help = run(program, {QStringLiteral("--help")});
    QVERIFY(!help.isEmpty());
    // As man prints it: Unicode, no hyphenation, no bold or underline.
    const QString printed =
        normalized(run(QStringLiteral("groff"),
                       {QStringLiteral("-k"), QStringLiteral("-Tutf8"), QStringLiteral("-man"),
                        QStringLiteral("-P-cbou"), QStringLiteral("-rLL=200n"), page}));
    QVERIFY(!printed.isEmpty());

    const QStringList pieces = helpPieces(help);
    QVERIFY(pieces.size() > 3);
    for (const QString& piece : pieces)
        QVERIFY2(printed.contains(piece), qPrintable("not in " + page + ": " + piece));

    const QSet<QString> helpOptions = options(help);
    for (const QString& option : options(printed))
        QVERIFY2(helpOptions.contains(option), qPrintable("not in --help: " + option));
}

QTEST_GUILESS_MAIN(TestManualPages)
#include "test_manual_pages.moc"
