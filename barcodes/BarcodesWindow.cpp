#include "barcodes/BarcodesWindow.h"

#include "barcodes/BarcodePrintout.h"
#include "barcodes/DecodingPage.h"
#include "barcodes/GenerationPage.h"
#include "barcodes/MarkingPage.h"
#include "barcodes/MarkingPrintout.h"
#include "barcodes/PrefixTable.h"
#include "controls/Geometry.h"
#include "controls/TabStrip.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QLabel>

using namespace barcodes;

BarcodesWindow::BarcodesWindow(QWidget* parent) : SectionWindow(parent) {
    setObjectName(QStringLiteral("FormEAN"));
    resize(twips::size(7125, 5865));
    m_tabs = new TabStrip(this, 0, 7830);
    m_decoding = new DecodingPage(this);
    m_tabs->addTab(QStringLiteral("Расшифровка кода"), {60, 60, 1950, 375}, m_decoding,
                   {120, 600, 6870, 5175});
    m_generation = new GenerationPage(this);
    m_tabs->addTab(QStringLiteral("Генерирование кода"), {1995, 60, 1980, 375}, m_generation,
                   {120, 555, 6885, 5100});
    m_marking = new MarkingPage(this);
    m_tabs->addTab(QStringLiteral("Код маркировки"), {4020, 60, 1950, 375}, m_marking,
                   {120, 600, 6870, 5175});
    createTypePanel();
    // The pages' controls come after the tabs and the type list, in the Tab order too.
    m_decoding->build();
    m_generation->build();
    m_marking->build();
    // A picture dropped or pasted anywhere in the window is for the page shown: the decoding
    // page's product code or the marking-code page's 2-D code.
    m_decoding->takePicturesFrom(this);
    m_marking->takePicturesFrom(this);
    connect(m_tabs, &TabStrip::switched, this, &BarcodesWindow::onPageShown);

    connect(m_decoding, &DecodingPage::decodedChanged, this, &BarcodesWindow::enablePrint);
    connect(m_decoding, &DecodingPage::typeFound, this, &BarcodesWindow::chooseType);
    connect(m_decoding, &DecodingPage::readingPictureChanged, this,
            &BarcodesWindow::readingPictureChanged);
    connect(m_generation, &GenerationPage::composedChanged, this, &BarcodesWindow::enablePrint);
    connect(m_marking, &MarkingPage::readingChanged, this, [this] {
        if (m_marking->reading().kind != MarkKind::Empty)
            enablePrint();
    });
    connect(m_marking, &MarkingPage::readingPictureChanged, this,
            &BarcodesWindow::readingPictureChanged);
}

BarcodesWindow::~BarcodesWindow() {
    // The pages outlive this destructor (QWidget deletes them later) and a reading ends as they
    // go: nothing of theirs may reach this window then.
    for (QObject* page : {static_cast<QObject*>(m_decoding), static_cast<QObject*>(m_generation),
                          static_cast<QObject*>(m_marking)})
        disconnect(page, nullptr, this, nullptr);
}

void BarcodesWindow::createTypePanel() {
    // The third tab takes the tab row up to the list: the list stands at the row's end, and
    // its caption names it for screen readers and on hover instead of beside it.
    m_typePanel = placeControl<QWidget>(this, QStringLiteral("Picture4"), 6000, 0, 1125, 405);
    m_typeCaption = placeLabel(m_typePanel, QStringLiteral("Label4"),
                               QStringLiteral("Тип штрих-кода:"), 195, 135, 1530, 240);
    m_typeCaption->hide();
    m_typeCombo = placeControl<QComboBox>(m_typePanel, QStringLiteral("Combo1"), 15, 75, 1080, 315);
    m_typeCaption->setBuddy(m_typeCombo);
    m_typeCombo->setAccessibleName(QStringLiteral("Тип штрих-кода"));
    m_typeCombo->setToolTip(QStringLiteral("Тип штрих-кода"));
    connect(m_typeCombo, &QComboBox::activated, this, [this] { onTypeChosen(); });
}

void BarcodesWindow::onPageShown(int index) {
    m_typePanel->setVisible(index != 2);
}

void BarcodesWindow::loadContent() {
    for (BarcodeType type : AllTypes)
        m_typeCombo->addItem(TypeName(type), QVariant::fromValue(type));
    m_typeCombo->setCurrentIndex(0);
    onTypeChosen();
    m_decoding->loadContent();
    m_generation->loadContent();
}

bool BarcodesWindow::isReadingPicture() const {
    return m_decoding->isReadingPicture() || m_marking->isReadingPicture();
}

BarcodeType BarcodesWindow::selectedType() const {
    return m_typeCombo->currentData().value<BarcodeType>();
}

void BarcodesWindow::onTypeChosen() {
    const BarcodeType type = selectedType();
    m_table = &PrefixTable(type);
    m_decoding->setType(type, m_table);

    const bool generation = type != BarcodeType::Upc12;
    if (!generation) {
        m_tabs->button(1)->hide();
        if (m_tabs->current() == 1)
            m_tabs->setCurrent(0);
    } else {
        m_tabs->button(1)->show();
    }
    m_generation->setType(type, m_table);
}

void BarcodesWindow::chooseType(BarcodeType type) {
    m_typeCombo->setCurrentIndex(m_typeCombo->findData(QVariant::fromValue(type)));
    onTypeChosen();
}

void BarcodesWindow::ToPrinter(printing::PrintSurface& printer) {
    // The page's own visibility, not the window's: the window may stand outside a screen.
    if (!m_decoding->isHidden())
        PrintDecoding(printer, selectedType(), m_decoding->decoded());
    else if (!m_marking->isHidden())
        PrintMarking(printer, m_marking->codeText(), m_marking->reading());
    else
        PrintGeneration(printer, selectedType(), m_generation->composed());
}
