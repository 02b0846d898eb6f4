// Feeds arbitrary bytes to the report fonts' reader: every record must come out usable, a height
// above 0 and a face, whatever the bytes hold.
#include "viewer/FontFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReportFontRecords records = ParseFontRecords(std::span<const std::uint8_t>(data, size));
    for (const CLogFont& font : records) {
        if (font.height <= 0 || font.face.empty()) {
            std::abort();
        }
    }
    (void)ToReportFonts(records);
    return 0;
}
