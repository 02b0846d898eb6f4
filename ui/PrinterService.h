// ui/PrinterService.h: the printer a program prints on: its paper, the setup dialog, printing
// and the preview.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class IPrintable;

// A printer's printable area.
struct CPaperSize {
    double widthMm = 0;  // [mm]
    double heightMm = 0; // [mm]
};

// The current printer is the default one until the print setup chooses another.
class IPrinterService {
public:
    virtual ~IPrinterService() = default;
    // False while there is neither a default printer nor a chosen one.
    virtual bool HasPrinter() const = 0;
    // The current printer's printable area; none when the printer cannot be opened.
    virtual std::optional<CPaperSize> GetPrintableArea() const = 0;
    // The print-setup dialog; true on OK, after which its printer is the current one.
    virtual bool PrintSetup() = 0;
    // The print dialog, then the chosen pages on the printer while the printing notice shows;
    // false when cancelled or nothing was printed. `file` is the one the document shows: its name
    // is the print's title, and a print to a file is first offered beside it.
    virtual bool Print(IPrintable& document, const std::filesystem::path& file) = 0;
    // The preview of the current printer's pages, until the user closes it; its print button
    // goes on as `Print` does.
    virtual void Preview(IPrintable& document, const std::filesystem::path& file) = 0;
};

// The notice shown while pages go to a printer: "Skriver ut", the document, "på", the printer.
std::string PrintingNotice(std::string_view title, std::string_view printerName);
