// Every window and page the program has, opened as a user would (each section from its menu
// button, each tab of it, the About window, the print dialog), with the program's fonts: every
// visible label and button shows its whole text inside itself, no text lies on another
// control's text, and every button's picture keeps clear of its caption.
#include "controls/ButtonLayout.h"
#include "controls/ButtonPaint.h"
#include "controls/Colors.h"
#include "controls/WindowFont.h"
#include "controls/XPButton.h"
#include "shell/AppFonts.h"
#include "shell/MainWindow.h"
#include "shell/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Where a piece of text shows, in the window's pixels.
struct TextBox {
    QString owner;
    QRect rect;
};

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool shown(const QWidget* w, const QWidget* window) {
    return w->isVisibleTo(window) && w->isVisible();
}

// One line of text as drawn from x: the ink between its first and last non-blank characters.
QRect inkOfLine(const QTextLine& line, const QString& text, qreal x, qreal y) {
    const int start = line.textStart();
    const int end = start + line.textLength();
    int first = start;
    while (first < end && text.at(first).isSpace())
        ++first;
    int last = end;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    if (first == last)
        return {};
    const qreal left = x + line.cursorToX(first);
    // cursorToX stops at the line's width: a word longer than a wrapped line runs on beyond it.
    const qreal right = x + std::max(line.cursorToX(last), line.naturalTextWidth());
    return QRect(
        QPoint(int(std::floor(left)), int(std::floor(y + line.y()))),
        QPoint(int(std::ceil(right)) - 1, int(std::ceil(y + line.y() + line.height())) - 1));
}

class Checker {
public:
    QStringList problems;

    void check(QWidget* window, const QString& where) {
        m_where = where;
        m_boxes.clear();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!shown(w, window))
                continue;
            if (auto* b = qobject_cast<XPButton*>(w))
                button(b, window);
            else if (auto* l = qobject_cast<QLabel*>(w))
                label(l, window);
            else if (auto* r = qobject_cast<QRadioButton*>(w))
                option(r, window);
        }
        for (qsizetype i = 0; i < m_boxes.size(); ++i)
            for (qsizetype k = i + 1; k < m_boxes.size(); ++k) {
                const TextBox& a = m_boxes.at(i);
                const TextBox& b = m_boxes.at(k);
                if (a.owner != b.owner && a.rect.intersects(b.rect))
                    fail(QStringLiteral("text of %1 lies on text of %2").arg(a.owner, b.owner));
            }
    }

private:
    void fail(const QString& what) { problems << m_where + QStringLiteral(": ") + what; }

    void add(const QWidget* owner, const QWidget* window, const QRect& local) {
        if (local.isValid())
            m_boxes.append({nameOf(owner), local.translated(owner->mapTo(window, QPoint()))});
    }

    // Laid out as QLabel lays out plain text: its alignment, its word wrap, its contents.
    void label(QLabel* l, QWidget* window) {
        const QString text = l->text();
        if (text.trimmed().isEmpty() || l->textFormat() == Qt::RichText)
            return;
        const QRect cr = l->contentsRect();
        const QFontMetricsF fm(l->font());
        QTextLayout layout(text, l->font());
        QTextOption option;
        option.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(l->wordWrap() ? cr.width() : 1e6);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        const Qt::Alignment align = l->alignment();
        const qreal top = cr.top() + (align & Qt::AlignVCenter  ? (cr.height() - height) / 2
                                      : align & Qt::AlignBottom ? cr.height() - height
                                                                : 0);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qreal width = line.naturalTextWidth();
            const qreal left = cr.left() + (align & Qt::AlignHCenter ? (cr.width() - width) / 2
                                            : align & Qt::AlignRight ? cr.width() - width
                                                                     : 0);
            const QRect ink = inkOfLine(line, text, left, top);
            if (!ink.isValid())
                continue;
            if (!cr.contains(ink))
                fail(QStringLiteral("%1 \"%2\" does not fit: line %3 at %4,%5 %6x%7 in %8x%9")
                         .arg(nameOf(l), text.simplified().left(40))
                         .arg(i + 1)
                         .arg(ink.x())
                         .arg(ink.y())
                         .arg(ink.width())
                         .arg(ink.height())
                         .arg(cr.width())
                         .arg(cr.height()));
            add(l, window, ink);
        }
    }

    // The caption in its box, the picture where the button puts it, a clear gap between them.
    void button(XPButton* b, QWidget* window) {
        const QString shown = controls::CaptionAsShown(b->caption()).trimmed();
        const QRect caption = captionRect(b);
        if (caption.isValid()) {
            const QFontMetrics fm(b->font());
            const int full = fm.horizontalAdvance(controls::CaptionAsShown(b->caption()));
            const controls::PixelBox box =
                controls::CaptionBoxes(b->width() * 15, b->height() * 15).a;
            if (full > box.right - box.left || fm.height() > box.bottom - box.top)
                fail(QStringLiteral("%1 \"%2\" does not fit: %3x%4 in %5x%6")
                         .arg(nameOf(b), shown)
                         .arg(full)
                         .arg(fm.height())
                         .arg(box.right - box.left)
                         .arg(box.bottom - box.top));
            add(b, window, caption);
        }
        const QRect ink = pictureInk(b);
        if (ink.isValid() && caption.isValid() &&
            ink.adjusted(-PictureGap, 0, PictureGap, 0).intersects(caption))
            fail(QStringLiteral("%1: picture at %2..%3 lies within %4 px of the caption at %5..%6")
                     .arg(nameOf(b))
                     .arg(ink.left())
                     .arg(ink.right())
                     .arg(PictureGap)
                     .arg(caption.left())
                     .arg(caption.right()));
    }

