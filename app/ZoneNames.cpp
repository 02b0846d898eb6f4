// app/ZoneNames.cpp: free names for zones that come into a project.
#include "app/ZoneNames.h"

#include "model/Project.h"

namespace {

// Keeps the set of names in use and hands out free ones. The constructor fills the set, Take adds
// each new name it returns, and Notice reports the renames Take recorded.
constexpr const char* kRenamedHeading = "Sonenavn som allerede var i bruk, er endret:";
constexpr std::size_t kRenamesNamed = 5;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

} // namespace

CZoneNames::CZoneNames(const CProject& project, const CInputPage* except) {
    std::vector<CInputPage*> zones;
    project.GetZones(zones);
    for (const CInputPage* zone : zones) {
        // A zone counted here would later find its own name taken and be renamed by Rename.
        if (zone != except) {
            taken.insert(zone->GetNameText());
        }
    }
}

std::string CZoneNames::Take(const std::string& name) {
    if (name.empty() || taken.insert(name).second) {
        return name;
    }
    // try_emplace keeps an existing counter, so repeats of a name go on where the last search
    // stopped.
    int& number = nextNumber.try_emplace(name, 2).first->second;
    std::string free;
    do {
        // With "A" and "A (2)" taken, "A" becomes "A (3)" and its counter stands at 4.
        free = name + " (" + std::to_string(number++) + ")";
    } while (!taken.insert(free).second);
    if (renames.size() < kRenamesNamed) {
        renames.push_back({name, free});
    }
    ++renameCount;
    return free;
}

void CZoneNames::Rename(CInputPage& zone) {
    std::string name = Take(zone.GetNameText());
    if (name != zone.GetNameText()) {
        zone.SetName(std::move(name));
    }
}

std::string CZoneNames::Notice() const {
    if (renameCount == 0) {
        return {};
    }
    std::string text = kRenamedHeading;
    for (const CRename& rename : renames) {
        text.append("\n").append(Quoted(rename.from)).append(" til ").append(Quoted(rename.to));
    }
    // Seven renames give five named lines and "og 2 til".
    if (renameCount > renames.size()) {
        text += "\nog " + std::to_string(renameCount - renames.size()) + " til";
    }
    return text;
}
