// evaluation/IncludedZones.cpp: the included zones, rebuilt from the project and from stored keys.
#include "evaluation/IncludedZones.h"

#include "model/Project.h"
#include "model/XmlFields.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace {

// Keeps an include flag for each zone of a project and translates between those flags and the keys
// that files store. Reading only collects keys; IncludeByKeys turns them into entries later, when
// the project's zones can be listed. From then on the entries are what counts: queries, filtering
// and writing all use them, and the keys are not updated when a flag changes. Entries hold plain
// pointers, so OnZoneRemoved has to be called before a zone goes away.
constexpr std::string_view kIncludedZoneTag = "included_zone";
constexpr std::string_view kKeyAttribute = "id";

std::vector<CInputPage*> ZonesOf(const CProject* project) {
    std::vector<CInputPage*> found;
    if (project != nullptr) {
        project->GetZones(found);
    }
    return found;
}

} // namespace

void CIncludedZones::IncludeAll(const CProject* project) {
    list.clear();
    for (CInputPage* zone : ZonesOf(project)) {
        list.push_back({zone, true});
    }
}

// The keys are looked up in a set: a run of a project of thousands of zones keeps thousands of keys.
void CIncludedZones::IncludeByKeys(const CProject* project) {
    list.clear();
    // The set holds views into the strings of keys, so keys must not change while it is in use.
    const std::unordered_set<std::string_view> kept(keys.begin(), keys.end());
    for (CInputPage* zone : ZonesOf(project)) {
        // With zones k1, k2, k3 and stored keys k2, k9, only k2 is included; k9 matches no zone
        // and leaves no entry.
        list.push_back({zone, kept.contains(zone->GetKey())});
    }
}

void CIncludedZones::OnZoneAdded(CInputPage& zone) {
    list.push_back({&zone, true});
}

void CIncludedZones::OnZoneRemoved(const CInputPage& zone) {
    // Compares addresses, not keys, so zones that share a key stay apart; an unknown zone changes
    // nothing.
    const auto entry =
        std::find_if(list.begin(), list.end(), [&zone](const CIncludedZone& e) { return e.zone == &zone; });
    if (entry != list.end()) {
        list.erase(entry);
    }
}

bool CIncludedZones::IsZoneIncluded(const CInputPage& zone) const {
    const auto entry =
        std::find_if(list.begin(), list.end(), [&zone](const CIncludedZone& e) { return e.zone == &zone; });
    return entry != list.end() && entry->included;
}

bool CIncludedZones::HasIncludedZone() const {
    return std::any_of(list.begin(), list.end(), [](const CIncludedZone& e) { return e.included; });
}

std::vector<CZone*> CIncludedZones::Filter(std::span<CZone* const> zones) const {
    std::vector<CZone*> included;
    for (CZone* zone : zones) {
        // Each zone costs a search through the list, so the work grows with zones times entries.
        if (IsZoneIncluded(*zone)) {
            included.push_back(zone);
        }
    }
    return included;
}

std::string CIncludedZones::GetSectionName() const {
    std::string name;
    for (const CIncludedZone& entry : list) {
        if (entry.included && entry.zone != nullptr) {
            name += entry.zone->GetNameText();
            name += "; ";
        }
    }
    return name;
}

void CIncludedZones::SetIncluded(std::size_t index, bool included) {
    // The index is unsigned, so a negative number converted to it becomes huge and is ignored too.
    if (index < list.size()) {
        list[index].included = included;
    }
}

std::vector<std::string> CIncludedZones::GetIncludedKeys() const {
    std::vector<std::string> included;
    for (const CIncludedZone& entry : list) {
        if (entry.included && entry.zone != nullptr) {
            included.push_back(entry.zone->GetKey());
        }
    }
    return included;
}

void CIncludedZones::WriteXmlChildren(XmlElem& element) const {
    // Written from the present flags, not from the keys last read, so later choices and deleted
    // zones are reflected.
    for (const std::string& key : GetIncludedKeys()) {
        auto child = std::make_unique<XmlElem>();
        child->SetName(kIncludedZoneTag);
        WriteXmlString(*child, kKeyAttribute, key);
        element.AddChild(std::move(child));
    }
}

void CIncludedZones::ReadXmlChildren(const XmlElem& element) {
    for (const auto& child : element.GetChildren()) {
        if (child != nullptr && GetXmlElementName(*child) == kIncludedZoneTag) {
            // Appends to the keys already there; a duplicate does no harm, since IncludeByKeys
            // gathers them in a set.
            keys.push_back(ReadXmlString(*child, kKeyAttribute));
        }
    }
}

void SerializeZoneKeys(CArchive& ar, std::vector<std::string>& keys) {
    // When storing, the limit is the list's own length; when loading, it is the number of zones
    // the archive allows, which bounds the count a file can claim.
    SerializeStringArray(ar, keys, ar.IsStoring() ? keys.size() : ar.GetMostObjectsOf(CZone::runtimeClass));
}
