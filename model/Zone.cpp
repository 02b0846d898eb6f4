// model/Zone.cpp: the zone's construction with the category's defaults, its queries and its database items.
#include "model/Zone.h"

#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/KeyFigureRecord.h"
#include "model/Project.h"
#include "model/TypeCodeCasts.h"
#include "model/ZoneChildren.h"
#include "platform/AppContext.h"
#include "reference/DatabaseLists.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"

#include <algorithm>

namespace {

// Creates zones with starting values, keeps their links to a furniture item and an operating
// scheme of the database, and derives figures such as air flows and operating days from their
// values. A new zone is filled in layers: start temperatures from the project, then the first
// database items, then the category's defaults, where the later layer wins. Insert then hands it
// to its parent and tells the project. The links are changed through Relink and dropped by the
// destructor.
constexpr int kFurnitureList = 0;
constexpr int kOperatingSchemeList = 18;

// The detached houses of category 0 are less tight than other buildings [1/h].
constexpr float kSmallHouseLeakage = 2.5f;
constexpr int kSmallHouses = 0;

} // namespace

const CRuntimeClass CZone::runtimeClass{"CZone", 1, &CInputPage::runtimeClass, &CreateObject<CZone>};

// Without document and parent there is no project to ask, so no defaults and no database items are
// taken.
CZone::CZone() : CInputPage(nullptr, nullptr, ElementType::Zone) {}

// Start temperatures follow the category's heating schedule at midnight. The operating scheme
// named after the category is taken when the database has one, yet the masks are always the
// category's own.
CZone::CZone(IElementDocument* document, CInputPage* parent) : CInputPage(document, parent, ElementType::Zone) {
    CAppContext* context = GetAppContext();
    // The search goes up from the parent given to the base class, so it works although the zone is
    // not yet among the parent's children.
    const CProject* project = FindProject();
    if (document != nullptr && project != nullptr) {
        const CNormHeatingValues heating = project->GetNormHeatingValues();
        // Summer and winter start alike. With set points of 21 when on and 19 when off, a schedule
        // that is off in its first hour gives 19 for both.
        startTempSummer = heating.schedule[0] != 0 ? heating.setPointOn : heating.setPointOff;
        startTempWinter = startTempSummer;
    }
    // Must come before the category's defaults: in the other order the first scheme and its masks
    // would overwrite those of the category.
    TakeFirstItems(context);
    if (project != nullptr) {
        TakeCategoryDefaults(*project, context);
    }
}

CZone& CZone::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return Insert(std::make_unique<CZone>(document, &parent), parent, afterId);
}

CZone& CZone::Create(IElementDocument* document, CInputPage& parent, std::string name, float floorArea,
                     float volume) {
    auto zone = std::make_unique<CZone>(document, &parent);
    // Name, area and volume are set before Insert, so that the project already finds them when
    // OnZoneAdded is called.
    zone->SetName(std::move(name));
    zone->values.floorArea = floorArea;
    zone->values.volume = volume;
    return Insert(std::move(zone), parent, -1);
}

CZone& CZone::Insert(std::unique_ptr<CZone> zone, CInputPage& parent, int afterId) {
    // The parent owns the zone from here on; the reference is used because `zone` has been moved
    // from.
    CZone& added = parent.AddChild(std::move(zone), afterId);
    CProject* project = added.FindProject();
    // A zone placed directly under a measure is not announced to the project, nor is one without a
    // document.
    if (added.GetDocument() != nullptr && parent.GetType() != ElementType::Measure && project != nullptr) {
        project->OnZoneAdded(added);
    }
    return added;
}

CZone::~CZone() {
    DropItemLinks();
}

CProject* CZone::FindProject() const {
    // Starts above the zone itself and ends with null when no ancestor is a project, which callers
    // must check.
    for (CInputPage* above = GetParent(); above != nullptr; above = above->GetParent()) {
        if (CProject* project = AsProject(above)) {
            return project;
        }
    }
    return nullptr;
}

CAppContext* CZone::GetAppContext() const {
    return GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
}

CThermalCapInterior* CZone::FindFurnitureItem(CAppContext* context, std::string_view name) {
    return FindInList<CThermalCapInterior>(context, kFurnitureList, name);
}

COperatingScheme* CZone::FindOperatingScheme(CAppContext* context, std::string_view name) {
    return FindInList<COperatingScheme>(context, kOperatingSchemeList, name);
}

