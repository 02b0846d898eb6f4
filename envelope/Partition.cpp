// envelope/Partition.cpp: the partition's construction, copies, type, database items, values in force,
// validation and measures.
#include "envelope/Partition.h"

#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/UnheatedZone.h"
#include "reference/WindowType.h"

namespace {

// Keeps what a partition adds to its construction: the type, what lies behind it, its window type
// and unheated zone, and the values in force drawn from them. The type selects the layer kind and
// construction type from a table, and UpdateDerived hands these to the base. Item links normally
// change through Relink, which keeps the items' user lists in step. A measure is the exception: it
// swaps the unheated-zone pointer alone, and ListItemLinks then lists the kept pointer as well.
constexpr int kWindowTypeList = 11;
constexpr int kUnheatedZoneList = 19;
// Without an unheated-zone item in the database the factor starts here [-].
constexpr float kDefaultHeatLossFactor = 0.8f;

// Layer kind and construction type of each partition type.
struct CPartitionKinds {
    int layerKind;
    int constructionType;
};
// Indexed by partition type, so the order must follow PartitionType: wall, window, ceiling, floor.
// A floor, type 3, gets layer kind 2 and construction type 6; wall and window share one pair.
constexpr std::array<CPartitionKinds, 4> kKindsOfType{{{0, 2}, {0, 2}, {1, 3}, {2, 6}}};

std::string NameOf(const CDatabaseItem* item) {
    return item != nullptr ? item->GetName() : std::string();
}

} // namespace

const CRuntimeClass CPartition::runtimeClass{"CPartition", 1, &CConstrPage::runtimeClass,
                                             &CreateObject<CPartition>};

CPartition::CPartition() : CPartition(nullptr, nullptr) {}

CPartition::CPartition(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::Partition, kKindsOfType[0].layerKind,
                  kKindsOfType[0].constructionType) {
    UseWindowType(FirstInList<CWindowType>(GetAppContext(), kWindowTypeList));
    UseUnheatedZone(FirstInList<CUnheatedZone>(GetAppContext(), kUnheatedZoneList));
    // The typed factor starts at the item's value but is not in force, as ownHeatLossFactor stays
    // 0.
    heatLossCoeff = unheatedZone != nullptr ? unheatedZone->GetHeatLossFactor() : kDefaultHeatLossFactor;
}

CPartition& CPartition::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CPartition>(document, &parent), afterId);
}

CPartition::~CPartition() {
    // Done here because the window type and unheated-zone links, and this class's overrides, are
    // gone by the time the base's destructor runs.
    DropItemLinks();
}

CInputPage* CPartition::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy gets no document, so MarkModified does nothing on it.
    CPartition& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyPartitionTo(copy);
    return &copy;
}

CInputPage* CPartition::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CPartition& copy = Create(newDocument, *newParent, afterId);
    CopyPartitionTo(copy);
    return &copy;
}

// Fills a copy that its constructor has already linked to the first items of the lists; the Use
// calls move it over to this partition's items and their user lists. Under a measure the copy gets
// the values in force, not the kept ones.
void CPartition::CopyPartitionTo(CPartition& copy) const {
    CopyConstructionTo(copy);
    copy.partitionType = partitionType;
    copy.UseWindowType(windowType);
    copy.facing = facing;
    copy.conditions = conditions;
    // The type was set directly, without SetType, so the layer kind and construction type have to
    // be brought in line here.
    copy.UpdateDerived();
    copy.UseUnheatedZone(unheatedZone);
    copy.ownHeatLossFactor = ownHeatLossFactor;
    copy.heatLossCoeff = heatLossCoeff;
}

void CPartition::UseWindowType(CWindowType* item) {
    Relink(*this, windowType, item);
}

void CPartition::UseUnheatedZone(CUnheatedZone* item) {
    Relink(*this, unheatedZone, item);
}

