#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class Panel3d;
class LinkLabel;
class XPButton;

// The About window: version, author line, a notice on the materials and two live links (the
// web site and the support e-mail), each opening the target held in its tool tip.
class FormAbout : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load.
    explicit FormAbout(QWidget* parent = nullptr);

    // Sets the version and the author line.
    void Form_Load();
    // Every link blue and not underlined.
    void DisLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void Mail_MouseDown(int Index);
    void Mail_MouseMove(int Index);
    void Mail_MouseUp(int Index);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    Panel3d* Panel3d2 = nullptr;
    Panel3d* Panel3d5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    Panel3d* Panel3d1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    Panel3d* Panel3d3 = nullptr;
    Panel3d* Panel3d4 = nullptr;
    QLabel* Label7 = nullptr;
    Panel3d* Panel3d6 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    std::array<LinkLabel*, 2> Mail{};
    XPButton* Command2 = nullptr;

    QPixmap m_background;
};
