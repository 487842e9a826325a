#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class LinkLabel;
class XPButton;

// The About window: version, author line, a notice on the materials and two live links (the
// web site and the support e-mail), each opening the target held in its tool tip.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the window and shows the version and the author line.
    explicit AboutDialog(QWidget* parent = nullptr);

    // Every link blue and not underlined.
    void resetLinks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter that no control took presses "Ok".
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void showBuildInfo();
    void onLinkPressed(int index);
    void onLinkHovered(int index);

    QLabel* m_version = nullptr;
    QLabel* m_author = nullptr;
    // [0] the support e-mail, [1] the web site.
    std::array<LinkLabel*, 2> m_links{};
    XPButton* m_okButton = nullptr;

    QPixmap m_background;
};
