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

// "to-soner.tvo" offers "to-soner.pdf".
std::string PdfFileName(const std::filesystem::path& file) {
    return file.filename().replace_extension(".pdf").string();
}

// The folder of the file shown, where a print to a file is offered while PDF files have no folder
// of their own yet.
std::string FolderOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? std::string() : absolute.parent_path().string();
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
    CFileDialog dialog(ui, false, "pdf", PdfFileName(file), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       kPdfFilter);
    dialog.SetDefaultFolder(FolderOf(file));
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
