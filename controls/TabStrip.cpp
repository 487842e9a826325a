#include "controls/TabStrip.h"

#include "controls/Geometry.h"
#include "controls/OutlineShape.h"
#include "controls/ReadingOrder.h"
#include "controls/XPButton.h"

#include <utility>

TabStrip::TabStrip(QWidget* window, int ruleLeft, int ruleRight, int ruleTop)
    : QObject(window), m_window(window) {
    m_rule = placeControl<OutlineShape>(window, QStringLiteral("Line1"), ruleLeft, ruleTop,
                                        ruleRight - ruleLeft, twips::PerPixel);
    m_rule->setBorderColor(syscolor::ButtonShadow);
    // A drawn line lies under every control: the tab buttons' lower edge covers it.
    m_rule->lower();
}

QWidget* TabStrip::addTab(const QString& caption, const QRect& buttonTwips,
                          const QRect& pageTwips) {
    return addTab(caption, buttonTwips, new QWidget(m_window), pageTwips);
}

QWidget* TabStrip::addTab(const QString& caption, const QRect& buttonTwips, QWidget* page,
                          const QRect& pageTwips) {
    const int index = int(m_buttons.size());
    auto* button = placeControl<XPButton>(m_window, QStringLiteral("TabButton(%1)").arg(index),
                                          buttonTwips.x(), buttonTwips.y(), buttonTwips.width(),
                                          buttonTwips.height());
    button->setCaption(caption);
    button->setHoverColor(HoverColor);
    button->setBackgroundColor(BackgroundColor);
    button->setDrawNoHoverThinLine(true);
    button->setCheckable(true);
    button->setLatched(index == m_current);
    connect(button, &XPButton::clicked, this, [this, index] { setCurrent(index); });
    m_buttons.append(button);

    page->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
    setTwipsGeometry(page, pageTwips.x(), pageTwips.y(), pageTwips.width(), pageTwips.height());
    // Above its button, as a page made after it stands.
    page->raise();
    readInScreenOrder(page);
    if (index != m_current)
        page->hide();
    m_pages.append(page);
    m_builders.append(std::function<void(QWidget*)>());
    m_buttons.at(m_current)->raise();
    return page;
}

void TabStrip::setPageBuilder(int index, std::function<void(QWidget* page)> build) {
    m_builders[index] = std::move(build);
    if (index == m_current)
        buildPage(index);
}

void TabStrip::buildPage(int index) {
    // Taken out first: what it makes may switch pages.
    if (const auto build = std::exchange(m_builders[index], nullptr))
        build(m_pages[index]);
}

void TabStrip::setCurrent(int index) {
    // A focus on a page going away is given up, not passed along the Tab chain to whatever
    // control comes next (a button outside the section, say).
    if (QWidget* focus = m_window->focusWidget()) {
        for (int i = 0; i < m_pages.size(); ++i)
            if (i != index && m_pages[i]->isAncestorOf(focus))
                focus->clearFocus();
    }
    // The page shown already is not hidden first: hiding it would send its focus away.
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (i != index)
            m_pages[i]->hide();
        m_buttons[i]->setLatched(false);
    }
    m_current = index;
    // Made while hidden, so that its controls are shown with it.
    buildPage(index);
    m_pages[index]->show();
    m_buttons[index]->setLatched(true);
    m_buttons[index]->raise();
    Q_EMIT switched(index);
}
