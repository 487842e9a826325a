#pragma once

#include "controls/Colors.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <functional>

class OutlineShape;
class XPButton;
class QWidget;

// The tabs of a section window: tab buttons "TabButton(i)" over pages "Picture1(i)", all
// children of the window, with the rule "Line1" lying behind the buttons. A click on a tab
// (by the mouse, Space, Enter or its access key) shows its page; the current tab is latched
// and stands in front.
class TabStrip : public QObject {
    Q_OBJECT
public:
    // The colours of every tab button.
    static constexpr OleColor HoverColor = rgbValue(255, 128, 0);        // orange, 33023
    static constexpr OleColor BackgroundColor = rgbValue(224, 224, 224); // light grey, 14737632

    // The rule runs from left to right at top (twips) under the tab row.
    TabStrip(QWidget* window, int ruleLeft, int ruleRight, int ruleTop = 420);

    // Adds tab i: its button with the caption and its page, each placed in twips. The first
    // tab starts pressed with its page shown; later pages start hidden. Returns the page.
    QWidget* addTab(const QString& caption, const QRect& buttonTwips, const QRect& pageTwips);
    // The same with a page of the window's own, a child of the window made for it: the strip
    // names and places it as it does its own pages.
    QWidget* addTab(const QString& caption, const QRect& buttonTwips, QWidget* page,
                    const QRect& pageTwips);

    // Page i's controls are made by build the first time the page is shown (at once for the
    // current page), not before: a window shows one page at its start.
    void setPageBuilder(int index, std::function<void(QWidget* page)> build);

    // The tab switch: hides every page and releases every tab, then shows page i (made first,
    // if it has yet to be), presses tab i and brings it to the front.
    void setCurrent(int index);
    int current() const { return m_current; }

    XPButton* button(int index) const { return m_buttons.at(index); }
    QWidget* page(int index) const { return m_pages.at(index); }
    OutlineShape* rule() const { return m_rule; }

Q_SIGNALS:
    // After every switch, also to the tab already shown.
    void switched(int index);

private:
    void buildPage(int index);

    QWidget* m_window;
    OutlineShape* m_rule;
    QList<XPButton*> m_buttons;
    QList<QWidget*> m_pages;
    QList<std::function<void(QWidget*)>> m_builders; // of the pages not made yet
    int m_current = 0;
};
