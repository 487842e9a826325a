#include "AdditivesFixture.h"
#include "additives/Categories.h"
#include "controls/Twips.h"

#include <QAccessible>
#include <QFrame>

namespace {

const QString DyeGroup = QStringLiteral("Пищевые красители");
const QString DyePurpose = QStringLiteral("Усиливают или восстанавливают цвет продукта.");
const QString MiscGroup = QStringLiteral("Пеногасители, глазирователи, подсластители, "
                                         "разрыхлители, регуляторы кислотности и др.");
const QString NoInfo = QStringLiteral("Нет сведений");
const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);

enum Way { Button, Enter, ShiftEnter, CtrlAltEnter, KeypadEnter };

void enterCode(const AdditivesFixture& f, const QString& typed, Way way) {
    switch (way) {
    case Button:
        f.typeAndClick(typed);
        break;
    case Enter:
        f.typeAndEnter(typed);
        break;
    case ShiftEnter:
        f.typeAndEnter(typed, Qt::Key_Return, Qt::ShiftModifier);
        break;
    case CtrlAltEnter:
        f.typeAndEnter(typed, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
        break;
    case KeypadEnter:
        f.typeAndEnter(typed, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    }
}

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(msgbox::Icon)

class TestAdditivesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designState() {
        AdditivesFixture f;
        QCOMPARE(f.form.objectName(), QStringLiteral("FormE"));
        QCOMPARE(f.form.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(f.form.font().pointSizeF(), 8.25);
        QVERIFY(f.combo()->font().bold());
        QCOMPARE(f.text("Label1"), QStringLiteral("Введите код E*:"));
        QCOMPARE(f.child<XPButton>("Command1")->caption(), QStringLiteral("Расшифровать"));
        QVERIFY(f.child<XPButton>("Command1")->drawNoHoverThinLine());
        const QStringList captions{QStringLiteral("Пищевая добавка:"), QStringLiteral("Группа:"),
                                   QStringLiteral("Назначение:"),      QStringLiteral("Действие:"),
                                   QStringLiteral("Опасность:"),       QStringLiteral("Подвиды:")};
        for (int i = 0; i < 6; ++i) {
            const QByteArray caption = "Label2(" + QByteArray::number(i) + ')';
            const QByteArray result = "Label3(" + QByteArray::number(i) + ')';
            QCOMPARE(f.text(caption.constData()), captions[i]);
            QCOMPARE(f.text(result.constData()), QString());
        }
        QCOMPARE(f.child<QLabel>("Label3(2)")->geometry(), twips::rect(1845, 1665, 4830, 570));
        QCOMPARE(f.child<QWidget>("Picture1(0)")->geometry(), twips::rect(210, 645, 6825, 5070));
        QCOMPARE(textColour(f.child<QLabel>("Label3(4)")), DarkRed);
        QCOMPARE(f.text("Label4"), QStringLiteral("Запрещен или не разрешен в России / Украине"));
        QCOMPARE(textColour(f.child<QLabel>("Label4")), DarkRed);
        QVERIFY(f.child<QLabel>("Label4")->isHidden());

        QCOMPARE(f.text("Label7"), QStringLiteral("Примечание:"));
        QVERIFY(f.child<QLabel>("Label7")->font().bold());
        QVERIFY(!f.child<QLabel>("Label5")->font().bold());
        QCOMPARE(f.text("Label5"),
                 QString(26, u' ') +
                     QStringLiteral("Вы можете получить расшифровку, даже если кода нет в списке! "
                                    "Просто введите код в формате E*a, где * - номер; a - буква, "
                                    "если есть (например E924b)"));
        QCOMPARE(f.child<QLabel>("Label5")->pos(), f.child<QLabel>("Label7")->pos());
        const QLabel* image = f.child<QLabel>("Image1");
        QCOMPARE(image->pixmap().size(), QSize(32, 32));
        QVERIFY(qAlpha(image->pixmap().toImage().pixel(16, 16)) > 0);

        // No hidden, empty places: the tables live in the core.
        for (const char* gone : {"EBase", "Ebase2"})
            QVERIFY(!f.form.findChild<QWidget*>(QString::fromLatin1(gone)));
        QVERIFY(f.child<QWidget>("Line1") != nullptr);

        const XPButton* tab0 = f.child<XPButton>("TabButton(0)");
        const XPButton* tab1 = f.child<XPButton>("TabButton(1)");
        QCOMPARE(tab0->caption(), QStringLiteral("Расшифровка кода"));
        QCOMPARE(tab1->caption(), QStringLiteral("Список по категориям"));
        for (const XPButton* tab : {tab0, tab1}) {
            QCOMPARE(tab->hoverColor(), OleColor(33023));
            QCOMPARE(tab->backgroundColor(), OleColor(14737632));
            QVERIFY(tab->drawNoHoverThinLine());
        }
        QVERIFY(tab0->isLatched());
        QVERIFY(!tab1->isLatched());
        QVERIFY(f.child<QWidget>("Picture1(0)")->isVisible());
        QVERIFY(f.child<QWidget>("Picture1(1)")->isHidden());
        // The second page is made when first shown.
        QVERIFY(!f.form.findChild<QWidget*>(QStringLiteral("List1")));
        f.pressTab(1);
        QCOMPARE(f.text("Label6"), QStringLiteral("Выберите тип добавки:"));
        QCOMPARE(f.listCount(), 27);
        QVERIFY(f.list()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(f.child<QPlainTextEdit>("Text1")->toPlainText().isEmpty());
        QVERIFY(f.child<QPlainTextEdit>("Text1")->isReadOnly());
        QCOMPARE(f.printOffers, 0);
    }

    void codeListIsSortedAsText() {
        AdditivesFixture f;
        QComboBox* box = f.combo();
        QCOMPARE(box->count(), 263);
        QCOMPARE(box->itemText(0), QStringLiteral("E100"));
        QCOMPARE(box->itemText(1), QStringLiteral("E1000"));
        QCOMPARE(box->itemText(2), QStringLiteral("E101"));
        QCOMPARE(box->itemText(box->findText(QStringLiteral("E160")) + 1), QStringLiteral("E160B"));
        QCOMPARE(box->itemText(262), QStringLiteral("E999"));
        for (int i = 1; i < box->count(); ++i)
            QVERIFY(box->itemText(i - 1) < box->itemText(i));
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(box->findText(QStringLiteral("E943A")), -1);
    }

    void decodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QColor>("dangerColour");
        QTest::addColumn<bool>("warning");

        QTest::newRow("e160b button") << QStringLiteral("e160b") << Button
                                      << QStringList{QStringLiteral("E160b"),
                                                     DyeGroup,
                                                     DyePurpose,
                                                     NoInfo,
                                                     NoInfo,
                                                     QStringLiteral("E160, E160d, E160f")}
                                      << DarkRed << false;
        QTest::newRow("E160 enter") << QStringLiteral("E160") << Enter
                                    << QStringList{QStringLiteral("E160"),
                                                   DyeGroup,
                                                   DyePurpose,
                                                   NoInfo,
                                                   QStringLiteral("Безопасен"),
                                                   QStringLiteral("E160b, E160d, E160f")}
                                    << DarkBlue << false;
        QTest::newRow("E121 button")
            << QStringLiteral("E121") << Button
            << QStringList{QStringLiteral("E121"),
                           DyeGroup,
                           QStringLiteral("Краситель цитрусовый красный 2"),
                           NoInfo,
                           QStringLiteral("Может вызывать злокачественные опухоли"),
                           QStringLiteral("Нет")}
            << DarkRed << true;
        // Not in the code list; the current list names it, no source gives a danger.
        QTest::newRow("E943a not listed")
            << QStringLiteral("E943a") << Enter << QStringList{QStringLiteral("E943a"),
                                                               MiscGroup,
                                                               QStringLiteral("Пропеллент (бутан)"),
                                                               NoInfo,
                                                               NoInfo,
                                                               QStringLiteral("E943, E943b")}
            << DarkRed << true;
        QTest::newRow("E950 without entry")
            << QStringLiteral("E950") << Button
            << QStringList{QStringLiteral("E950"),
                           MiscGroup,
                           QStringLiteral("Подсластитель, усилитель вкуса и аромата (ацесульфам "
                                          "калия)"),
                           NoInfo,
                           NoInfo,
                           QStringLiteral("Нет")}
            << DarkRed << false;
        QTest::newRow("blanks and lower case")
            << QStringLiteral("  e 3 3 0 ") << Button
            << QStringList{QStringLiteral("E330"),
                           QStringLiteral("Антиоксиданты"),
                           QStringLiteral("Лимонная кислота"),
                           QStringLiteral("Частично положительное действие на организм. Могут "
                                          "быть вредными при термообработке"),
                           QStringLiteral("Безопасен"),
                           QStringLiteral("Нет")}
            << DarkBlue << false;
        QTest::newRow("leading zero")
            << QStringLiteral("E0100") << Enter << QStringList{QStringLiteral("E100"),
                                                               DyeGroup,
                                                               DyePurpose,
                                                               NoInfo,
                                                               QStringLiteral("Безопасен"),
                                                               QStringLiteral("Нет")}
            << DarkBlue << false;
        QTest::newRow("E225 with Ctrl and Alt held")
            << QStringLiteral("E225") << CtrlAltEnter
            << QStringList{QStringLiteral("E225"),
                           QStringLiteral("Консерванты, дезинфектанты"),
                           QStringLiteral("Повышают срок хранения продуктов"),
                           NoInfo,
                           QStringLiteral("Является аллергеном (Не завершен комплекс испытаний)"),
                           QStringLiteral("Нет")}
            << DarkRed << true;
        QTest::newRow("E100E is E100e")
            << QStringLiteral("E100E") << KeypadEnter
            << QStringList{QStringLiteral("E100e"),
                           DyeGroup,
                           QStringLiteral("Нет в перечнях пищевых добавок ЕАЭС и ЕС"),
                           NoInfo,
                           NoInfo,
                           QStringLiteral("E100")}
            << DarkRed << false;
        QTest::newRow("Cyrillic letter is no letter")
            << QStringLiteral("Е160") << Button
            << QStringList{QStringLiteral("E160"),
                           DyeGroup,
                           DyePurpose,
                           NoInfo,
                           QStringLiteral("Безопасен"),
                           QStringLiteral("E160b, E160d, E160f")}
            << DarkBlue << false;
    }
    void decodes() {
        QFETCH(QString, typed);
        QFETCH(Way, way);
        QFETCH(QStringList, shown);
        QFETCH(QColor, dangerColour);
        QFETCH(bool, warning);

        AdditivesFixture f;
        enterCode(f, typed, way);

        QCOMPARE(f.messages.size(), size_t(0));
        QCOMPARE(f.combo()->currentText(), typed);
        // The code's row may carry the additive's name after the code (nameWithCode).
        QCOMPARE(f.form.lookupResult().texts[0], shown[0]);
        QVERIFY2(f.text("Label3(0)") == shown[0] ||
                     f.text("Label3(0)").startsWith(shown[0] + QStringLiteral(" (")),
                 qPrintable(f.text("Label3(0)")));
        for (int i = 1; i < 6; ++i) {
            const QByteArray name = "Label3(" + QByteArray::number(i) + ')';
            QCOMPARE(f.text(name.constData()), shown[i]);
        }
        QCOMPARE(textColour(f.child<QLabel>("Label3(4)")), dangerColour);
        QCOMPARE(f.child<QLabel>("Label4")->isVisible(), warning);
        QCOMPARE(f.printOffers, 1);
        QCOMPARE(f.combo()->count(), 263); // a typed code is never added to the list
    }

    void failures_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("message");
        QTest::addColumn<msgbox::Icon>("icon");
        QTest::addColumn<QString>("title");

        const QString nothing =
            QStringLiteral("Ничего не введено!\r\nВведите или выберите код пищевой добавки.");
        const auto unreadable = [](const QString& typed) {
            return QStringLiteral("Строка '") + typed +
                   QStringLiteral("' не может быть обработана!");
        };
        const auto notFound = [](const QString& typed) {
            return QStringLiteral("Пищевая добавка с кодом '") + typed +
                   QStringLiteral("' не найдена в базе программы!");
        };
        const QString inputError = QStringLiteral("Ошибка ввода");
        const QString result = QStringLiteral("Результат");
        const auto row = [&](const char* name, const QString& typed, Way way,
                             const QString& message, msgbox::Icon icon, const QString& title) {
            QTest::newRow(name) << typed << way << message << icon << title;
        };

        row("nothing, button", QString(), Button, nothing, msgbox::Icon::Exclamation, inputError);
        row("blanks only, enter", QStringLiteral("   "), Enter, nothing, msgbox::Icon::Exclamation,
            inputError);
        row("abc", QStringLiteral("abc"), Button, unreadable(QStringLiteral("abc")),
            msgbox::Icon::Critical, inputError);
        row("E alone", QStringLiteral("E"), Enter, unreadable(QStringLiteral("E")),
            msgbox::Icon::Critical, inputError);
        row("Cyrillic Е alone", QStringLiteral("Е"), Button, unreadable(QStringLiteral("Е")),
            msgbox::Icon::Critical, inputError);
        row("E0", QStringLiteral(" E0 "), Button, unreadable(QStringLiteral(" E0 ")),
            msgbox::Icon::Critical, inputError);
        row("E700", QStringLiteral("E700"), Button, notFound(QStringLiteral("E700")),
            msgbox::Icon::Exclamation, result);
        row("E50", QStringLiteral("E50"), ShiftEnter, notFound(QStringLiteral("E50")),
            msgbox::Icon::Exclamation, result);
        row("E1600", QStringLiteral("E1600"), Button, notFound(QStringLiteral("E1600")),
            msgbox::Icon::Exclamation, result);
        row("E199a", QStringLiteral("E199a"), Enter, notFound(QStringLiteral("E199a")),
            msgbox::Icon::Exclamation, result);
        row("E1", QStringLiteral("E1"), Button, notFound(QStringLiteral("E1")),
            msgbox::Icon::Exclamation, result);
        row("as typed, blanks kept", QStringLiteral(" e700 "), Button,
            notFound(QStringLiteral(" e700 ")), msgbox::Icon::Exclamation, result);
        // More digits than a code value holds: no crash, no wrap-around to a listed code.
        row("too long", QStringLiteral("E18446744073709551716"), Button,
            notFound(QStringLiteral("E18446744073709551716")), msgbox::Icon::Exclamation, result);
    }
    void failures() {
        QFETCH(QString, typed);
        QFETCH(Way, way);
        AdditivesFixture f;
        enterCode(f, typed, way);

        QCOMPARE(f.messages.size(), size_t(1));
        QTEST(f.messages[0].text, "message");
        QTEST(f.messages[0].icon, "icon");
        QTEST(f.messages[0].title, "title");
        QCOMPARE(f.messages[0].buttons, msgbox::Buttons::Ok);
        QCOMPARE(f.printOffers, 0);
        QCOMPARE(f.text("Label3(0)"), QString());
    }

    // A failed decoding clears the whole previous result, the sub-kinds and warning too.
    void failureClearsThePreviousResult() {
        AdditivesFixture f;
        f.typeAndClick(QStringLiteral("E943a"));
        QVERIFY(f.child<QLabel>("Label4")->isVisible());
        QCOMPARE(f.printOffers, 1);

        f.typeAndClick(QStringLiteral("E700"));
        QCOMPARE(f.messages.size(), size_t(1));
        for (const char* name :
             {"Label3(0)", "Label3(1)", "Label3(2)", "Label3(3)", "Label3(4)", "Label3(5)"})
            QCOMPARE(f.text(name), QString());
        QVERIFY(f.child<QLabel>("Label4")->isHidden());
        QCOMPARE(f.printOffers, 1);

        f.typeAndClick(QStringLiteral("E102"));
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E102 (тартразин)"));
        QCOMPARE(f.printOffers, 2);
    }

    // The additive's name after its code where the row holds it on one line; else the code
    // alone, the name in its tool tip.
    void nameWithCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("carmine") << "E120"
                                 << "E120 (кармины)"
                                 << "E120 (кармины)";
        QTest::newRow("sodium benzoate") << "E211"
                                         << "E211 (бензоат натрия)"
                                         << "E211 (бензоат натрия)";
        QTest::newRow("new code") << "E955"
                                  << "E955 (сукралоза)"
                                  << "E955 (сукралоза)";
        QTest::newRow("warning line leaves no room") << "E121"
                                                     << "E121"
                                                     << "E121 (цитрусовый красный 2)";
        QTest::newRow("too long for the row")
            << "E476"
            << "E476"
            << "E476 (эфиры полиглицерина и взаимоэтерифицированных рицинолевых кислот)";
        QTest::newRow("no list holds it") << "E698"
                                          << "E698"
                                          << "";
    }
    void nameWithCode() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, toolTip);
        AdditivesFixture f;
        f.typeAndClick(typed);
        QCOMPARE(f.text("Label3(0)"), shown);
        QCOMPARE(f.child<QLabel>("Label3(0)")->toolTip(), toolTip);
        // One line, left of the warning line when it shows.
        const QLabel* code = f.child<QLabel>("Label3(0)");
        QVERIFY(code->fontMetrics().horizontalAdvance(code->text()) <= code->width());
        if (f.child<QLabel>("Label4")->isVisible())
            QVERIFY(code->geometry().right() < f.child<QLabel>("Label4")->geometry().left());
    }

    void choosingFromTheListDecodesAtOnce() {
        AdditivesFixture f;
        f.chooseCode(QStringLiteral("E160B"));
        QCOMPARE(f.combo()->currentText(), QStringLiteral("E160B"));
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E160b (экстракты аннато)"));
        QCOMPARE(f.text("Label3(5)"), QStringLiteral("E160, E160d, E160f"));
        QCOMPARE(f.printOffers, 1);
        QVERIFY(f.messages.empty());
    }

    void arrowKeysChooseToo() {
        AdditivesFixture f;
        f.chooseCode(QStringLiteral("E121"));
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E121"));
        QTest::keyClick(f.combo(), Qt::Key_Down);
        QCOMPARE(f.combo()->currentText(), QStringLiteral("E122"));
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E122 (азорубин, кармуазин)"));
        QCOMPARE(f.printOffers, 2);
    }

    // Enter on a listed code decodes it once; leaving the box decodes nothing.
    void enterDecodesOnceAndLeavingDoesNot() {
        AdditivesFixture f;
        f.typeAndEnter(QStringLiteral("E100"));
        QCOMPARE(f.printOffers, 1);
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E100 (куркумин)"));

        f.type(QStringLiteral("E102"));
        QVERIFY(f.combo()->hasFocus());
        f.pressTab(1);
        f.chooseCategory(QStringLiteral("Опасные"));
        f.list()->setFocus();
        QVERIFY(!f.combo()->hasFocus());
        QCOMPARE(f.printOffers, 1);
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E100 (куркумин)"));
    }

    void categoryListOrder() {
        AdditivesFixture f;
        f.pressTab(1);
        const QStringList expected{
            QStringLiteral("Аллергенны"),
            QStringLiteral("Антиоксиданты"),
            QStringLiteral("Безопасные или относительно безопасные"),
            QStringLiteral("Вредные для здоровья"),
            QStringLiteral("Вызывающие болезни кожи"),
            QStringLiteral("Вызывающие болезни печени и почек"),
            QStringLiteral("Вызывающие злокачественные опухоли"),
            QStringLiteral("Запрещены"),
            QStringLiteral("Канцерогенны"),
            QStringLiteral("Консервант формальдегид"),
            QStringLiteral("Консерванты, дезинфектанты"),
            QStringLiteral("Краситель цитрусовый красный 2"),
            QStringLiteral("Красный амарант"),
            QStringLiteral("Лимонная кислота"),
            QStringLiteral("Нарушающие пищеварение"),
            QStringLiteral("Не прошли полный комплекс испытаний"),
            QStringLiteral("Опасные"),
            QStringLiteral("Пищевые красители"),
            QStringLiteral("Повреждающие органы пищеварения"),
            QStringLiteral("Повышающие чувствительность нервов"),
            QStringLiteral("Подозрительные"),
            QStringLiteral("Разное"),
            QStringLiteral("Разрушающие витамин B12"),
            QStringLiteral("Стабилизаторы / загустители"),
            QStringLiteral("Увеличивающие содержание холестерола"),
            QStringLiteral("Усилители вкуса и аромата"),
            QStringLiteral("Эмульгаторы"),
        };
        // A row shows the name alone, also to assistive tools; its number rides in the item data.
        QStringList names;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.list());
        QVERIFY(list);
        for (int row = 0; row < f.listCount(); ++row) {
            const QModelIndex item = f.listRow(row);
            names.append(item.data().toString());
            QCOMPARE(additives::categoryText(item.data(Qt::UserRole).toInt()),
                     additives::categoryText(additives::CategoriesByName()[size_t(row)].number));
            QVERIFY(!additives::categoryText(item.data(Qt::UserRole).toInt()).isEmpty());
            QAccessibleInterface* cell = list->child(row);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), item.data().toString());
        }
        QCOMPARE(names, expected);
    }

    void categoryTexts_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("ends");
        QTest::newRow("Разное") << QStringLiteral("Разное") << MiscGroup + QStringLiteral(": ")
                                << QString() << QStringLiteral(": От E900 и выше...");
        QTest::newRow("flavour") << QStringLiteral("Усилители вкуса и аромата")
                                 << QStringLiteral("Улучшают вкусовые качества: От E600 до E699")
                                 << QString() << QStringLiteral("E699");
        QTest::newRow("citrus red")
            << QStringLiteral("Краситель цитрусовый красный 2")
            << QStringLiteral("Запрещенный краситель: E121") << QString() << QStringLiteral("E121");
        QTest::newRow("allergens")
            << QStringLiteral("Аллергенны") << QStringLiteral("E102, E104, E107, E110, E120")
            << QStringLiteral("E160B") << QStringLiteral("E620, E621, E901");
        QTest::newRow("restricted")
            << QStringLiteral("Не прошли полный комплекс испытаний")
            << QStringLiteral("E103, E107, E125") << QStringLiteral("E153, 154, 155")
            << QStringLiteral("E1521, ");
    }
    void categoryTexts() {
        QFETCH(QString, category);
        QFETCH(QString, starts);
        QFETCH(QString, holds);
        QFETCH(QString, ends);
        AdditivesFixture f;
        f.pressTab(1);
        f.chooseCategory(category);
        const QString shown = f.child<QPlainTextEdit>("Text1")->toPlainText();
        QVERIFY2(shown.startsWith(starts), qPrintable(shown));
        QVERIFY2(shown.contains(holds), qPrintable(shown));
        QVERIFY2(shown.endsWith(ends), qPrintable(shown));
    }

    void tabSwitchingKeepsBothTabs() {
        AdditivesFixture f;
        XPButton* tab0 = f.child<XPButton>("TabButton(0)");
        XPButton* tab1 = f.child<XPButton>("TabButton(1)");
        QWidget* page0 = f.child<QWidget>("Picture1(0)");
        QWidget* page1 = f.child<QWidget>("Picture1(1)");
        f.typeAndClick(QStringLiteral("E121"));

        // The click switches, not the press alone.
        QTest::mousePress(tab1, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(page0->isVisible());
        QVERIFY(tab0->isLatched());
        QTest::mouseRelease(tab1, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(page1->isVisible());
        QVERIFY(page0->isHidden());
        QVERIFY(tab1->isLatched());
        QVERIFY(!tab0->isLatched());
        // The pressed tab stands in front where the two overlap.
        const QPoint overlap = tab0->geometry().topRight() + QPoint(0, 5);
        QCOMPARE(f.form.childAt(overlap), tab1);

        f.chooseCategory(QStringLiteral("Запрещены"));
        QCOMPARE(f.child<QPlainTextEdit>("Text1")->toPlainText(),
                 QStringLiteral("E121, E123, E181, E201, E203, E230, E236, E240, E264, E328"));

        f.pressTab(0);
        QVERIFY(page0->isVisible());
        QVERIFY(page1->isHidden());
        QVERIFY(tab0->isLatched());
        QVERIFY(!tab1->isLatched());
        QCOMPARE(f.form.childAt(overlap), tab0);
        QCOMPARE(f.combo()->currentText(), QStringLiteral("E121"));
        QCOMPARE(f.text("Label3(0)"), QStringLiteral("E121"));
        QVERIFY(f.child<QLabel>("Label4")->isVisible());

        // The pressed tab again: the same page stays.
        f.pressTab(0);
        QVERIFY(page0->isVisible());
        QVERIFY(tab0->isLatched());

        f.pressTab(1);
        QCOMPARE(f.list()->currentIndex().data().toString().left(9), QStringLiteral("Запрещены"));
        QCOMPARE(f.child<QPlainTextEdit>("Text1")->toPlainText(),
                 QStringLiteral("E121, E123, E181, E201, E203, E230, E236, E240, E264, E328"));
        QCOMPARE(f.printOffers, 1);
    }

    void reloadStartsFromTheDesignState() {
        AdditivesFixture first;
        first.typeAndClick(QStringLiteral("E121"));
        first.pressTab(1);
        AdditivesFixture second;
        QVERIFY(second.child<QWidget>("Picture1(0)")->isVisible());
        QCOMPARE(second.text("Label3(0)"), QString());
        QVERIFY(second.child<QLabel>("Label4")->isHidden());
        QCOMPARE(second.printOffers, 0);
    }
};

QTEST_MAIN(TestAdditivesWindow)
#include "test_additives_window.moc"
