// Feeds arbitrary text to the climate text import: the first two bytes choose the columns. The
// import may stop at any line; a year imported in full must export and import again in full.
// (The round trip of 8760 lines runs only then, so that most inputs take little time.)
#include "reference/ClimateTextFile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    ClimateTextColumns columns{};
    const unsigned bits = data[0] | (data[1] << 8u);
    for (int c = 0; c < kClimateTextColumns; ++c) {
        columns[c] = ((bits >> c) & 1u) != 0;
    }
    const CClimateTextFile file(columns);
    auto year = std::make_unique<CClimateYear>();
    if (file.ImportLines(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), *year) != 0) {
        return 0;
    }
    auto again = std::make_unique<CClimateYear>();
    if (file.ImportLines(file.ExportLines(*year), *again) != 0) {
        std::abort();
    }
    return 0;
}
