#pragma once

#include "controls/SectionWindow.h"
#include "shell/Sections.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QSvgRenderer;
class LinkLabel;
class OutlineShape;
class XPButton;

// The main window: a menu pane with one button per section, a content pane holding the one
// active section window, the print and About buttons and the error-report link.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load: the remembered section is opened at once.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The section switch, also the click handler of the menu buttons. A number that names no
    // section of the table empties the content pane.
    void showSection(short index);
    // All menu buttons enabled, section title empty.
    void enableAllSections();
    // Prints the page header and the active section's content on the current printer.
    void printActiveSection();
    // The logo printed at the head of every page, 260 x 36 pixels; drawn when asked for, as
    // the start has no use for it.
    QImage printLogo() const;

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
    void openLastSection();
    void closeWindow();
    void unloadActiveSection();
    void focusActiveSection(Qt::FocusReason reason);
    void showAbout();
    void openPrintDialog();
    void reportError();

    QWidget* m_menuPane = nullptr;
    QLabel* m_menuHeader = nullptr;
    QLabel* m_menuTitle = nullptr;
    OutlineShape* m_menuFrame = nullptr;
    QList<XPButton*> m_sectionButtons; // one per section
    LinkLabel* m_reportLink = nullptr;
    QWidget* m_contentPane = nullptr;
    QLabel* m_contentHeader = nullptr;
    QLabel* m_sectionTitle = nullptr;
    OutlineShape* m_contentFrame = nullptr;
    XPButton* m_printButton = nullptr;
    XPButton* m_aboutButton = nullptr;

    SectionMemory m_memory;
    QPointer<SectionWindow> m_activeSection;
    short m_currentSection = -1;
    short m_lastShownSection = 0;
    QString m_appName;
    QString m_sectionName;
    QSvgRenderer* m_background = nullptr;
};