public:
    // Pixels to keep clear between a button's picture and its caption.
    static constexpr int PictureGap = 3;

    // Where a button's caption shows: the glyphs' own ink across, the line's height down.
    static QRect captionRect(const XPButton* b) {
        const QString shown = controls::CaptionAsShown(b->caption());
        if (shown.trimmed().isEmpty())
            return {};
        const controls::PixelBox box = controls::CaptionBoxes(b->width() * 15, b->height() * 15).a;
        const QFontMetrics fm(b->font());
        const int full = fm.horizontalAdvance(shown);
        const QString lead =
            shown.left(shown.size() - QString(shown).remove(QRegularExpression("^\\s+")).size());
        const int boxWidth = box.right - box.left;
        const int boxHeight = box.bottom - box.top;
        const Qt::Alignment h = controls::AlignFlags(b->textAlignH(), true);
        const Qt::Alignment v = controls::AlignFlags(b->textAlignV(), false);
        const int x = box.left + (h & Qt::AlignHCenter ? (boxWidth - full) / 2
                                  : h & Qt::AlignRight ? boxWidth - full
                                                       : 0);
        const int y = box.top + (v & Qt::AlignVCenter  ? (boxHeight - fm.height()) / 2
                                 : v & Qt::AlignBottom ? boxHeight - fm.height()
                                                       : 0);
        const QRect tight = fm.tightBoundingRect(shown.trimmed());
        return QRect(x + fm.horizontalAdvance(lead) + tight.left(), y, tight.width(), fm.height());
    }

    // Where a button's picture leaves ink, in the button's pixels.
    static QRect pictureInk(const XPButton* b) {
        const QPixmap picture = b->picture();
        if (picture.isNull())
            return {};
        const QPoint at = controls::PicturePlace(b->width() * 15, b->height() * 15,
                                                 picture.deviceIndependentSize().toSize(),
                                                 b->pictureAlignH(), b->pictureAlignV()) /
                          15;
        return opaqueBounds(picture).translated(at);
    }

private:
    void option(QRadioButton* r, QWidget* window) {
        QStyleOptionButton opt;
        opt.initFrom(r);
        opt.text = r->text();
        const QRect contents = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r);
        const QFontMetrics fm(r->font());
        const QRect text(contents.topLeft(),
                         QSize(fm.horizontalAdvance(r->text().trimmed()), fm.height()));
        if (text.right() >= r->width())
            fail(QStringLiteral("%1 \"%2\" does not fit").arg(nameOf(r), r->text()));
        add(r, window, text);
    }

    // The part of a picture that is not transparent, in its own pixels.
    static QRect opaqueBounds(const QPixmap& picture) {
        const QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const qreal ratio = picture.devicePixelRatio();
        QRect bounds;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    bounds |= QRect(int(x / ratio), int(y / ratio), 1, 1);
        return bounds;
    }

    QString m_where;
    QList<TextBox> m_boxes;
};

