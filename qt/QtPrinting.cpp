// qt/QtPrinting.cpp: the paint routine of every print output, and the dialogs around it.
#include "qt/QtPrinting.h"

#include "qt/QtCanvas.h"
#include "qt/QtConvert.h"
#include "qt/QtPrintPreview.h"
#include "ui/EventLoop.h"
#include "ui/Printable.h"
#include "ui/PrinterService.h"
#include "ui/UserFileWrites.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// A preview shows the paper, whatever printer stands behind it; a PDF file is a copy.
CanvasDevice DeviceOf(const QPagedPaintDevice& device, bool preview) {
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    const bool paper = preview || (printer && printer->outputFormat() == QPrinter::NativeFormat);
    return paper ? CanvasDevice::Printer : CanvasDevice::Vector;
}

// The device's printable area in units of 1/unitsPerInch inch (0: its own).
CPrintInfo InfoOf(const QPagedPaintDevice& device, bool preview, int unitsPerInch) {
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const double perDotX = unitsPerInch > 0 ? unitsPerInch / dpiX : 1;
    const double perDotY = unitsPerInch > 0 ? unitsPerInch / dpiY : 1;
    return {CSize(static_cast<int>(device.width() * perDotX), static_cast<int>(device.height() * perDotY)),
            device.width() * 25.4 / dpiX, device.height() * 25.4 / dpiY, preview};
}

// The painter draws the document's units as the device's dots.
void ScaleToDocument(QPainter& painter, const QPagedPaintDevice& device, int unitsPerInch) {
    if (unitsPerInch > 0) {
        painter.scale(device.logicalDpiX() / static_cast<double>(unitsPerInch),
                      device.logicalDpiY() / static_cast<double>(unitsPerInch));
    }
}

// The preview records each new page from the painter's whole state, its last clip region and
// path included even where the canvas had turned the clip off: they would cut what the page draws
// before its first clip of its own. Each page starts on the printable area's clip, set anew.
bool NextPage(QPainter& painter, QPagedPaintDevice& device, const QRect& printable) {
    if (!device.newPage()) {
        return false;
    }
    painter.setClipRect(printable);
    return true;
}

// Ends the print run however painting ends.
class CPrintRun {
public:
    explicit CPrintRun(IPrintable& document) : document(document) {}
    ~CPrintRun() { document.EndPrinting(); }
    CPrintRun(const CPrintRun&) = delete;
    CPrintRun& operator=(const CPrintRun&) = delete;

private:
    IPrintable& document;
};

} // namespace

int CQtPrinting::PaintPages(QPagedPaintDevice& device, int first, int last, bool preview,
                            IPrintable& document) const {
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    int painted = 0;
    {
        const int units = document.GetUnitsPerInch();
        ScaleToDocument(painter, device, units);
        const CPrintInfo info = InfoOf(device, preview, units);
        // A device cuts what is drawn past its printable area; the preview, whose pages lie on a
        // larger desk, is given that cut as the clip the canvas returns to.
        const QRect printable(0, 0, info.units.cx, info.units.cy);
        painter.setClipRect(printable);
        CQtCanvas canvas(painter, DeviceOf(device, preview), images, units);
        const int count = document.BeginPrinting(canvas, info);
        CPrintRun run(document);
        const int from = std::max(1, first);
        const int to = last <= 0 ? count : std::min(last, count);
        for (int page = from; page <= to; ++page) {
            if (painted > 0 && !NextPage(painter, device, printable)) {
                break;
            }
            document.PrintPage(canvas, page);
            ++painted;
        }
    }
    painter.end();
    return painted;
}

bool CQtPrinting::Print(QWidget* parent, IPrintable& document) const {
    QPrinter printer(QPrinter::HighResolution);
    return Print(parent, printer, document, {});
}

bool CQtPrinting::Print(QWidget* parent, QPrinter& printer, IPrintable& document,
                        std::string_view title) const {
    CEventLoop::CModalScope modal(loop);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    std::unique_ptr<QLabel> notice;
    if (!title.empty()) {
        notice = std::make_unique<QLabel>(ToQString(PrintingNotice(title, ToUtf8(printer.printerName()))),
                                          parent, Qt::Dialog);
        notice->setAlignment(Qt::AlignCenter);
        notice->setMargin(16);
        notice->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const bool range = printer.printRange() == QPrinter::PageRange;
    return PaintPages(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0, false,
                      document) > 0;
}

bool CQtPrinting::Preview(QWidget* parent, const QPrinter* like, IPrintable& document) const {
    CEventLoop::CModalScope modal(loop);
    CQtPrintPreview preview(*this, document, parent, like);
    return preview.exec() == QDialog::Accepted;
}

bool CQtPrinting::WritePdf(const CCheckedFile& target, IPrintable& document, std::string& error) const {
    return WritePdf(target, document,
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), error);
}

bool CQtPrinting::WritePdf(const CCheckedFile& target, IPrintable& document, const QPageLayout& paper,
                           std::string& error) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("TERVAK"));
        writer.setResolution(600);
        writer.setPageLayout(paper);
        if (PaintPages(writer, 0, 0, false, document) == 0) {
            error = kNothingToPrint;
            return false;
        }
    }
    const QByteArray& pdf = buffer.data();
    return target.Write(std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                  static_cast<std::size_t>(pdf.size())),
                        error);
}
