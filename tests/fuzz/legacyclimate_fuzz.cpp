// Feeds arbitrary bytes to the readers of the older climate records (the first byte chooses the
// record); a malformed record may only end in an archive error.
#include "platform/Archive.h"
#include "reference/Location.h"
#include "reference/NewClimate.h"
#include "reference/OldNewClimate.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const CClassRegistry registry;
    CArchive ar(std::span<const std::uint8_t>(data + 1, size - 1), registry);
    try {
        switch (data[0] % 4) {
        case 0: {
            COldNewClimate record;
            record.Serialize(ar);
            break;
        }
        case 1: {
            CLocation record;
            record.Serialize(ar);
            break;
        }
        case 2:
            CNewClimate::SkipLegacyDesignDay(ar);
            break;
        default:
            std::make_unique<CNewClimate>()->Serialize(ar);
            break;
        }
    } catch (const CArchiveException&) {
    }
    return 0;
}
