#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "controls/PropertyBag.h"
#include "controls/XPButton.h"

#include <QMetaEnum>
#include <QTest>
#include <memory>

namespace {

QPixmap filled(int w, int h, const QColor& c) {
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// A container with its own font, as the windows have.
struct Form {
    QWidget window;
    Form() {
        window.setFont(QFont("Tahoma", 8));
        window.resize(300, 100);
    }
    XPButton* button(const QString& name) {
        auto* b = new XPButton(&window);
        b->setObjectName(name);
        setTwipsGeometry(b, 60, 60, 2370, 375);
        return b;
    }
};

// Pictures are compared by what they show.
QVariant comparable(const QVariant& v) {
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
    return v;
}

} // namespace

class TestXPButtonProperties : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySavedProperty_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("saved");
        const auto row = [](const char* name, const QVariant& value, const QVariant& saved) {
            QTest::newRow(name) << QByteArray(name) << value << saved;
        };
        const QPixmap red = filled(4, 4, Qt::red);
        row("Font", QFont("Tahoma", 11), QFont("Tahoma", 11));
        row("Caption", "Со&хранить", "Со&хранить");
        row("Enabled", false, false);
        row("TextColor", QVariant::fromValue(rgbValue(1, 2, 3)), 0x030201u);
        row("HoverColor", QVariant::fromValue(OleColor(33023)), 33023u);
        row("BackgroundColor", QVariant::fromValue(OleColor(14737632)), 14737632u);
        row("Picture", red, red);
        row("PictureHover", red, red);
        row("PicturePressed", red, red);
        row("DrawNoHoverThinLine", true, true);
        row("NoDown", true, true);
        row("IsPressed", true, true);
        row("TextAlignH", QVariant::fromValue(XPButton::AlignRight), 2);
        row("TextAlignV", QVariant::fromValue(XPButton::AlignBottom), 2);
        row("PictureAlignH", QVariant::fromValue(XPButton::AlignLeft), 1);
        row("PictureAlignV", QVariant::fromValue(XPButton::AlignV(7)), 7);
    }
    void everySavedProperty() {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        QFETCH(QVariant, saved);
        Form form;
        // A brand-new button: captioned with its name, everything else at its default.
        XPButton* b = form.button("XPButton1");
        b->setCaption(b->objectName());
        QVERIFY(b->setProperty(name, value));
        QCOMPARE(comparable(b->property(name)), comparable(value));

        // Saved alone (everything else is at its default), in the saved form.
        PropertyBag bag;
        b->WriteProperties(bag);
        QCOMPARE(bag.names(), QStringList{QString::fromLatin1(name)});
        QCOMPARE(comparable(*bag.value(QString::fromLatin1(name))), comparable(saved));

        // Read back under the lower-case name a stored definition uses.
        XPButton* twin = form.button("XPButton1");
        twin->ReadProperties(PropertyBag{{QString::fromLatin1(name).toLower(), saved}});
        QCOMPARE(comparable(twin->property(name)), comparable(value));

        std::unique_ptr<XPButton> copy(XPButton::copyOf(*b, &form.window));
        QCOMPARE(comparable(copy->property(name)), comparable(value));
    }

    void theSavedPropertiesAreTheClassProperties() {
        // Declared once, in the class; the saved ones in the order a definition writes them.
        const QMetaObject& mo = XPButton::staticMetaObject;
        QStringList saved, unsaved;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
            (mo.property(i).isStored() ? saved : unsaved) << mo.property(i).name();
        QCOMPARE(saved, (QStringList{"Font", "Caption", "Enabled", "TextColor", "HoverColor",
                                     "BackgroundColor", "Picture", "PictureHover", "PicturePressed",
                                     "DrawNoHoverThinLine", "NoDown", "IsPressed", "TextAlignH",
                                     "TextAlignV", "PictureAlignH", "PictureAlignV"}));
        QCOMPARE(unsaved, (QStringList{"NoRefresh", "Latching"}));
        QVERIFY(mo.property(mo.indexOfProperty("TextAlignH")).isEnumType());
        QCOMPARE(QMetaEnum::fromType<XPButton::AlignV>().valueToKey(XPButton::AlignBottom),
                 "AlignBottom");
    }

    void readsNamesCaseBlindAndDefaultsTheRest() {
        Form form;
        XPButton* b = form.button("TabButton(0)");
        // Values from an earlier state that the definition does not give return to defaults.
        b->setTextColor(rgbValue(1, 2, 3));
        b->setNoDown(true);
        b->setPictureAlignV(XPButton::AlignBottom);
        b->setPicture(filled(8, 8, Qt::red));
        b->ReadProperties(PropertyBag{{"caption", "Расшифровка &кода"},
                                      {"hovercolor", 33023},
                                      {"BACKGROUNDCOLOR", "&H00E0E0E0&"},
                                      {"drawnohoverthinline", true},
                                      {"ispressed", "True"},
                                      {"textalignh", "1"}});
        QCOMPARE(b->Caption(), QStringLiteral("Расшифровка &кода"));
        QCOMPARE(b->accessKey(), std::optional<QChar>(QChar(u'к')));
        QCOMPARE(b->HoverColor(), OleColor(33023));
        QCOMPARE(b->BackgroundColor(), rgbValue(224, 224, 224));
        QVERIFY(b->DrawNoHoverThinLine());
        QVERIFY(b->IsPressed());
        QCOMPARE(b->TextAlignH(), XPButton::AlignLeft);
        QCOMPARE(b->TextColor(), syscolor::ButtonText);
        QVERIFY(!b->NoDown());
        QCOMPARE(b->PictureAlignV(), XPButton::AlignMiddle);
        QVERIFY(b->Picture().isNull());
        QVERIFY(b->Enabled());
        QCOMPARE(b->Font(), form.window.font());
        // Loading paints nothing; showing paints once, in the pressed look.
        QCOMPARE(b->refreshCount(), 0);
        form.window.show();
        QCOMPARE(b->refreshCount(), 1);
        QCOMPARE(b->surface().pixelColor(5, 3), QColor(252, 188, 124));
    }

    void missingCaptionTakesTheDisplayName() {
        Form form;
        XPButton* b = form.button("Command1");
        b->ReadProperties(PropertyBag{});
        QCOMPARE(b->Caption(), QStringLiteral("Command1"));
    }

    void unreadableValuesAreSkipped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("enabled text") << "enabled" << QVariant("maybe");
        QTest::newRow("colour text") << "hovercolor" << QVariant("orange");
        QTest::newRow("colour too large") << "hovercolor" << QVariant(qint64(1) << 33);
        QTest::newRow("alignment list") << "textalignh" << QVariant(QStringList{"1"});
        QTest::newRow("alignment float text") << "pictureAlignV" << QVariant("1.5");
        QTest::newRow("caption number") << "caption" << QVariant(12);
        QTest::newRow("picture path missing") << "picture" << QVariant(":/nowhere.png");
        QTest::newRow("font garbage") << "font" << QVariant(QVariantList{1, 2});
        QTest::newRow("empty value") << "noDown" << QVariant();
    }
    void unreadableValuesAreSkipped() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        Form form;
        XPButton* b = form.button("XPButton2");
        const QFont font("Tahoma", 12);
        b->setButtonFont(font);
        b->setCaption("Прежний");
        b->setEnabledState(false);
        b->setHoverColor(rgbValue(9, 9, 9));
        b->setTextAlignH(XPButton::AlignRight);
        b->setPictureAlignV(XPButton::AlignBottom);
        b->setNoDown(true);
        b->setPicture(filled(16, 16, Qt::red));

        PropertyBag bag{{"Font", font},     {"Caption", "Прежний"},
                        {"Enabled", false}, {"HoverColor", rgbValue(9, 9, 9)},
                        {"TextAlignH", 2},  {"PictureAlignV", 2},
                        {"NoDown", true},   {"Picture", filled(16, 16, Qt::red)}};
        bag.write(name, value);
        b->ReadProperties(bag);
        QCOMPARE(b->Font(), font);
        QCOMPARE(b->Caption(), QStringLiteral("Прежний"));
        QVERIFY(!b->Enabled());
        QCOMPARE(b->HoverColor(), rgbValue(9, 9, 9));
        QCOMPARE(b->TextAlignH(), XPButton::AlignRight);
        QCOMPARE(b->PictureAlignV(), XPButton::AlignBottom);
        QVERIFY(b->NoDown());
        QCOMPARE(b->Picture().size(), QSize(16, 16));
    }

    void valueForms_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("negative long colour")
            << "BackgroundColor" << QVariant(qint32(0x8000000F)) << QVariant(0x8000000Fu);
        QTest::newRow("hex colour")
            << "TextColor" << QVariant("&H80000012&") << QVariant(0x80000012u);
        QTest::newRow("QColor") << "HoverColor" << QVariant(QColor(255, 128, 0))
                                << QVariant(33023u);
        QTest::newRow("bool -1") << "NoDown" << QVariant(-1) << QVariant(true);
        QTest::newRow("bool text") << "IsPressed" << QVariant("false") << QVariant(false);
        QTest::newRow("alignment out of range kept") << "TextAlignV" << QVariant(7) << QVariant(7);
    }
    void valueForms() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        Form form;
        XPButton* b = form.button("b");
        b->setIsPressed(true);
        b->ReadProperties(PropertyBag{{name, value}});
        const QVariant got = name == "BackgroundColor" ? QVariant(b->BackgroundColor())
                             : name == "TextColor"     ? QVariant(b->TextColor())
                             : name == "HoverColor"    ? QVariant(b->HoverColor())
                             : name == "NoDown"        ? QVariant(b->NoDown())
                             : name == "IsPressed"     ? QVariant(b->IsPressed())
                                                       : QVariant(b->TextAlignV());
        QCOMPARE(got, expected);
    }

    void disabledByItsDefinition() {
        Form form;
        XPButton* b = form.button("XPButton1");
        b->ReadProperties(PropertyBag{{"caption", "&Ok"}, {"enabled", false}});
        int clicks = 0;
        connect(b, &XPButton::Click, this, [&clicks] { ++clicks; });
        connect(b, &XPButton::MouseDown, this, [&clicks] { ++clicks; });
        form.window.show();
        QApplication::setActiveWindow(&form.window);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // Drawn disabled: the interior in the face colour, no hover ring on a move.
        QCOMPARE(b->surface().pixelColor(5, 3), toQColor(syscolor::ButtonFace));
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(&form.window, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(clicks, 0);
        b->setEnabledState(true);
        QTest::keyClick(&form.window, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(clicks, 3);
    }

    void writesInSaveOrderOmittingDefaults() {
        Form form;
        XPButton* b = form.button("TabButton(1)");
        // Set in another order than the save order.
        b->setPictureAlignV(XPButton::AlignTop);
        b->setPictureAlignH(XPButton::AlignRight);
        b->setTextAlignV(XPButton::AlignBottom);
        b->setTextAlignH(XPButton::AlignLeft);
        b->setIsPressed(true);
        b->setNoDown(true);
        b->setDrawNoHoverThinLine(true);
        b->setPicturePressed(filled(4, 4, Qt::blue));
        b->setPictureHover(filled(4, 4, Qt::green));
        b->setPicture(filled(4, 4, Qt::red));
        b->setBackgroundColor(rgbValue(224, 224, 224));
        b->setHoverColor(33023);
        b->setTextColor(rgbValue(0, 0, 0));
        b->setEnabledState(false);
        b->setCaption("Список");
        b->setButtonFont(QFont("Tahoma", 11));
        PropertyBag bag;
        b->WriteProperties(bag);
        QCOMPARE(bag.names(),
                 (QStringList{"Font", "Caption", "Enabled", "TextColor", "HoverColor",
                              "BackgroundColor", "Picture", "PictureHover", "PicturePressed",
                              "DrawNoHoverThinLine", "NoDown", "IsPressed", "TextAlignH",
                              "TextAlignV", "PictureAlignH", "PictureAlignV"}));

        // What was written reads back into an equal button.
        XPButton* twin = form.button("TabButton(1)");
        twin->ReadProperties(bag);
        PropertyBag again;
        twin->WriteProperties(again);
        QCOMPARE(again.names(), bag.names());
        QCOMPARE(twin->Font(), b->Font());
        QVERIFY(!twin->Enabled());
        QCOMPARE(twin->TextColor(), rgbValue(0, 0, 0));
        QCOMPARE(twin->PicturePressed().toImage(), b->PicturePressed().toImage());
        QCOMPARE(twin->PictureAlignV(), XPButton::AlignTop);
    }

    void defaultsAreNotWritten() {
        Form form;
        XPButton* b = form.button("XPButton3");
        b->setCaption("XPButton3");
        b->setTextColor(syscolor::ButtonText);
        b->setBackgroundColor(syscolor::ButtonFace);
        PropertyBag bag;
        b->WriteProperties(bag);
        QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(',')));
        b->setTextAlignH(XPButton::AlignH(5));
        b->setCaption("");
        b->WriteProperties(bag);
        QCOMPARE(bag.names(), (QStringList{"Caption", "TextAlignH"}));
    }
};

QTEST_MAIN(TestXPButtonProperties)
#include "test_controls_properties.moc"
