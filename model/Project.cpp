// model/Project.cpp: the project's data, validation, tree item and the queries over its children.
#include "model/Project.h"

#include "model/ChildIteration.h"
#include "model/ConnectionPartnerIndex.h"
#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/EnergyLabelSubtype.h"
#include "model/TypeCodeCasts.h"
#include "model/ValidationMessages.h"
#include "results/MultilineTable.h"

#include <algorithm>
#include <array>

namespace {

// The parts of the zones a measure may change, kind by kind, in the order listed after the zones.
// Windows and doors are gathered from the facades (and windows from the roofs) instead.
constexpr std::array<int, 2> kBeforeOpenings{ElementType::Wall, ElementType::Roof};
constexpr std::array<int, 9> kAfterOpenings{
    ElementType::Floor,   ElementType::Cellar,  ElementType::Partition,
    ElementType::Cav,     ElementType::Vav,     ElementType::WindowAiring,
    ElementType::IntGain, ElementType::Heating, ElementType::Cooling};

void AppendChildrenOfType(const CInputPage& parent, int type, std::vector<CInputPage*>& list) {
    for (const auto& child : parent.GetChildren()) {
        if (child->GetType() == type) {
            list.push_back(child.get());
        }
    }
}

void AppendChildren(const CInputPage& parent, std::vector<CInputPage*>& list) {
    for (const auto& child : parent.GetChildren()) {
        list.push_back(child.get());
    }
}

// The children of `type` of every holder, holder by holder.
void AppendPartsOfType(const std::vector<CInputPage*>& holders, int type, std::vector<CInputPage*>& list) {
    for (const CInputPage* holder : holders) {
        AppendChildrenOfType(*holder, type, list);
    }
}

const std::string kNoText;

// The zones among `children` that a later zone shares its name with, found in one pass from the end.
std::unordered_set<const CInputPage*> ZonesWithLaterNamesake(const CChildList& children) {
    std::unordered_set<const CInputPage*> found;
    std::unordered_set<std::string_view> laterNames;
    // With zones named A, B, A the walk from the end takes the last A and B as new names, and the
    // first A fails to insert and is found. The last zone of a name is thus never in the result.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->GetType() != ElementType::Zone) {
            continue;
        }
        if (!laterNames.insert((*child)->GetNameText()).second) {
            found.insert(child->get());
        }
    }
    return found;
}

} // namespace

constinit const CRuntimeClass CProject::runtimeClass{"CProject", 1, &CInputPage::runtimeClass,
                                                     &CreateObject<CProject>};

CProject* AsProject(CInputPage* element) {
    return element != nullptr && element->GetType() == ElementType::Project ? static_cast<CProject*>(element)
                                                                            : nullptr;
}

const CProject* AsProject(const CInputPage* element) {
    // The cast only lets both overloads share one test; nothing is written, and the result is
    // const again on return.
    return AsProject(const_cast<CInputPage*>(element));
}

CProject::CProject() : CInputPage(nullptr, nullptr, ElementType::Project) {}

CProject::~CProject() = default;

CProject::CProject(IElementDocument* document) : CInputPage(document, nullptr, ElementType::Project) {
    SetName(std::string());
}

bool CProject::SetBuildingType(int newCategory) {
    if (!IsBuildingCategory(newCategory)) {
        return false;
    }
    category = newCategory;
    return true;
}

const std::string& CProject::GetDocumentationText(int index) const {
    if (index < 0 || index >= kDocumentationTextCount) {
        // A reference is returned, so the empty text has to outlive the call; a local string would
        // not.
        return kNoText;
    }
    return documentationTexts[static_cast<std::size_t>(index)];
}

void CProject::SetDocumentationText(int index, std::string text) {
    if (index >= 0 && index < kDocumentationTextCount) {
        documentationTexts[static_cast<std::size_t>(index)] = std::move(text);
    }
}

