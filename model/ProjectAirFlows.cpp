// model/ProjectAirFlows.cpp: the air flows of the project's zones against the category's minimums.
#include "model/Project.h"

#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/Rounding.h"
#include "model/VentilationFigures.h"
#include "model/ZoneFigures.h"

#include <algorithm>
#include <array>

namespace {

// Dwellings whose floor area per unit is below this need more air than the fixed minimum [m²].
constexpr float kSmallDwellingArea = 110.0f;

// The minimum flow of a small dwelling [m³/h per m²] from its floor area per unit A [m²].
float SmallDwellingMinimum(float areaPerUnit) {
    return 1.6f - (areaPerUnit - 50.0f) * 0.007f;
}

// The zones among the direct children, with what the project asks of them.
template <class Visit> void ForEachZone(const CInputPage& project, Visit visit) {
    for (const auto& child : project.GetChildren()) {
        const auto* zone = dynamic_cast<const IZoneFigures*>(child.get());
        if (child->GetType() == ElementType::Zone && zone != nullptr) {
            visit(*child, *zone);
        }
    }
}

// The ventilation elements (constant and variable air volume) of the zones among the children.
template <class Visit> void ForEachVentilation(const CInputPage& project, Visit visit) {
    for (const auto& zone : project.GetChildren()) {
        if (zone->GetType() != ElementType::Zone) {
            continue;
        }
        for (const auto& child : zone->GetChildren()) {
            const auto* ventilation = dynamic_cast<const IVentilationFigures*>(child.get());
            const int type = child->GetType();
            if ((type == ElementType::Cav || type == ElementType::Vav) && ventilation != nullptr) {
                visit(*ventilation);
            }
        }
    }
}

// Indices of the six air-flow sums of a zone.
enum Flow : std::size_t { SupplyOn, SupplyOff, SupplyHoliday, ExtractOn, ExtractOff, ExtractHoliday };

} // namespace

CNormAirFlows CProject::GetNormAirFlows() const {
    if (IsDwelling() == 0) {
        return {NormOf(NormValue::kMinAirFlowOnA), NormOf(NormValue::kMinAirFlowOffA)};
    }
    float floorArea = 0;
    ForEachZone(*this, [&floorArea](const CInputPage&, const IZoneFigures& zone) {
        floorArea += zone.GetFloorArea();
    });
    const float areaPerUnit = floorArea / units;
    const float flow = areaPerUnit < kSmallDwellingArea ? SmallDwellingMinimum(areaPerUnit)
                                                        : NormOf(NormValue::kMinAirFlowOnB);
    return {flow, flow};
}

int CProject::IsZoneIncluded(const CIncludedZoneList* included, const CInputPage& zone) {
    if (included == nullptr) {
        return 1;
    }
    const auto entry = std::find_if(included->begin(), included->end(),
                                    [&zone](const CIncludedZone& e) { return e.zone == &zone; });
    return entry != included->end() && entry->included ? 1 : 0;
}

// The dwelling rules replace the table's minimum in and outside operating time alike.
float CProject::MinimumAirFlow(float tableValue, int setB, int dwellingRule, float areaPerUnit) const {
    const bool small = areaPerUnit < kSmallDwellingArea;
    if (dwellingRule != 0 && IsDwelling() != 0) {
        return small ? SmallDwellingMinimum(areaPerUnit) : NormOf(NormValue::kMinAirFlowOnB);
    }
    return setB != 0 && category == 1 && small ? SmallDwellingMinimum(areaPerUnit) : tableValue;
}

int CProject::CheckMinimumAirFlows(int setB, int dwellingRule, const CIncludedZoneList* included,
                                   int perDwelling, float areaOverride, float unitsOverride) const {
    std::array<float, 6> flows{};
    float floorArea = 0;
    ForEachZone(*this, [&](const CInputPage& element, const IZoneFigures& zone) {
        if (IsZoneIncluded(included, element) != 0) {
            zone.AddVentilationAirFlows(flows);
            floorArea += zone.GetFloorArea();
        }
    });
    // Without floor area there is no flow per m² to check.
    if (!(floorArea > 0)) {
        return 0;
    }
    for (float& flow : flows) {
        flow /= floorArea;
    }
    if (IsDwelling() != 0) {
        flows[SupplyOff] = flows[SupplyHoliday] = flows[SupplyOn];
        flows[ExtractOff] = flows[ExtractHoliday] = flows[ExtractOn];
    }
    const float dwellingUnits = unitsOverride >= 1.0f ? unitsOverride : units;
    const float areaPerUnit =
        (areaOverride > 0.0f ? areaOverride : floorArea) / (perDwelling != 0 ? 1.0f : dwellingUnits);
    const float minimumOn =
        MinimumAirFlow(NormOf(setB != 0 ? NormValue::kMinAirFlowOnB : NormValue::kMinAirFlowOnA), setB,
                       dwellingRule, areaPerUnit);
    const float minimumOff =
        MinimumAirFlow(NormOf(setB != 0 ? NormValue::kMinAirFlowOffB : NormValue::kMinAirFlowOffA), setB,
                       dwellingRule, areaPerUnit);
    // A flow that is not finite has no larger of the two and meets no minimum.
    const auto below = [&flows](Flow supply, Flow extract, float minimum) {
        return !IsComparable(flows[supply], flows[extract]) ||
               !MeetsMinimum(std::max(flows[supply], flows[extract]), minimum, 2);
    };
    const bool tooLow = below(SupplyOn, ExtractOn, minimumOn) || below(SupplyOff, ExtractOff, minimumOff) ||
                        below(SupplyHoliday, ExtractHoliday, minimumOff);
    return tooLow ? 1 : 0;
}

float CProject::GetVentilationFlowShare() const {
    float flagged = 0;
    float other = 0;
    ForEachVentilation(*this, [&](const IVentilationFigures& ventilation) {
        (ventilation.GetContaminationRisk() != 0 ? flagged : other) += ventilation.GetExtractFlowYear();
    });
    const float total = flagged + other;
    // A project without ventilation air has no share of it.
    if (total == 0.0f) {
        return 0.0f;
    }
    return 100.0f * flagged / total;
}

void CProject::WarnRoomTemperatures() const {
    float lowest = 21.0f;
    float highest = 0.0f;
    ForEachZone(*this, [&](const CInputPage&, const IZoneFigures& zone) {
        for (int month = 0; month < 12; ++month) {
            lowest = std::min(lowest, zone.GetMonthlyMinAirTemp(month));
            highest = std::max(highest, zone.GetMonthlyMaxAirTemp(month));
        }
    });
    if (GetDocument() == nullptr) {
        return;
    }
    if (lowest < 17.0f) {
        GetDocument()->ShowMessage("Advarsel: Romlufttemperaturen synker i perioder under 17°C. Sjekk at "
                                   "effektbehovet er dekket ved å kjøre en vintersimulering. ");
    }
    if (highest > 26.0f) {
        GetDocument()->ShowMessage("Advarsel: Romlufttemperaturen er i perioder over 26°C. Inneklimaet bør "
                                   "vurderes ved å kjøre en sommersimulering.");
    }
}
