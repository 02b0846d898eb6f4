// qt/QtPrinterService.cpp: the default printer, the print setup, printing and the preview, and
// the PDF file that stands in for a missing printer.
#include "qt/QtPrinterService.h"

#include "qt/QtFileKinds.h"
#include "qt/QtPrintSetupDialog.h"
#include "qt/QtPrinting.h"
#include "ui/EventLoop.h"
#include "ui/FileDialogs.h"
#include "ui/MessageFormat.h"
#include "ui/UiContext.h"
#include "ui/UserFileWrites.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>

namespace {

constexpr std::string_view kPdfFilter = "PDF-filer (*.pdf)|*.pdf|Alle filer (*.*)|*.*||";
constexpr std::string_view kNotWritten =
    "Kan ikke skrive til %1 (filen er skrivebeskyttet eller brukes av et annet program).";

// ".../prosjekt/to-soner.tvo" offers ".../prosjekt/to-soner.pdf": beside the file shown, on every
// print, whatever folder the last PDF file went to, so that a result's pages go with it. A
// name with its folder opens the dialog there rather than in the folder last used for its kind.
std::string PdfBeside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path pdf = std::filesystem::absolute(file, error);
    if (error) {
        pdf = file.filename();
    }
    return pdf.replace_extension(".pdf").string();
}

} // namespace

std::string PdfNotWrittenMessage(std::string_view fileName) {
    return FormatMessageText(kNotWritten, {fileName});
}

CQtPrinterService::CQtPrinterService(CUiContext& ui, const CQtPrinting& printing) : ui(ui), printing(printing) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    hasPrinter = !defaultPrinter.isNull();
    printer = hasPrinter ? std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution)
                         : std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!hasPrinter) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }
}

CQtPrinterService::~CQtPrinterService() = default;

// The PDF file's paper has no margins: its printable area is the paper.
std::optional<CPaperSize> CQtPrinterService::GetPrintableArea() const {
    if (hasPrinter && !printer->isValid()) {
        return std::nullopt;
    }
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Millimeter);
    return CPaperSize{area.width(), area.height()};
}

// Only the printer and its paper are chosen here: no pages, no selection, no file.
bool CQtPrinterService::PrintSetup() {
    CEventLoop::CModalScope modal(ui.Loop());
    CQtPrintSetupDialog dialog(*printer, QPrinterInfo::availablePrinterNames(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    dialog.Apply(*printer);
    hasPrinter = printer->outputFormat() == QPrinter::NativeFormat;
    return true;
}

bool CQtPrinterService::Print(IPrintable& document, const std::filesystem::path& file) {
    if (!hasPrinter) {
        return PrintToFile(document, file);
    }
    return printing.Print(QApplication::activeWindow(), *printer, document, file.filename().string());
}

void CQtPrinterService::Preview(IPrintable& document, const std::filesystem::path& file) {
    if (printing.Preview(QApplication::activeWindow(), printer.get(), document)) {
        Print(document, file);
    }
}

bool CQtPrinterService::PrintToFile(IPrintable& document, const std::filesystem::path& file) {
    CFileDialog dialog(ui, false, "pdf", PdfBeside(file), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kPdfFilter);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    const CUserFileWrites pdf(kFileNotSavedText, ui.GetProtectedFiles(),
                              CNamedFile{"PDF-filen", dialog.GetPathName(), &kPdfFileKind});
    if (pdf.IsRefused()) {
        ui.ShowMessage(pdf.GetRefusal());
        return false;
    }
    std::string error;
    if (printing.WritePdf(pdf.GetFiles().front(), document, printer->pageLayout(), error)) {
        return true;
    }
    if (error != kNothingToPrint) {
        ui.ShowMessage(PdfNotWrittenMessage(dialog.GetFileName()));
    }
    return false;
}
