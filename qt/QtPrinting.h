// qt/QtPrinting.h: printing, print preview and PDF files through one paint routine.
#pragma once

#include <string>
#include <string_view>

// WritePdf's error for a document without pages.
inline constexpr std::string_view kNothingToPrint = "nothing to print";

class CCheckedFile;
class CEventLoop;
class CQtImages;
class IPrintable;
class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Every output of a printable window goes through `PaintPages`: the printer after the print
// dialog, the preview window and PDF files. The dialogs are modal for the event loop (no idle
// processing while they are open).
class CQtPrinting {
public:
    CQtPrinting(CEventLoop& loop, const CQtImages& images) : loop(loop), images(images) {}

    // Lays out and paints the pages `first` to `last` (from 1; 0 for the first or last page) on
    // `device`, one page of the device each; the number of pages painted.
    int PaintPages(QPagedPaintDevice& device, int first, int last, bool preview, IPrintable& document) const;

    // The print dialog, then the chosen pages on the chosen printer; false when cancelled.
    bool Print(QWidget* parent, IPrintable& document) const;
    // The same, the dialog starting on `printer`; with a `title` a notice names the document
    // and the printer while the pages go out.
    bool Print(QWidget* parent, QPrinter& printer, IPrintable& document, std::string_view title) const;
    // The preview window over the pages as the default printer lays them out, or `like` (on its
    // paper); true when the user asked to print them from it ("&Utskrift...").
    bool Preview(QWidget* parent, const QPrinter* like, IPrintable& document) const;
    // The pages as a PDF file on A4 paper without margins (or on `paper`), written at the checked
    // `target` (CCheckedFile::Write); false with `error` (kNothingToPrint when the document has no
    // pages).
    bool WritePdf(const CCheckedFile& target, IPrintable& document, std::string& error) const;
    bool WritePdf(const CCheckedFile& target, IPrintable& document, const QPageLayout& paper,
                  std::string& error) const;

private:
    CEventLoop& loop;
    const CQtImages& images;
};
