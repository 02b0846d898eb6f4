// qt/QtPrintPreview.cpp: the preview window, its buttons and page number.
#include "qt/QtPrintPreview.h"

#include "qt/QtPrinting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

CQtPrintPreview::CQtPrintPreview(const CQtPrinting& printing, IPrintable& document, QWidget* parent,
                                 const QPrinter* like)
    : QDialog(parent), printing(printing), document(document),
      printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Without `like` the printer stays as Qt sets it up, on the system's default.
    if (like != nullptr) {
        printer->setPrinterName(like->printerName());
        printer->setPageLayout(like->pageLayout());
    }
    setWindowTitle(QStringLiteral("TERVAK"));
    view = new QPrintPreviewWidget(printer.get(), this);
    view->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { this->printing.PaintPages(*target, 0, 0, true, this->document); });
    // The page count can change whenever the preview is laid out anew, so the number and the step
    // buttons are refreshed then too.
    connect(view, &QPrintPreviewWidget::previewChanged, this, &CQtPrintPreview::ShowPageNumber);
    auto* layout = new QVBoxLayout(this);
    AddButtons(*layout);
    layout->addWidget(view, 1);
    resize(760, 900);
}

// Defined here because the unique_ptr needs the complete QPrinter, which the header only declares.
CQtPrintPreview::~CQtPrintPreview() = default;

void CQtPrintPreview::AddButtons(QVBoxLayout& layout) {
    auto* bar = new QHBoxLayout;
    auto add = [this, bar](const char* text, auto slot) {
        auto* button = new QPushButton(QString::fromUtf8(text), this);
        // Push buttons in a QDialog are auto-default, so Enter could otherwise press
        // "&Utskrift..." and close the preview.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        bar->addWidget(button);
        return button;
    };
    add("&Utskrift...", &QDialog::accept);
    next = add("&Neste side", [this] { Step(1); });
    previous = add("&Forrige side", [this] { Step(-1); });
    twoPages = add("&To sider", &CQtPrintPreview::ToggleTwoPages);
    add("Zoom &Inn", [this] { view->zoomIn(); });
    add("Zoom &Ut", [this] { view->zoomOut(); });
    add("&Lukk", &QDialog::reject);
    pageNumber = new QLabel(this);
    bar->addStretch(1);
    bar->addWidget(pageNumber);
    layout.addLayout(bar);
}

int CQtPrintPreview::GetCurrentPage() const {
    return view->currentPage();
}

void CQtPrintPreview::Step(int pages) {
    // With two pages showing, a step moves by a whole spread: from page 3, forward goes to 5 and
    // back to 1.
    view->setCurrentPage(view->currentPage() + pages * (showingTwo ? 2 : 1));
    ShowPageNumber();
}

void CQtPrintPreview::ToggleTwoPages() {
    showingTwo = !showingTwo;
    view->setViewMode(showingTwo ? QPrintPreviewWidget::FacingPagesView
                                 : QPrintPreviewWidget::SinglePageView);
    // The button names the view that the next press brings, not the one now showing.
    twoPages->setText(showingTwo ? QStringLiteral("&En side") : QStringLiteral("&To sider"));
    view->fitInView();
    ShowPageNumber();
}

// The page is read back from the view rather than reckoned here, so the label follows what the
// view accepted. On page 1 of 3, only "&Neste side" is enabled.
void CQtPrintPreview::ShowPageNumber() {
    const int page = view->currentPage();
    pageNumber->setText(QStringLiteral("Side %1").arg(page));
    next->setEnabled(page < view->pageCount());
    previous->setEnabled(page > 1);
}