// The first furniture item with its capacity and the first scheme with its masks; without
// items the capacity and the masks stay as they are.
void CZone::TakeFirstItems(CAppContext* context) {
    UseFurnitureItem(FirstInList<CThermalCapInterior>(context, kFurnitureList));
    if (furnitureItem != nullptr) {
        // The capacity is copied into the zone's own values, so a zone switched to its own
        // furniture starts from the item's figure.
        values.furnitureCapacity = furnitureItem->GetHeatCapacity();
    }
    UseOperatingScheme(FirstInList<COperatingScheme>(context, kOperatingSchemeList));
    TakeSchemeMasks();
}

void CZone::TakeSchemeMasks() {
    if (operatingScheme == nullptr) {
        return;
    }
    for (int month = 0; month < 12; ++month) {
        values.monthMasks[static_cast<std::size_t>(month)] = operatingScheme->GetMonthMask(month);
    }
}

void CZone::TakeCategoryDefaults(const CProject& project, CAppContext* context) {
    if (project.GetBuildingType() == kSmallHouses) {
        values.leakageN50 = kSmallHouseLeakage;
    }
    values.ownOperatingDays = 0;
    // When the database lacks the named scheme, the link to the first scheme from TakeFirstItems
    // stays.
    if (COperatingScheme* named = FindOperatingScheme(context, project.GetNormOperatingSchemeName())) {
        UseOperatingScheme(named);
    }
    // Replaces the masks copied from the first scheme, so the masks in use may differ from those
    // of the linked scheme.
    values.monthMasks = project.GetNormMonthMasks();
}

void CZone::UseFurnitureItem(CThermalCapInterior* item) {
    Relink(*this, furnitureItem, item);
}

void CZone::UseOperatingScheme(COperatingScheme* item) {
    Relink(*this, operatingScheme, item);
}

void CZone::SetValues(const CZoneValues& newValues) {
    // All values are replaced at once, so a caller that changes a single one must start from a
    // copy of the current values.
    values = newValues;
    ClampValues();
}

// Stored and pasted classes index tables of the infiltration: each is kept to its range.
void CZone::ClampValues() {
    // Shielding has three classes: 5 becomes 2 and -1 becomes 0. The other fields are switches,
    // where any value but 0 becomes 1.
    values.shielding = std::clamp(values.shielding, 0, 2);
    values.facades = values.facades != 0 ? 1 : 0;
    values.thermalBridgeKind = values.thermalBridgeKind != 0 ? 1 : 0;
    values.ownFurniture = values.ownFurniture != 0 ? 1 : 0;
    values.ownOperatingDays = values.ownOperatingDays != 0 ? 1 : 0;
}

float CZone::GetStartTemperature(int which) const {
    // 0 selects summer and any other number winter; SetStartTemperature uses the same rule.
    return which == 0 ? startTempSummer : startTempWinter;
}

