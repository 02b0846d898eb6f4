// qt/QtPrinterService.h: the desktop's printers, and a PDF file where there is none.
#pragma once

#include "ui/PrinterService.h"

#include <memory>

class CQtPrinting;
class CUiContext;
class QPrinter;

// Starts on the system's default printer; the print setup may choose another printer and its
// paper, which printing and the preview then use. A machine without any printer prints to a PDF
// file instead, the stand-in for the default printer: its paper is A4 without margins until the
// print setup chooses another size or the landscape, printing asks for the file's name (a save
// dialog beside the file shown, on every print) and writes the pages there, and the preview shows them on
// that paper with a print button that goes on to the file. A file that cannot be written is told
// with the framework's message; one that would replace a file the program protects
// (CUiContext::GetProtectedFiles), or any existing file but an empty one or a PDF file, is refused
// before anything is written, naming it. Dialogs open over the active window.
class CQtPrinterService : public IPrinterService {
public:
    CQtPrinterService(CUiContext& ui, const CQtPrinting& printing);
    ~CQtPrinterService() override;
    CQtPrinterService(const CQtPrinterService&) = delete;
    CQtPrinterService& operator=(const CQtPrinterService&) = delete;

    // Always true: a PDF file stands in for a missing printer.
    bool HasPrinter() const override { return true; }
    std::optional<CPaperSize> GetPrintableArea() const override;
    bool PrintSetup() override;
    bool Print(IPrintable& document, const std::filesystem::path& file) override;
    void Preview(IPrintable& document, const std::filesystem::path& file) override;

    // True while the pages go to a PDF file for want of a printer.
    bool PrintsToFile() const { return !hasPrinter; }

private:
    bool PrintToFile(IPrintable& document, const std::filesystem::path& file);

    CUiContext& ui;
    const CQtPrinting& printing;
    std::unique_ptr<QPrinter> printer;
    bool hasPrinter = false;
};

// The message when the PDF file cannot be written: the framework's, naming the file.
std::string PdfNotWrittenMessage(std::string_view fileName);