void CPartition::MarkModified() const {
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

void CPartition::SetOwnHeatLossFactor(int own, float factor) {
    ownHeatLossFactor = own != 0 ? 1 : 0;
    // The factor is stored even when own is 0, so a typed value is kept while the item's is in
    // force.
    heatLossCoeff = factor;
}

// A type or facing outside the choices is ignored: the stored forms index their words by them.
void CPartition::SetType(int type) {
    if (type >= 0 && type < static_cast<int>(kKindsOfType.size())) {
        partitionType = type;
        UpdateDerived();
    }
    // Also reached when the type was refused, so the document is marked modified either way.
    MarkModified();
}

void CPartition::SetFacing(int value) {
    if (value >= PartitionFacing::kSameTemperature && value <= PartitionFacing::kUnheated) {
        facing = value;
    }
    MarkModified();
}

void CPartition::UpdateDerived() {
    // The type is also set outside SetType, for instance by TakeMeasureValues, so the range is
    // checked again before it indexes the table.
    if (partitionType < 0 || partitionType >= static_cast<int>(kKindsOfType.size())) {
        return;
    }
    const CPartitionKinds& kinds = kKindsOfType[static_cast<std::size_t>(partitionType)];
    SetKinds(kinds.layerKind, kinds.constructionType);
}

float CPartition::GetPartitionUValue() const {
    if (partitionType != PartitionType::kWindow) {
        return GetUValue();
    }
    CConstructionData data;
    GetConstructionData(data);
    if (data.ownConstruction != 0) {
        return data.uValue;
    }
    // A window with neither a typed U-value nor a window type gives 0, and GetUA then gives 0 too.
    return windowType != nullptr ? windowType->GetUValue() : 0.0f;
}

float CPartition::GetHeatLossFactor() const {
    if (ownHeatLossFactor != 0) {
        return heatLossCoeff;
    }
    // Without an item the result is 0, not the 0.8 the typed factor may hold; that one counts only
    // with the own flag set.
    return unheatedZone != nullptr ? unheatedZone->GetHeatLossFactor() : 0.0f;
}

std::string CPartition::GetWindowTypeName() const {
    return NameOf(windowType);
}

std::string CPartition::GetUnheatedZoneName() const {
    return NameOf(unheatedZone);
}

float CPartition::GetTotalHeatCapacity() const {
    return partitionType == PartitionType::kWindow ? 0.0f : CConstrPage::GetTotalHeatCapacity();
}

float CPartition::GetUA() const {
    return GetPartitionUValue() * GetArea();
}

int CPartition::IsBuildingBody() {
    return partitionType == PartitionType::kWindow ? 0 : 1;
}

void CPartition::SetDatabaseItem(CDatabaseItem* item) {
    if (auto* type = dynamic_cast<CWindowType*>(item)) {
        UseWindowType(type);
    } else if (auto* zone = dynamic_cast<CUnheatedZone*>(item)) {
        UseUnheatedZone(zone);
    }
    // Runs for window types and unheated zones too. A null item fails both casts and goes straight
    // to the base.
    CConstrPage::SetDatabaseItem(item);
}

// While a measure is in force the partition is still a user of its own unheated zone, which it
// keeps.
void CPartition::ListItemLinks(CItemLinks& links) {
    CConstrPage::ListItemLinks(links);
    links.emplace_back(windowType, kWindowTypeList);
    links.emplace_back(unheatedZone, kUnheatedZoneList);
    // UndoMeasure puts this pointer back in force, so it must stay listed while the measure's own
    // pointer stands in unheatedZone.
    if (CMeasureValues* own = measure.GetKept()) {
        links.emplace_back(own->unheatedZone, kUnheatedZoneList);
    }
}

// The partition makes its own checks, not the base's: the U-value in force must have a source
// whenever something lies behind, and an unheated room must have a factor.
int CPartition::Validate(CErrorList& errors, int) {
    CConstructionData data;
    GetConstructionData(data);
    const bool window = partitionType == PartitionType::kWindow;
    // With the same temperature on both sides no heat passes through, so a missing U-value is not
    // reported then.
    const bool coupled = facing != PartitionFacing::kSameTemperature;
    const bool noUValue =
        data.ownConstruction == 0 && (window ? windowType == nullptr : data.construction == nullptr);
    // The window and construction messages exclude each other; the checks after them still run, so
    // one call can report several faults.
    int reported = ReportIf(coupled && window && noUValue, *this, errors, EnvelopeMessage::kNoWindowType);
    reported |= ReportIf(coupled && !window && noUValue, *this, errors, EnvelopeMessage::kNoConstruction);
    // Asked for whatever lies behind, since the layer serves heat storage; a window stores none
    // and is exempt.
    reported |= ReportIf(!window && data.ownLayer == 0 && data.layer == nullptr, *this, errors,
                         EnvelopeMessage::kNoLayer);
    reported |=
        ReportIf(facing == PartitionFacing::kUnheated && ownHeatLossFactor == 0 && unheatedZone == nullptr,
                 *this, errors, EnvelopeMessage::kNoUnheatedZone);
    reported |= ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoPartitionName, 1);
    return reported;
}

CPartition::CMeasureValues CPartition::GetMeasureValues() const {
    // Filled by position, so the order must match the fields of CMeasureValues. Swapping two of
    // the int values would still compile.
    return {facing, conditions, unheatedZone, ownHeatLossFactor, heatLossCoeff, partitionType};
}

// The item link changes without the user list: the partition stays a user of its own item.
void CPartition::TakeMeasureValues(const CMeasureValues& values) {
    facing = values.facing;
    conditions = values.conditions;
    unheatedZone = values.unheatedZone;
    ownHeatLossFactor = values.ownHeatLossFactor;
    heatLossCoeff = values.heatLossCoeff;
    partitionType = values.partitionType;
}

void CPartition::ApplyMeasure(CInputPage& copy) {
    CConstrPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CPartition*>(&copy);
    // The base has already applied its part here; a copy that is not a partition leaves the fields
    // below untouched.
    if (source == nullptr) {
        return;
    }
    // Kept before the measure's values overwrite the fields. With an own factor of 0.8 and a
    // measure's 0.5, 0.8 is put aside, 0.5 is in force, and UndoMeasure brings back 0.8.
    measure.Keep(GetMeasureValues());
    TakeMeasureValues(source->GetMeasureValues());
}

void CPartition::UndoMeasure() {
    CConstrPage::UndoMeasure();
    // Restore gives an empty optional when nothing is kept, and the values then stay as they are.
    if (const std::optional<CMeasureValues> own = measure.Restore()) {
        TakeMeasureValues(*own);
    }
}