// Buttons named "<array>(<index>)", in index order.
QList<XPButton*> arrayMembers(QWidget* window, const QString& array) {
    const QRegularExpression name(QStringLiteral("^%1\\((\\d+)\\)$").arg(array));
    QMap<int, XPButton*> found;
    for (XPButton* b : window->findChildren<XPButton*>())
        if (const auto m = name.match(b->objectName()); m.hasMatch())
            found.insert(m.captured(1).toInt(), b);
    return found.values();
}

} // namespace

class TestShellFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setUpFonts();
        loadQtTranslations();
    }

    // What the check finds, on a window made to fail it in each way.
    // A centred caption beside a picture at the button's left keeps three button pixels from
    // it, painted at both densities, and is shown whole: "Настройки страницы" in the print
    // dialog's 129-pixel button.
    void captionKeepsItsGapFromThePicture_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void captionKeepsItsGapFromThePicture() {
        QFETCH(int, ratio);
        const QColor pictureColor(0, 0, 255);
        QPixmap picture(16 * ratio, 16 * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(pictureColor);

        controls::ButtonFace f;
        f.caption = QStringLiteral("Настройки страницы");
        f.font = tahomaFont(8.25);
        f.picture = picture;
        f.pictureSize = QSize(16, 16);
        f.pictureTw = QPoint(15, 60); // one pixel from the left edge, where a left picture lies
        QImage surface(QSize(129, 25) * ratio, QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
        const QColor face = toQColor(syscolor::ButtonFace);
        surface.fill(face);
        controls::paintButton(surface, f);

        int pictureRight = -1, textLeft = surface.width(), textRight = -1;
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                const QColor c = surface.pixelColor(x, y);
                if (c == pictureColor) {
                    pictureRight = std::max(pictureRight, x);
                } else if (c != face) {
                    textLeft = std::min(textLeft, x);
                    textRight = std::max(textRight, x);
                }
            }
        }
        QCOMPARE(pictureRight, 17 * ratio - 1);
        constexpr int Gap = 3;
        QVERIFY2(
            textLeft >= pictureRight + 1 + Gap * ratio,
            qPrintable(
                QStringLiteral("text from %1, picture to %2").arg(textLeft).arg(pictureRight)));
        // Whole: the caption's ink is as wide as the font draws it, not cut at the box.
        const QRect ink = QFontMetrics(f.font).tightBoundingRect(f.caption);
        QVERIFY2(textRight - textLeft + 1 >= ink.width() * ratio - ratio,
                 qPrintable(QStringLiteral("ink %1 px, font %2 px")
                                .arg(textRight - textLeft + 1)
                                .arg(ink.width() * ratio)));
    }

    void checkFindsTextsThatDoNotFit() {
        QWidget window;
        window.setFont(tahomaFont(8.25));
        window.resize(400, 200);
        auto* cut = new QLabel(QStringLiteral("Примечание:"), &window);
        cut->setObjectName(QStringLiteral("Cut"));
        cut->setGeometry(10, 10, 40, 14);
        // A word longer than a wrapped label's line runs on beyond it just the same.
        auto* wrapped = new QLabel(QStringLiteral("Примечание:"), &window);
        wrapped->setObjectName(QStringLiteral("Wrapped"));
        wrapped->setWordWrap(true);
        wrapped->setGeometry(200, 10, 40, 28);
        auto* under = new QLabel(
            QString(8, u' ') + QStringLiteral("Штрих-коды остальных диапазонов"), &window);
        under->setObjectName(QStringLiteral("Under"));
        under->setGeometry(10, 40, 300, 14);
        auto* over = new QLabel(QStringLiteral("Важное"), &window);
        over->setObjectName(QStringLiteral("Over"));
        over->setGeometry(40, 44, 100, 14);
        // Leading blanks are room, not text: this one lies in them.
        auto* room = new QLabel(QStringLiteral("Ок"), &window);
        room->setObjectName(QStringLiteral("Room"));
        room->setGeometry(10, 40, 20, 14);
        auto* button = new XPButton(&window);
        button->setObjectName(QStringLiteral("Button"));
        button->setGeometry(10, 100, 120, 25);
        button->setCaption(QStringLiteral("Настройки страницы"));
        QPixmap wide(40, 16);
        wide.fill(Qt::red);
        button->setPicture(wide);
        button->setPictureAlignH(XPButton::AlignLeft);
        // Pictures beside a caption: one keeps the gap, one comes a pixel too near.
        const auto beside = [&window](const char* name, int y, int gap) {
            auto* b = new XPButton(&window);
            b->setObjectName(QLatin1String(name));
            b->setGeometry(10, y, 129, 25);
            b->setCaption(QStringLiteral("Настройки страницы"));
            b->setPictureAlignH(XPButton::AlignLeft);
            QPixmap dot(1, 16);
            dot.fill(Qt::blue);
            b->setPicture(dot);
            const int left = Checker::pictureInk(b).left();
            QPixmap picture(Checker::captionRect(b).left() - gap - left, 16);
            picture.fill(Qt::blue);
            b->setPicture(picture);
        };
        beside("Clear", 130, Checker::PictureGap);
        beside("Near", 160, Checker::PictureGap - 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Checker checker;
        checker.check(&window, QStringLiteral("Test"));
        QVERIFY2(checker.problems.size() == 5,
                 qPrintable(checker.problems.join(QLatin1Char('\n'))));
        QCOMPARE(checker.problems.filter(QStringLiteral("Cut \"Примечание:\" does not fit")).size(),
                 1);
        QCOMPARE(
            checker.problems.filter(QStringLiteral("Wrapped \"Примечание:\" does not fit")).size(),
            1);
        QCOMPARE(
            checker.problems.filter(QStringLiteral("text of Under lies on text of Over")).size(),
            1);
        QCOMPARE(checker.problems.filter(QStringLiteral("Button: picture")).size(), 1);
        QCOMPARE(checker.problems.filter(QStringLiteral("Near: picture")).size(), 1);
    }

    void everyWindowShowsItsTexts() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Checker checker;

        // The menu buttons stand on the main window's own pane.
        auto* pane =
            form.findChild<QWidget*>(QStringLiteral("Picture1"), Qt::FindDirectChildrenOnly);
        QVERIFY(pane);
        const QList<XPButton*> menu = arrayMembers(pane, QStringLiteral("XPButton1"));
        QVERIFY(menu.size() >= 5);
        for (XPButton* entry : menu) {
            QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(20, 10));
            QWidget* section = form.activeSection();
            QVERIFY2(section, qPrintable(entry->objectName()));
            const QString name = section->objectName();
            const QList<XPButton*> tabs = arrayMembers(section, QStringLiteral("TabButton"));
            if (tabs.isEmpty())
                checker.check(&form, name);
            for (XPButton* tab : tabs) {
                if (!tab->isVisible())
                    continue;
                QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(10, 5));
                QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(10, 5));
                checker.check(&form, name + QLatin1Char(' ') + tab->objectName());
            }
        }

        // The About window and the print dialog, each checked while it is open.
        const auto checkModal = [&checker](const QString& where) {
            QTimer::singleShot(0, [&checker, where] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    checker.check(dialog, where);
                    dialog->reject();
                } else {
                    checker.problems << where + QStringLiteral(": not opened");
                }
            });
        };
        checkModal(QStringLiteral("FormAbout"));
        QTest::mouseClick(form.findChild<XPButton*>(QStringLiteral("XPButton2")), Qt::LeftButton,
                          {}, QPoint(10, 5));
        // The print button works once a section has something to print; its dialog does not
        // depend on what.
        auto* print = form.findChild<XPButton*>(QStringLiteral("XPButton3"));
        print->setVisible(true);
        print->setEnabled(true);
        checkModal(QStringLiteral("PrintDialog"));
        QTest::mouseClick(print, Qt::LeftButton, {}, QPoint(10, 5));

        QVERIFY2(checker.problems.isEmpty(), qPrintable(checker.problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestShellFit)
#include "test_shell_fit.moc"
