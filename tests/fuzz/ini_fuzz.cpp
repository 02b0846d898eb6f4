// Settings files of any content: read without harm, and written back to the same settings.
#include "platform/IniText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CMemorySettings settings = ParseIniText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (ParseIniText(FormatIniText(settings)) != settings) {
        std::abort();
    }
    return 0;
}
