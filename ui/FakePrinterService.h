// ui/FakePrinterService.h: the test double of the printer: a printer as told, queued setup
// answers, and print runs on a recording canvas.
#pragma once

#include "ui/Printable.h"
#include "ui/PrinterService.h"
#include "ui/RecordingCanvas.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Without a printer until one is given. A print or preview run lays the pages out on a
// recording canvas of 100 units per inch over the printable area (A4 when it has none), and
// draws every page.
class CFakePrinterService : public IPrinterService {
public:
    void SetPrinter(std::optional<CPaperSize> area) {
        hasPrinter = true;
        printableArea = area;
    }
    // The next print setup chooses a printer of this area; a cancel changes nothing.
    void AnswerSetup(CPaperSize area) { setupAnswers.emplace_back(area); }
    void CancelSetup() { setupAnswers.emplace_back(std::nullopt); }
    // Called while the preview is open.
    void WhilePreviewing(std::function<void()> step) { previewStep = std::move(step); }

    const std::vector<std::string>& GetPrintedTitles() const { return printedTitles; }
    int GetPreviewCount() const { return previews; }
    // Pages drawn by the last run.
    int GetPagesDrawn() const { return pagesDrawn; }

    bool HasPrinter() const override { return hasPrinter; }
    std::optional<CPaperSize> GetPrintableArea() const override { return printableArea; }
    bool PrintSetup() override {
        std::optional<CPaperSize> answer;
        if (!setupAnswers.empty()) {
            answer = setupAnswers.front();
            setupAnswers.pop_front();
        }
        if (!answer) {
            return false;
        }
        SetPrinter(answer);
        return true;
    }
    bool Print(IPrintable& document, const std::filesystem::path& file) override {
        printedTitles.push_back(file.filename().string());
        return Run(document, false) > 0;
    }
    void Preview(IPrintable& document, const std::filesystem::path&) override {
        ++previews;
        Run(document, true);
        if (previewStep) {
            previewStep();
        }
    }

private:
    int Run(IPrintable& document, bool preview) {
        const CPaperSize area = printableArea.value_or(CPaperSize{210, 297});
        CRecordingCanvas canvas(CanvasDevice::Printer, 100, 100);
        const CPrintInfo info{
            {static_cast<int>(area.widthMm / 0.254), static_cast<int>(area.heightMm / 0.254)},
            area.widthMm,
            area.heightMm,
            preview};
        const int count = document.BeginPrinting(canvas, info);
        for (int page = 1; page <= count; ++page) {
            document.PrintPage(canvas, page);
        }
        document.EndPrinting();
        pagesDrawn = count;
        return count;
    }

    bool hasPrinter = false;
    std::optional<CPaperSize> printableArea;
    std::deque<std::optional<CPaperSize>> setupAnswers;
    std::function<void()> previewStep;
    std::vector<std::string> printedTitles;
    int previews = 0;
    int pagesDrawn = 0;
};
