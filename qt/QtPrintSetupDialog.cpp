// qt/QtPrintSetupDialog.cpp: the print setup's printer, paper and orientation, and the choice
// handed to the printer.
#include "qt/QtPrintSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sizes offered for the PDF file, and for a printer that names none.
constexpr QPageSize::PageSizeId kCommonPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                                   QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

constexpr const char* kPdfFileType = "PDF-fil som du gir navn når du skriver ut";

// An empty name stands for the PDF file and is not looked up. It gets the common sizes, as does a
// printer that reports none, so the list of papers always has something to choose.
QList<QPageSize> PapersOf(const QString& printerName) {
    QList<QPageSize> sizes;
    if (!printerName.isEmpty()) {
        sizes = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
    }
    if (sizes.isEmpty()) {
        for (const QPageSize::PageSizeId id : kCommonPapers) {
            sizes << QPageSize(id);
        }
    }
    return sizes;
}

// Each entry carries its QPageSize as data, so the choice does not depend on the name shown. The
// size is returned by value and outlives the entry it came from.
QPageSize PaperOf(const QComboBox& papers) {
    return papers.currentData().value<QPageSize>();
}

} // namespace

// The order matters: FillPapers reads the printer list and fills the paper list, and ShowPrinter
// writes to the labels, so both groups must be made before either is called.
CQtPrintSetupDialog::CQtPrintSetupDialog(const QPrinter& printer, const QStringList& printers, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Skriveroppsett"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakePrinterGroup(printer, printers));
    layout->addWidget(MakePaperGroup(printer));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    FillPapers(printer.pageLayout().pageSize());
    ShowPrinter();
}

QWidget* CQtPrintSetupDialog::MakePrinterGroup(const QPrinter& printer, const QStringList& printers) {
    auto* group = new QGroupBox(QStringLiteral("Skriver"), this);
    printerNames = new QComboBox(group);
    for (const QString& name : printers) {
        printerNames->addItem(name, name);
    }
    if (printers.isEmpty()) {
        // The entry's data is an empty name, which is how ToFile knows it from a printer. It also
        // keeps the list from being empty.
        printerNames->addItem(QString::fromUtf8(kPdfFileEntry), QString());
    }
    // findData gives -1 for a printer that is not in the list; the first entry is then chosen
    // instead.
    printerNames->setCurrentIndex(std::max(0, printerNames->findData(printer.printerName())));
    printerType = new QLabel(group);
    printerPlace = new QLabel(group);
    printerForm = new QFormLayout(group);
    printerForm->addRow(QStringLiteral("&Navn:"), printerNames);
    printerForm->addRow(QStringLiteral("Type:"), printerType);
    printerForm->addRow(QStringLiteral("Plassering:"), printerPlace);
    // Connected only after the list is filled and its entry chosen. Adding the first entry already
    // changes the index, and the slot would then use `papers` before MakePaperGroup has made it.
    connect(printerNames, &QComboBox::currentIndexChanged, this, [this] {
        // The chosen paper is copied out before FillPapers clears the list, so the choice can be
        // carried over to the new printer.
        FillPapers(PaperOf(*papers));
        ShowPrinter();
    });
    return group;
}

QWidget* CQtPrintSetupDialog::MakePaperGroup(const QPrinter& printer) {
    auto* row = new QWidget(this);
    auto* paper = new QGroupBox(QStringLiteral("Papir"), row);
    papers = new QComboBox(paper);
    papers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* form = new QFormLayout(paper);
    form->addRow(QString::fromUtf8("St&ørrelse:"), papers);
    auto* orientation = new QGroupBox(QStringLiteral("Retning"), row);
    portrait = new QRadioButton(QString::fromUtf8("S&tående"), orientation);
    landscape = new QRadioButton(QStringLiteral("&Liggende"), orientation);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto* choices = new QVBoxLayout(orientation);
    choices->addWidget(portrait);
    choices->addWidget(landscape);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paper, 1);
    layout->addWidget(orientation);
    return row;
}

void CQtPrintSetupDialog::FillPapers(const QPageSize& wanted) {
    papers->clear();
    for (const QPageSize& size : PapersOf(printerNames->currentData().toString())) {
        papers->addItem(size.name(), QVariant::fromValue(size));
    }
    // The first size is the fallback when the printer lacks the wanted one. Changing from A4 to a
    // printer with only A5 and A3 thus selects A5, if that is listed first.
    int chosen = 0;
    for (int i = 0; i < papers->count(); ++i) {
        // Sizes are compared by their dimensions, so the same paper is found even where two
        // printers name it differently. The loop does not stop at a match, so the last of several
        // equal sizes is taken.
        if (papers->itemData(i).value<QPageSize>().isEquivalentTo(wanted)) {
            chosen = i;
        }
    }
    papers->setCurrentIndex(chosen);
}

// A file has no place of its own: the row is left out.
void CQtPrintSetupDialog::ShowPrinter() {
    printerForm->setRowVisible(printerPlace, !ToFile());
    if (ToFile()) {
        printerType->setText(QString::fromUtf8(kPdfFileType));
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerNames->currentData().toString());
    printerType->setText(info.makeAndModel());
    printerPlace->setText(info.location());
}

// Tests the entry's data, not its text, so the wording of the PDF entry can change freely.
bool CQtPrintSetupDialog::ToFile() const {
    return printerNames->currentData().toString().isEmpty();
}

// Meant to be called by the owner after OK; until then the choice lives only in the widgets.
void CQtPrintSetupDialog::Apply(QPrinter& printer) const {
    const QPageSize paper = PaperOf(*papers);
    const QPageLayout::Orientation orientation =
        landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (ToFile()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The whole layout is replaced, and the empty QMarginsF sets all four margins to zero.
        printer.setPageLayout(QPageLayout(paper, orientation, QMarginsF()));
        return;
    }
    // The printer is set before the paper, since Qt fits the page size to the printer in use at
    // that moment.
    printer.setPrinterName(printerNames->currentData().toString());
    printer.setPageSize(paper);
    printer.setPageOrientation(orientation);
}
