// evaluation/IncludedZones.h: the zones that an energy label, an evaluation or a passive-house run
// counts, as the user chose them, and their keys as files store them.
#pragma once

#include "model/IncludedZone.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CArchive;
class CInputPage;
class CProject;
class CZone;
class XmlElem;

// One entry per zone of the project, in project order, with its include flag. Every zone is
// simulated; only the included ones count in the run's sums. Files store the inclusion as the
// keys of the included zones; the entries are rebuilt from them once the whole project is there.
//
// Owns: the entries (pointing to the project's zones, not owned) and the keys.
class CIncludedZones {
public:
    // One included entry per zone of `project` (none without a project).
    void IncludeAll(const CProject* project);
    // One entry per zone of `project`, included exactly when its key is among the keys.
    void IncludeByKeys(const CProject* project);
    // A zone created or brought back: included. A zone deleted or destroyed: its first entry goes.
    void OnZoneAdded(CInputPage& zone);
    void OnZoneRemoved(const CInputPage& zone);

    // The flag of the first entry of `zone`; false when it has none.
    bool IsZoneIncluded(const CInputPage& zone) const;
    bool HasIncludedZone() const;
    // The included ones among `zones`, in their order.
    std::vector<CZone*> Filter(std::span<CZone* const> zones) const;
    // The name of every included zone, each followed by "; ".
    std::string GetSectionName() const;

    const CIncludedZoneList& GetList() const { return list; }
    // The include flag of entry `index`; an index outside the list changes nothing.
    void SetIncluded(std::size_t index, bool included);

    // The keys as a file gave them, which IncludeByKeys reads.
    std::vector<std::string>& GetKeys() { return keys; }
    const std::vector<std::string>& GetKeys() const { return keys; }
    // The keys of the included zones now, for writing a file.
    std::vector<std::string> GetIncludedKeys() const;

    // Project XML: one child "included_zone" with "id" = key per included zone; reading takes the
    // "id" of every such child into the keys (other children are the caller's).
    void WriteXmlChildren(XmlElem& element) const;
    void ReadXmlChildren(const XmlElem& element);

private:
    CIncludedZoneList list;
    std::vector<std::string> keys;
};

// A run's stored keys of included zones: one per zone at most, and a file holds no more zones than
// its archive may create.
void SerializeZoneKeys(CArchive& ar, std::vector<std::string>& keys);