int CProject::Validate(CErrorList& errors, int mode) {
    // Gathered before any child is validated, so that HasLaterNamesake answers by lookup during
    // the loop instead of passing over all children for each question. The set holds for the zones
    // and names as they are now.
    zonesWithLaterNamesake = ZonesWithLaterNamesake(GetChildren());
    checkingNames = true;
    // The destructor ends the check on every way out, an exception included. Left behind, the set
    // would hold pointers to zones that may since be gone, and HasLaterNamesake would still answer
    // from it.
    struct CCheckEnd {
        CProject& project;
        ~CCheckEnd() {
            project.checkingNames = false;
            project.zonesWithLaterNamesake.clear();
        }
    } checkEnd{*this};
    int reported = 0;
    // Every child is validated even after one has reported, so the error list covers the whole
    // project; the result only tells whether anything was reported, not how much.
    ForEachChild(GetChildren(), [&](CInputPage& child) {
        if (child.Validate(errors, mode) != 0) {
            reported = 1;
        }
    });
    // The missing zone counts as reported only when AddValidationMessage returns non-zero.
    if (HasChildOfType(ElementType::Zone) == 0 && AddValidationMessage(errors, kNoZonesMessage.id, 0) != 0) {
        reported = 1;
    }
    return reported;
}

bool CProject::HasLaterNamesake(const CInputPage& zone) const {
    if (checkingNames) {
        return zonesWithLaterNamesake.contains(&zone);
    }
    // Outside Validate nothing is kept, so each call makes a full pass over the children and sees
    // their current names.
    return ZonesWithLaterNamesake(GetChildren()).contains(&zone);
}

// Over a copy: a child told may change the children.
void CProject::OnZoneAdded(CZone& zone) {
    // OtherChildren returns the cached list itself, which a change among the children can cause to
    // be cleared and refilled; the loop needs a list of its own.
    const std::vector<CInputPage*> told = OtherChildren();
    for (CInputPage* child : told) {
        child->OnZoneAdded(zone);
    }
}

void CProject::OnZoneRemoved(CZone& zone) {
    const std::vector<CInputPage*> told = OtherChildren();
    for (CInputPage* child : told) {
        child->OnZoneRemoved(zone);
    }
}

// Drops the cached list of children other than zones, which OtherChildren refills at its next
// call. A zone coming or going leaves that list true, so it is kept; a null child does not say
// what changed, so the list is dropped.
void CProject::ChildrenChanged(const CInputPage* child) {
    if (child == nullptr || child->GetType() != ElementType::Zone) {
        otherChildrenKnown = false;
    }
}

// The reference is to the cached member: a later call after ChildrenChanged has dropped the list
// refills the same vector, so a caller that may cause changes must copy it.
const std::vector<CInputPage*>& CProject::OtherChildren() {
    if (!otherChildrenKnown) {
        otherChildren.clear();
        for (const auto& child : GetChildren()) {
            if (child->GetType() != ElementType::Zone) {
                otherChildren.push_back(child.get());
            }
        }
        otherChildrenKnown = true;
    }
    return otherChildren;
}

CTreeInsertRecord& CProject::GetTreeInsertStruct(CTreeInsertRecord& record) {
    CInputPage::GetTreeInsertStruct(record);
    const CInputPage* climate = GetDocument() != nullptr ? GetDocument()->GetClimate() : nullptr;
    // The climate element precedes the project in the tree, as in GetPrevious. Its tree item must
    // therefore be made first; without a climate the base class's position stands.
    if (climate != nullptr) {
        record.insertAfter = climate->GetTreeItem();
    }
    return record;
}

CInputPage* CProject::GetPrevious() {
    return GetDocument() != nullptr ? GetDocument()->GetClimate() : nullptr;
}

// Replaces what `list` held and returns the new count. Only direct children are looked at, and the
// pointers stay owned by the project.
int CProject::CollectChildren(int type, std::vector<CInputPage*>& list) const {
    list.clear();
    AppendChildrenOfType(*this, type, list);
    return static_cast<int>(list.size());
}

int CProject::GetZones(std::vector<CInputPage*>& list) const {
    return CollectChildren(ElementType::Zone, list);
}

int CProject::GetSolarPanels(std::vector<CInputPage*>& list) const {
    return CollectChildren(ElementType::SolarPanel, list);
}

int CProject::GetMeasures(std::vector<CInputPage*>& list) const {
    return CollectChildren(ElementType::Measure, list);
}

CInputPage* CProject::GetEnergySupply() const {
    const auto& children = GetChildren();
    const auto found = std::find_if(children.begin(), children.end(), [](const auto& child) {
        return child->GetType() == ElementType::Energy;
    });
    return found == children.end() ? nullptr : found->get();
}

