#include "barcodes/BarcodesWindow.h"

#include "barcodes/BarcodePrintout.h"
#include "barcodes/DecodingPage.h"
#include "barcodes/GenerationPage.h"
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
    createTypePanel();
    // The pages' controls come after the tabs and the type list, in the Tab order too.
    m_decoding->build();
    m_generation->build();
    // A picture dropped or pasted anywhere in the window is for the decoding page.
    m_decoding->takePicturesFrom(this);

    connect(m_decoding, &DecodingPage::decodedChanged, this, &BarcodesWindow::enablePrint);
    connect(m_decoding, &DecodingPage::typeFound, this, &BarcodesWindow::chooseType);
    connect(m_decoding, &DecodingPage::readingPictureChanged, this,
            &BarcodesWindow::readingPictureChanged);
    connect(m_generation, &GenerationPage::composedChanged, this, &BarcodesWindow::enablePrint);
}

BarcodesWindow::~BarcodesWindow() {
    // The pages outlive this destructor (QWidget deletes them later) and a reading ends as they
    // go: nothing of theirs may reach this window then.
    for (QObject* page : {static_cast<QObject*>(m_decoding), static_cast<QObject*>(m_generation)})
        disconnect(page, nullptr, this, nullptr);
}

void BarcodesWindow::createTypePanel() {
    m_typePanel = placeControl<QWidget>(this, QStringLiteral("Picture4"), 3900, 0, 3105, 405);
    m_typeCaption = placeLabel(m_typePanel, QStringLiteral("Label4"),
                               QStringLiteral("Тип штрих-кода:"), 195, 135, 1530, 240);
    m_typeCombo =
        placeControl<QComboBox>(m_typePanel, QStringLiteral("Combo1"), 1545, 75, 1080, 315);
    m_typeCaption->setBuddy(m_typeCombo);
    connect(m_typeCombo, &QComboBox::activated, this, [this] { onTypeChosen(); });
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
    return m_decoding->isReadingPicture();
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
    else
        PrintGeneration(printer, selectedType(), m_generation->composed());
}
