// qt/QtPrinterService.h: the desktop's printers.
#pragma once

#include "ui/PrinterService.h"

#include <memory>

class CEventLoop;
class CQtPrinting;
class QPrinter;

// Starts on the system's default printer; the print setup may choose another, which printing
// and the preview then use. Dialogs open over the active window.
class CQtPrinterService : public IPrinterService {
public:
    CQtPrinterService(CEventLoop& loop, const CQtPrinting& printing);
    ~CQtPrinterService() override;
    CQtPrinterService(const CQtPrinterService&) = delete;
    CQtPrinterService& operator=(const CQtPrinterService&) = delete;

    bool HasPrinter() const override { return hasPrinter; }
    std::optional<CPaperSize> GetPrintableArea() const override;
    bool PrintSetup() override;
    bool Print(IPrintable& document, std::string_view title) override;
    void Preview(IPrintable& document, std::string_view title) override;

private:
    CEventLoop& loop;
    const CQtPrinting& printing;
    std::unique_ptr<QPrinter> printer;
    bool hasPrinter = false;
};
