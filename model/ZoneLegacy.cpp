// model/ZoneLegacy.cpp: the zone record of the two older programs' input files, and its conversions.
#include "model/Zone.h"

#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "model/ZoneChildren.h"
#include "platform/Archive.h"

#include <algorithm>
#include <cmath>

namespace {

// The older programs gave the infiltration at normal pressure; the leakage number at 50 Pa is
// it divided by this [1/h per 1/h].
constexpr float kInfiltrationPerLeakage = 0.07f;

constexpr const char* kLeakageFromFileNote =
    "\r\n<Importmelding: Lekkasjetallet er satt etter infiltrasjonsdata i importfilen>";
constexpr const char* kDefaultLeakageNote =
    "\r\n<Importmelding: Bruker standardverdi for lekkasjetall (LBL-modell støttes ikke i TERVAK)>";

// What the zone takes of the older programs' record; the rest is read and dropped.
struct CLegacyZoneRecord {
    std::string name;
    std::int32_t id = 0;
    std::vector<std::unique_ptr<CInputPage>> children;
    float infiltration = 0;        // [1/h]
    float volume = 0;              // [m³]
    float floorArea = 0;           // [m²]
    float furnitureCapacity = 0;   // [Wh/(m²K)]
    std::int32_t ownFurniture = 0; // 0: the capacity of the furniture item
    std::int32_t defaultLeakage = 0;
    float startTemperature = 0; // [°C]
    std::int32_t ownOperatingDays = 0;
    CMonthMasks monthMasks{};
    float itemCapacity = 0; // of the older program's furniture item [Wh/(m²K)]
    CMonthMasks schemeMasks{};
};

void ReadMasks(CArchive& ar, CMonthMasks& masks) {
    for (std::uint32_t& mask : masks) {
        ar >> mask;
    }
}

CLegacyZoneRecord ReadRecord(CArchive& ar) {
    CLegacyZoneRecord record;
    ar >> record.name >> record.id;
    SerializeObList(ar, record.children);
    ar >> record.infiltration >> record.volume >> record.floorArea >> record.furnitureCapacity >>
        record.ownFurniture >> record.defaultLeakage >> record.startTemperature;
    ar.ReadInt();
    for (int unused = 0; unused < 3; ++unused) {
        ar.ReadFloat();
    }
    ar >> record.ownOperatingDays;
    ReadMasks(ar, record.monthMasks);
    ar.ReadString();
    ar >> record.itemCapacity;
    ar.ReadString();
    ar.ReadFloat();
    ar.ReadFloat();
    ar.ReadString();
    ReadMasks(ar, record.schemeMasks);
    return record;
}

} // namespace

// The record carries no items: the zone keeps the first of each list, and always ends with
// its own furniture capacity and operating days.
void CZone::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    CLegacyZoneRecord record = ReadRecord(ar);
    // A rate far past any building's overflows when it becomes the leakage number.
    const float leakage = record.infiltration / kInfiltrationPerLeakage;
    if (record.defaultLeakage == 0 && !std::isfinite(leakage)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "an infiltration rate out of range");
    }
    SetName(record.name);
    SetStoredId(record.id);
    TakeFirstItems(ar.GetContext());
    values.volume = record.volume;
    values.floorArea = record.floorArea;
    values.furnitureCapacity = record.ownFurniture == 0 ? record.itemCapacity : record.furnitureCapacity;
    values.ownFurniture = 1;
    values.monthMasks = record.ownOperatingDays == 0 ? record.schemeMasks : record.monthMasks;
    values.ownOperatingDays = 1;
    if (record.defaultLeakage == 0) {
        values.leakageN50 = leakage;
    }
    SetComment(record.defaultLeakage == 0 ? kLeakageFromFileNote : kDefaultLeakageNote);
    startTempSummer = startTempWinter = record.startTemperature;
    for (auto& child : record.children) {
        AddChild(std::move(child), -1).SetDocument(GetDocument());
    }
    // Totals become values per floor area; a zone without floor area keeps them as read.
    if (values.floorArea > 0.0f) {
        ForEachVentilation(*this, [this](IZoneVentilation& v) { v.DivideCoilCapacities(values.floorArea); });
    }
    if (COlderProgramImport* import = GetOlderProgramImport(ar)) {
        PlaceReplacements(import->replacements);
    }
}

// A replacement takes the place of the direct child with its id, or of a grandchild through
// that child; one that no child takes is dropped.
void CZone::PlaceReplacements(std::vector<std::unique_ptr<CInputPage>>& replacements) {
    while (!replacements.empty()) {
        std::unique_ptr<CInputPage> element = std::move(replacements.front());
        replacements.erase(replacements.begin());
        CInputPage& placed = *element;
        const int id = placed.GetId();
        const auto& children = GetChildren();
        const bool direct = std::any_of(children.begin(), children.end(), [id](const auto& c) { return c->GetId() == id; });
        auto* gains = dynamic_cast<IZoneGains*>(element.get());
        if (direct && placed.GetType() == ElementType::IntGain && gains != nullptr && values.floorArea > 0.0f) {
            gains->DivideByArea(values.floorArea);
        }
        const bool taken = direct ? ReplaceChild(std::move(element)) != 0
                                  : std::any_of(children.begin(), children.end(), [&element](const auto& c) {
                                        return c->ReplaceChild(std::move(element)) != 0;
                                    });
        if (taken) {
            placed.SetDocument(GetDocument());
        }
    }
}
