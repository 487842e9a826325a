// The push button's properties as tools read them (QObject::property), and copies of a button.
#include "controls/Colors.h"
#include "controls/Geometry.h"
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
    void everyProperty_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        const auto row = [](const char* name, const QVariant& value) {
            QTest::newRow(name) << QByteArray(name) << value;
        };
        const QPixmap red = filled(4, 4, Qt::red);
        row("font", QFont("Tahoma", 11));
        row("caption", "Со&хранить");
        row("text", "Со&хранить");
        row("enabled", false);
        row("textColor", QVariant::fromValue(rgbValue(1, 2, 3)));
        row("hoverColor", QVariant::fromValue(OleColor(33023)));
        row("backgroundColor", QVariant::fromValue(OleColor(14737632)));
        row("picture", red);
        row("pictureHover", red);
        row("picturePressed", red);
        row("drawNoHoverThinLine", true);
        row("noDown", true);
        row("latched", true);
        row("checkable", true);
        row("textAlignH", QVariant::fromValue(XPButton::AlignRight));
        row("textAlignV", QVariant::fromValue(XPButton::AlignBottom));
        row("pictureAlignH", QVariant::fromValue(XPButton::AlignLeft));
        row("pictureAlignV", QVariant::fromValue(XPButton::AlignV(7)));
    }
    void everyProperty() {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        Form form;
        XPButton* b = form.button("XPButton1");
        b->setCaption(b->objectName());
        QVERIFY(b->setProperty(name, value));
        QCOMPARE(comparable(b->property(name)), comparable(value));

        std::unique_ptr<XPButton> copy(XPButton::copyOf(*b, &form.window));
        QCOMPARE(comparable(copy->property(name)), comparable(value));
    }

    void thePropertiesAreTheClassProperties() {
        // Declared once, in the class; noRefresh is a passing state, not a setting.
        const QMetaObject& mo = XPButton::staticMetaObject;
        QStringList stored, passing;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
            (mo.property(i).isStored() ? stored : passing) << mo.property(i).name();
        QCOMPARE(stored, (QStringList{"caption", "textColor", "hoverColor", "backgroundColor",
                                      "picture", "pictureHover", "picturePressed",
                                      "drawNoHoverThinLine", "noDown", "latched", "textAlignH",
                                      "textAlignV", "pictureAlignH", "pictureAlignV"}));
        QCOMPARE(passing, QStringList{"noRefresh"});
        QVERIFY(mo.property(mo.indexOfProperty("textAlignH")).isEnumType());
        QCOMPARE(QMetaEnum::fromType<XPButton::AlignV>().valueToKey(XPButton::AlignBottom),
                 "AlignBottom");
    }

    // A checkable button keeps its latch as its checked state, whichever way it is set.
    void aCheckableButtonsLatchIsItsCheckedState_data() {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QByteArray>("setBy");
        QTest::addColumn<bool>("latched");
        QTest::addColumn<bool>("checked");
        QTest::newRow("checkable, latched") << true << QByteArray("latched") << true << true;
        QTest::newRow("checkable, checked") << true << QByteArray("checked") << true << true;
        QTest::newRow("plain, latched") << false << QByteArray("latched") << true << false;
        QTest::newRow("plain, checked") << false << QByteArray("checked") << false << false;
    }
    void aCheckableButtonsLatchIsItsCheckedState() {
        QFETCH(bool, checkable);
        QFETCH(QByteArray, setBy);
        QFETCH(bool, latched);
        QFETCH(bool, checked);
        Form form;
        XPButton* b = form.button("TabButton(0)");
        b->setCheckable(checkable);
        form.window.show();
        QVERIFY(b->setProperty(setBy, true));
        QCOMPARE(b->isLatched(), latched);
        QCOMPARE(b->isChecked(), checked);
        // The latched look, away from the pointer.
        QCOMPARE(b->surface().pixelColor(5, 3) != toQColor(syscolor::ButtonFace), latched);
        // A click does not toggle it: the window latches the button it makes current.
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(b->isLatched(), latched);
        QCOMPARE(b->isChecked(), checked);
    }

    void disabledBeforeItIsShown() {
        Form form;
        XPButton* b = form.button("XPButton1");
        b->setCaption("&Ok");
        b->setEnabled(false);
        int clicks = 0;
        connect(b, &XPButton::clicked, this, [&clicks] { ++clicks; });
        connect(b, &XPButton::mouseDown, this, [&clicks] { ++clicks; });
        form.window.show();
        QApplication::setActiveWindow(&form.window);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // Drawn disabled: the interior in the face colour, no hover ring on a move.
        QCOMPARE(b->surface().pixelColor(5, 3), toQColor(syscolor::ButtonFace));
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(&form.window, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(clicks, 0);
        b->setEnabled(true);
        QTest::keyClick(&form.window, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(clicks, 3);
    }
};

QTEST_MAIN(TestXPButtonProperties)
#include "test_controls_properties.moc"