CInputPage* CProject::FindZoneByKey(std::string_view zoneKey) {
    for (const auto& child : GetChildren()) {
        if (child->GetType() == ElementType::Zone && child->GetKey() == zoneKey) {
            return child.get();
        }
    }
    return nullptr;
}

// The keys of the tree are gathered once and the zones leave `other` from its end, so that moving
// many zones costs the same per zone.
void CProject::TakeZonesFrom(CProject& other) {
    std::vector<CInputPage*> zones;
    other.GetZones(zones);
    std::vector<std::unique_ptr<CInputPage>> moving(zones.size());
    // Removal runs from the end, but each zone goes to its own index: of three zones, 2, 1 and 0
    // leave in that order and are added below as 0, 1, 2, so their order is kept.
    for (std::size_t i = zones.size(); i-- > 0;) {
        moving[i] = other.RemoveChild(zones[i]);
    }
    adoptionKeys = std::make_unique<std::unordered_set<std::string>>();
    // Must come before the first AddChild, so that the set starts with the keys of this tree and
    // not those of the arriving zones.
    CollectKeys(*adoptionKeys);
    // Drops the gathered keys when the move ends, also by an exception; a set left in place would
    // go stale with later changes to the tree.
    struct CMoveEnd {
        CProject& project;
        ~CMoveEnd() { project.adoptionKeys.reset(); }
    } moveEnd{*this};
    for (std::unique_ptr<CInputPage>& zone : moving) {
        // Each zone belongs to this project before it is adopted, since Adopt is called on the
        // reference AddChild returns.
        AddChild(std::move(zone), -1).Adopt(this, GetDocument());
    }
}

void CProject::ResetEnergyMarks() {
    for (const auto& child : GetChildren()) {
        if (child->GetType() != ElementType::EnergyMark) {
            continue;
        }
        // The subtype is reached through an interface, so the type code alone is not enough: a
        // child that does not implement it is passed over.
        if (auto* label = dynamic_cast<IEnergyLabelSubtype*>(child.get())) {
            label->SetBuildingSubtype(0);
        }
    }
}

// Lists whole kinds after each other rather than zone by zone. A supply E and a zone Z with wall W
// (window V, door D) and roof R give E, Z, W, R, V, D, then the kinds of kAfterOpenings.
void CProject::CollectMeasureTargets(std::vector<CInputPage*>& list) const {
    list.clear();
    for (const auto& child : GetChildren()) {
        const int type = child->GetType();
        if (type == ElementType::Energy || type == ElementType::SolarPanel || type == ElementType::Zone) {
            list.push_back(child.get());
        }
    }
    // A copy, because the passes below append to `list`: looping over it while it grows would
    // invalidate the iteration and take parts for holders.
    const std::vector<CInputPage*> holders = list;
    for (const int type : kBeforeOpenings) {
        AppendPartsOfType(holders, type, list);
    }
    for (const CInputPage* holder : holders) {
        for (const auto& part : holder->GetChildren()) {
            if (part->GetType() == ElementType::Wall) {
                AppendChildrenOfType(*part, ElementType::Window, list);
            } else if (part->GetType() == ElementType::Roof) {
                // All children of a roof are taken, whatever their type, while a wall's are sorted
                // into windows here and doors in the next pass.
                AppendChildren(*part, list);
            }
        }
    }
    // A pass of its own, so that the doors of the first zone come after the windows of the last.
    for (const CInputPage* holder : holders) {
        for (const auto& part : holder->GetChildren()) {
            if (part->GetType() == ElementType::Wall) {
                AppendChildrenOfType(*part, ElementType::Door, list);
            }
        }
    }
    for (const int type : kAfterOpenings) {
        AppendPartsOfType(holders, type, list);
    }
}

std::unique_ptr<CMultilineTable> CProject::MakeInputTable() const {
    auto table = std::make_unique<CMultilineTable>();
    // The values are matched to the row captions by position, so a new row needs its caption and
    // its value at the same place in both lists.
    table->FillTexts("Inndata bygning", {"Beskrivelse", "Verdi"},
                     {"Bygningskategori", "Simuleringsansvarlig", "Kommentar"},
                     {std::string(Category().name), person, GetComment()});
    return table;
}
