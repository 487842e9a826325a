#pragma once

#include "controls/Colors.h"
#include "controls/SectionWindow.h"
#include "controls/WaitCursor.h"
#include "printing/Printout.h"

#include <QImage>
#include <QStringList>
#include <array>
#include <memory>

class BarcodePicture;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class TabStrip;
class XPButton;

namespace reader {
class ReaderJob;
struct Answer;
struct PictureSource;
} // namespace reader

// The barcode section: a decoding page that judges a typed EAN-13, EAN-8 or UPC-12 code and
// a generation page that composes a new EAN code; both draw the code and save the drawing.
class FormEAN : public SectionWindow, public printing::Printout {
    Q_OBJECT
    // True while a picture is being read (in the reader process); Escape stops it.
    Q_PROPERTY(bool readingPicture READ isReadingPicture NOTIFY readingPictureChanged)
public:
    explicit FormEAN(QWidget* parent = nullptr);
    ~FormEAN() override;

    bool isReadingPicture() const;

Q_SIGNALS:
    void readingPictureChanged(bool reading);

public:
    printing::Printout* printout() override { return this; }
    void loadContent() override;
    void ToPrinter(printing::PrintSurface& printer) override;

    // Fills the range list from the prefix table and selects its first entry.
    void ZapolnCombo3();
    // Fills the prefix list from the given row and selects its first entry.
    void ZapolnPrefix(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createFrame();
    void createDecodingPage();
    void createGenerationPage();

    void Combo1_Click();
    void Command1_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Command2_Click();
    void XPButton1_MouseDown();
    void XPButton2_MouseDown();

    // The prefix table, also shown in the hidden List1.
    void rebuildBaza();
    int selectedType() const;
    // Limits typing in Text1 to `count` characters without cutting what is there already.
    void limitText1(int count);
    void setResult(int index, const QString& text, OleColor color);

    // The code read from a picture on the decoding page: dropped, pasted or opened from the
    // code field's context menu (FormEANPicture.cpp).
    void setupPictureInput();
    bool decodingPageShown() const;
    // Drops of pictures onto the code field and Ctrl+V on the page's controls, before the
    // controls' own handling; true when taken.
    bool pictureEvent(QObject* watched, QEvent* event);
    void Text1_ContextMenu(const QPoint& pos);
    void openPicture();
    void pastePicture();
    // Reads the picture's code in the reader process, the window staying usable meanwhile,
    // then decodes it as the decode button does, or says that it holds none.
    void readPicture(const reader::PictureSource& source);
    void onPictureRead(const reader::Answer& answer);
    void cancelPictureReading();

    // Window-level controls; the tab strip holds TabButton(0..1), Picture1(0..1) and Line1.
    TabStrip* m_tabs = nullptr;
    QWidget* Picture4 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;

    // Decoding page.
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo2 = nullptr;
    XPButton* Command1 = nullptr;
    QFrame* Text2 = nullptr;
    BarcodePicture* Picture2 = nullptr;
    XPButton* XPButton2 = nullptr;
    std::array<QLabel*, 4> Label2{};
    std::array<QLabel*, 4> Label3{};
    QLabel* Image1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;

    // Generation page.
    QLabel* Label9 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label12 = nullptr;
    QComboBox* Combo4 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label14 = nullptr;
    QFrame* Text3 = nullptr;
    BarcodePicture* Picture3 = nullptr;
    XPButton* Command2 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Text6 = nullptr;
    XPButton* XPButton1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label11 = nullptr;

    reader::ReaderJob* m_reading = nullptr;
    std::unique_ptr<WaitCursor> m_busy;

    QStringList m_baza;
    int m_text1Max = 0;
    std::array<OleColor, 4> m_label3Color{};
};