void CZone::SetStartTemperature(int which, float value) {
    (which == 0 ? startTempSummer : startTempWinter) = value;
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

std::string CZone::GetFurnitureItemName() const {
    return furnitureItem != nullptr ? furnitureItem->GetName() : std::string();
}

std::string CZone::GetOperatingSchemeName() const {
    return operatingScheme != nullptr ? operatingScheme->GetName() : std::string();
}

// Without an item the zone's own value stands in; validation keeps such a zone from a run.
float CZone::GetFurnitureHeatCapacity() const {
    // The zone's own value wins when it is switched on, even if an item is linked.
    return values.ownFurniture != 0 || furnitureItem == nullptr ? values.furnitureCapacity
                                                                : furnitureItem->GetHeatCapacity();
}

float CZone::GetNormThermalBridge() const {
    // Kind 0 takes the entered value, already per floor area; the other kind derives it from the
    // zone's list of bridges.
    if (values.thermalBridgeKind == 0) {
        return values.normThermalBridge;
    }
    // Written as a negated comparison so that a NaN area also gives 0 and never reaches the
    // division.
    if (!(values.floorArea > 0.0f)) {
        return 0.0f;
    }
    float conductance = 0.0f;
    for (const auto& bridge : thermalBridges) {
        conductance += bridge->GetConductance();
    }
    // Bridges of 8 and 4 in a zone of 120 m² give 12 / 120 = 0,1.
    return conductance / values.floorArea;
}

float CZone::GetMaxAirFlow() const {
    float perArea = 0.0f;
    ForEachVentilation(*this, [&perArea](const IZoneVentilation& ventilation) {
        perArea += ventilation.GetMaxAirFlowPerArea();
    });
    // The units state their flow per floor area: two units of 3 and 4 in a zone of 100 m² give
    // 700.
    return perArea * values.floorArea;
}

void CZone::AddVentilationAirFlows(std::span<float, 6> sums) const {
    // The copied span still refers to the caller's array, so every unit works on the same six
    // sums.
    ForEachVentilation(*this, [sums](const IZoneVentilation& ventilation) { ventilation.AddAirFlows(sums); });
}

float CZone::CountOperatingDays(int month) const {
    // A negative month asks for the whole year, and 12 or more gives 0. A month of 31 days with 8
    // days off gives 23.
    if (month < 0) {
        return static_cast<float>(kDaysPerYear - NormCalendar::CountOffDays(values.monthMasks));
    }
    if (month >= 12) {
        return 0.0f;
    }
    const auto m = static_cast<std::size_t>(month);
    return static_cast<float>(kMonthLengths[m] - NormCalendar::CountOffDaysInMonth(values.monthMasks[m], m));
}

float CZone::GetMonthlyMinAirTemp(int month) const {
    // A month outside 0 to 11 gives 0 instead of an access beyond the results.
    return month >= 0 && month < 12 ? yearResults.airTemperature[static_cast<std::size_t>(month)].zoneMin : 0.0f;
}

float CZone::GetMonthlyMaxAirTemp(int month) const {
    return month >= 0 && month < 12 ? yearResults.airTemperature[static_cast<std::size_t>(month)].zoneMax : 0.0f;
}

void CZone::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                          int standardValues) {
    AddFigure(keyFigures, KeyFigures::kHeatedFloorArea, values.floorArea);
    AddFigure(keyFigures, KeyFigures::kAirVolume, values.volume);
    // Values per floor area are multiplied by the area, and the leakage by the volume, so that
    // zones of different size can be summed. A bridge value of 0,05 over 200 m² adds 10.
    AddFigure(keyFigures, KeyFigures::kThermalBridges, GetNormThermalBridge() * values.floorArea);
    AddFigure(keyFigures, KeyFigures::kHeatCapacity, GetFurnitureHeatCapacity() * values.floorArea);
    AddFigure(keyFigures, KeyFigures::kLeakage, values.leakageN50 * values.volume);
    // The children add to the same figures, after the zone's own share.
    for (const auto& child : GetChildren()) {
        child->AddKeyFigures(keyFigures, operatingHours, standardValues);
    }
}

void CZone::SetStandardValues() {
    CInputPage::SetStandardValues();
    // These three are set before the project is looked for, so they also apply to a zone without
    // one.
    values.shielding = 1;
    values.facades = 1;
    values.ownOperatingDays = 0;
    const CProject* project = FindProject();
    if (project == nullptr) {
        return;
    }
    CAppContext* context = GetAppContext();
    COperatingScheme* named = FindOperatingScheme(context, project->GetNormOperatingSchemeName());
    // Falls back to the first scheme in the list, so the earlier link is replaced even when the
    // named scheme is missing.
    UseOperatingScheme(named != nullptr ? named : FirstInList<COperatingScheme>(context, kOperatingSchemeList));
    values.monthMasks = project->GetNormMonthMasks();
}

void CZone::SetDatabaseItem(CDatabaseItem* item) {
    // The runtime class is tested before each static_cast, which checks nothing itself. Null or an
    // item of another class changes neither link.
    if (item != nullptr && item->IsKindOf(&CThermalCapInterior::runtimeClass)) {
        UseFurnitureItem(static_cast<CThermalCapInterior*>(item));
    } else if (item != nullptr && item->IsKindOf(&COperatingScheme::runtimeClass)) {
        UseOperatingScheme(static_cast<COperatingScheme*>(item));
    }
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

// While a measure is applied the zone is a user of its own items, which it keeps.
void CZone::ListItemLinks(CItemLinks& links) {
    links.emplace_back(furnitureItem, kFurnitureList);
    links.emplace_back(operatingScheme, kOperatingSchemeList);
    // The kept items are listed only while a measure is applied. Each link goes with the number of
    // its own list, in the same pairing as above.
    if (measureApplied != 0) {
        links.emplace_back(keptFurnitureItem, kFurnitureList);
        links.emplace_back(keptOperatingScheme, kOperatingSchemeList);
    }
}
