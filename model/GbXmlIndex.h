// model/GbXmlIndex.h: what one gbXML import has made and what its surfaces name, found by the ids of
// the file.
#pragma once

#include "model/GbXmlRoom.h"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CZone;

// A surface goes to the zone of a space it names, and an interior surface faces the zone of the
// other space it names. Zones take their space's id as key; of two spaces with one id the first
// made keeps it here, so that no surface reaches two zones. Every space of the file is known by
// its id, so that a surface naming none of them can be told from one of a room the user left
// out. The design temperatures of a
// gbXML zone go to the zones whose spaces name it, and a construction or window type to the
// elements of the surfaces and openings that name it. Each lookup costs log n, and an id of the
// file is applied once, so that a large or hostile file is read in near linear time. What the
// surfaces tell of each zone's room is gathered before any surface is read: a ground floor
// measures its exposed edges against the room's walls, and a wall or roof tells which way it
// faces by the room's shell, each room within work of its own (CGbXmlRoom).
// What the zones take nothing of is counted for the import's notes: the shades, and the rooms
// no surface names; so are the surfaces and openings named by their ids.
class CGbXmlIndex {
public:
    // `zone`, made from the space `spaceId` that belongs to the gbXML zone `zoneId`.
    void AddZone(CZone& zone, const std::string& spaceId, const std::string& zoneId) {
        bySpace.try_emplace(spaceId, &zone);
        places.try_emplace(&zone, places.size());
        if (!zoneId.empty()) {
            byZone[zoneId].push_back(&zone);
        }
    }
    // The place of `zone` among the zones made, from 0 in the order they were made.
    std::size_t PlaceOf(const CZone& zone) const {
        const auto found = places.find(&zone);
        return found == places.end() ? places.size() : found->second;
    }
    // A "Space" of the file, whether or not the user chose it.
    void AddFileSpace(const std::string& spaceId) { fileSpaces.insert(spaceId); }
    bool IsFileSpace(std::string_view spaceId) const { return fileSpaces.contains(spaceId); }
    // Null when no zone was made from a space with the id (an empty id names none).
    CZone* FindZone(std::string_view spaceId) const {
        const auto found = bySpace.find(spaceId);
        return spaceId.empty() || found == bySpace.end() ? nullptr : found->second;
    }
    // The zones of the gbXML zone `zoneId`, in the order they were made.
    std::span<CZone* const> MembersOf(std::string_view zoneId) const {
        const auto found = byZone.find(zoneId);
        return found == byZone.end() ? std::span<CZone* const>() : std::span<CZone* const>(found->second);
    }

    // A surface names `zone`, which therefore has at least one.
    void AddSurfaceOf(const CZone& zone) { surfaced.insert(&zone); }
    bool HasSurface(const CZone& zone) const { return surfaced.contains(&zone); }
    // Whether this import made `zone`.
    bool Made(const CZone& zone) const { return places.contains(&zone); }

    // The room of `zone`, as the file's surfaces tell of it.
    CGbXmlRoom& RoomOf(const CZone& zone) { return rooms[&zone]; }

    // A "Shade" of `area` [m²], which no zone takes.
    void AddShade(double area) {
        ++shades;
        shadeArea += area;
    }
    std::size_t ShadeCount() const { return shades; }
    double ShadeArea() const { return shadeArea; } // [m²]

    // The surfaces and openings the file leaves without a name, named by their ids.
    std::size_t& NamedByKey() { return namedByKey; }

    // A construction or window type an imported surface or opening names.
    void AddReference(const std::string& id) {
        if (!id.empty()) {
            references.insert(id);
        }
    }
    // True the first time an element of the file of tag `tag` with `id` is to be applied: the
    // first of several with one id counts; one whose id no imported element names, when
    // `mustBeNamed`, needs no applying.
    bool TakeFirst(std::string_view tag, const std::string& id, bool mustBeNamed) {
        if (mustBeNamed && !references.contains(id)) {
            return false;
        }
        return applied.insert(std::string(tag) + '\n' + id).second;
    }

private:
    std::map<std::string, CZone*, std::less<>> bySpace;
    std::map<const CZone*, std::size_t> places;
    std::set<std::string, std::less<>> fileSpaces;
    std::map<std::string, std::vector<CZone*>, std::less<>> byZone;
    std::set<std::string, std::less<>> references;
    std::set<std::string, std::less<>> applied;
    std::set<const CZone*> surfaced;
    std::map<const CZone*, CGbXmlRoom> rooms;
    std::size_t shades = 0;
    double shadeArea = 0; // [m²]
    std::size_t namedByKey = 0;
};
