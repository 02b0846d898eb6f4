// Feeds arbitrary text to the EPW converter: it either refuses the text with a reason or gives a
// location whose every hour lies within the ranges the climate text files accept.
#include "reference/ClimateTextFile.h"
#include "reference/EpwLocation.h"
#include "reference/NewClimate.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto location =
        ReadEpwLocation(std::string_view(reinterpret_cast<const char*>(data), size), "X", error);
    if (!location) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    const CClimateTextFile file(kAllClimateTextColumns);
    auto again = std::make_unique<CClimateYear>();
    if (file.ImportLines(file.ExportLines(location->GetYear()), *again) != 0) {
        std::abort();
    }
    return 0;
}
