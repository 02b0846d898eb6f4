// Feeds arbitrary bytes to the climate-file reader. A malformed file may only end in an archive
// error; a file that reads must store again, and what it stores must read back to the same
// bytes. The statistics and tables of what was read must not fault on whatever numbers it holds.
#include "platform/Archive.h"
#include "reference/ClimateList.h"
#include "results/Table.h"

#include "RecycledStore.h"

#include <array>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::array<std::vector<std::uint8_t>, 2> stores;
    CClimateList::Locations locations;
    try {
        locations = CClimateList::Parse(std::span<const std::uint8_t>(data, size));
    } catch (const CArchiveException&) {
        return 0;
    }
    const auto store = [](std::vector<std::uint8_t>& buffer, const CClimateList::Locations& list) {
        return fuzzing::StoreInto(buffer, nullptr, [&list](CArchive& ar) { CClimateList::Store(list, ar); });
    };
    const std::vector<std::uint8_t>& stored = store(stores[0], locations);
    if (store(stores[1], CClimateList::Parse(stored)) != stored) {
        std::abort();
    }
    for (const auto& location : locations) {
        location->GetKeyFigures();
        location->CreateYearInputTable();
        location->GetDesignWinterDay().GetTemperatureAt(12.0f);
        location->GetDesignSummerDay().GetTemperatureAtN20(12.0f);
        location->IsDifferent(*locations.front());
    }
    return 0;
}
