#pragma once

#include <QAccessibleWidget>

class XPButton;

// What assistive tools see of the push button: a push button named by its caption as shown,
// pressed while latched (and checked, when checkable), with a press action.
class XPButtonAccessible : public QAccessibleWidget {
public:
    explicit XPButtonAccessible(XPButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Makes Qt's accessibility ask this class for every XPButton; called once.
    static void install();

private:
    XPButton* button() const;
};
