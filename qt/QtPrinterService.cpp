// qt/QtPrinterService.cpp: the default printer, the print setup, printing and the preview.
#include "qt/QtPrinterService.h"

#include "qt/QtPrinting.h"
#include "ui/EventLoop.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

CQtPrinterService::CQtPrinterService(CEventLoop& loop, const CQtPrinting& printing)
    : loop(loop), printing(printing) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    hasPrinter = !defaultPrinter.isNull();
    printer = hasPrinter ? std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution)
                         : std::make_unique<QPrinter>(QPrinter::HighResolution);
}

CQtPrinterService::~CQtPrinterService() = default;

std::optional<CPaperSize> CQtPrinterService::GetPrintableArea() const {
    if (!hasPrinter || !printer->isValid()) {
        return std::nullopt;
    }
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Millimeter);
    return CPaperSize{area.width(), area.height()};
}

// Only the printer and its paper are chosen here: no pages, no selection, no file.
bool CQtPrinterService::PrintSetup() {
    CEventLoop::CModalScope modal(loop);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    hasPrinter = true;
    return true;
}

bool CQtPrinterService::Print(IPrintable& document, std::string_view title) {
    return printing.Print(QApplication::activeWindow(), *printer, document, title);
}

void CQtPrinterService::Preview(IPrintable& document, std::string_view title) {
    printing.Preview(QApplication::activeWindow(), *printer, document, title);
}
