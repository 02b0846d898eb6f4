// model/GbXmlZoneIndex.h: the zones one gbXML import made, found by the space they were made from.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CZone;

// A surface goes to the zone of the space it names, and an interior surface faces the zone of
// the other space it names. Zones take their space's id as key; of two spaces with one id the
// first made keeps it here, so that no surface reaches two zones. The design temperatures of a
// gbXML zone go to the zones whose spaces name it. A lookup costs log n, so that the surfaces and
// zones of a large building are read in near linear time.
class CGbXmlZoneIndex {
public:
    // `zone`, made from the space `spaceId` that belongs to the gbXML zone `zoneId`.
    void Add(CZone& zone, const std::string& spaceId, const std::string& zoneId) {
        bySpace.try_emplace(spaceId, &zone);
        if (!zoneId.empty()) {
            byZone[zoneId].push_back(&zone);
        }
    }
    // Null when no zone was made from a space with the id (an empty id names none).
    CZone* Find(std::string_view spaceId) const {
        const auto found = bySpace.find(spaceId);
        return spaceId.empty() || found == bySpace.end() ? nullptr : found->second;
    }
    // The zones of the gbXML zone `zoneId`, in the order they were made.
    std::span<CZone* const> MembersOf(std::string_view zoneId) const {
        const auto found = byZone.find(zoneId);
        return found == byZone.end() ? std::span<CZone* const>() : std::span<CZone* const>(found->second);
    }

private:
    std::map<std::string, CZone*, std::less<>> bySpace;
    std::map<std::string, std::vector<CZone*>, std::less<>> byZone;
};
