#pragma once

#include "controls/SectionWindow.h"
#include "shell/Sections.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class LinkLabel;
class OutlineShape;
class XPButton;

// The main window: a menu pane with one button per section, a content pane holding the one
// active section window, the print and About buttons and the error-report link.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load: the remembered section is opened at once.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The section switch, also the click handler of the menu buttons. A number that names no
    // section of the table empties the content pane.
    void XPButton1_Click(short Index);
    // All menu buttons enabled, caption label empty.
    void EnableAll();
    // Prints the page header and the active section's content on the current printer.
    void PrintInfo();

    // The section window embedded now, or none.
    SectionWindow* activeSection() const { return m_activeSection; }
    // The number of the last section requested (-1 right after load started).
    short currentSection() const { return m_currentSection; }
    // The number of the last section fully shown; written to the store on exit.
    short lastShownSection() const { return m_lastShownSection; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void Form_Unload();
    void unloadActiveSection();
    void focusActiveSection(Qt::FocusReason reason);
    void XPButton2_MouseDown();
    void XPButton3_Click();
    void Mail_Click();

    // Controls, named as in the window definition.
    QWidget* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    OutlineShape* Shape2 = nullptr;
    QList<XPButton*> XPButton1; // one per section
    std::array<LinkLabel*, 1> Mail{};
    QWidget* Picture2 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label2 = nullptr;
    OutlineShape* Shape1 = nullptr;
    XPButton* XPButton3 = nullptr;
    XPButton* XPButton2 = nullptr;
    QLabel* Image3 = nullptr;

    SectionMemory m_memory;
    QPointer<SectionWindow> m_activeSection;
    short m_currentSection = -1;
    short m_lastShownSection = 0;
    QString m_appName;
    QString m_sectionName;
    QPixmap m_background;
};
