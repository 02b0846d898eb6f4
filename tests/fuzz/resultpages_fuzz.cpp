// Lays out, draws and copies as text every item of a result file that reads: whatever its
// tables and header hold, the viewer's layout may neither crash nor throw.
#include "platform/Archive.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/RecordingCanvas.h"
#include "viewer/ResultPages.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    CResultFile file;
    try {
        CArchive ar(std::span(data, size), registry);
        file = ReadResultFile(ar);
    } catch (const CArchiveException&) {
        return 0;
    }
    CPageLayout layout;
    CRecordingCanvas canvas;
    const CResultPages pages(file, layout, canvas);
    for (int page = 1; page <= pages.GetPageCount(); ++page) {
        canvas.ClearLog();
        pages.DrawPage(canvas, page);
    }
    for (const CResultSection& section : file.sections) {
        for (const auto& item : section.items) {
            static_cast<void>(item->GetText());
        }
    }
    return 0;
}
