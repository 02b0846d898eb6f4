// ui/PrinterService.cpp: the printing notice.
#include "ui/PrinterService.h"

// Joins the title and the printer's name with fixed words into four lines, without a final line
// break.
std::string PrintingNotice(std::string_view title, std::string_view printerName) {
    std::string notice = "Skriver ut\n";
    notice += title;
    notice += "\npå\n";
    notice += printerName;
    return notice;
}
