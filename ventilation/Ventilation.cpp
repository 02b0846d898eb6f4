// ventilation/Ventilation.cpp: what both kinds of ventilation share: inputs, run state and day sums.
#include "ventilation/Ventilation.h"

#include "model/Calendar.h"
#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/PumpEnergy.h"
#include "model/TypeCodeCasts.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

#include <optional>

namespace {

// Below this flow ratio the older programs' fans run at part load.
constexpr float kFullLoadFlowRatio = 0.8f;

// The caller makes sure that q is not negative: -1 would turn into a huge index.
std::size_t Index(int q) {
    return static_cast<std::size_t>(q);
}

// The sums of one kind of quarter hour, per quarter hour; none without hours.
void MeanOf(float supplySum, float extractSum, float hours, float& supply, float& extract) {
    // Leaves the outputs as they were, so the caller has to start them at 0, as CMeanAirFlows
    // does. The negated comparison also turns away a NaN.
    if (!(hours > 0.0f)) {
        return;
    }
    // A sum of 800 over 2 hours is spread over 8 quarter hours and gives 100.
    const float quarters = hours * static_cast<float>(kQuartersPerHour);
    supply = supplySum / quarters;
    extract = extractSum / quarters;
}

} // namespace

constinit const CRuntimeClass CVentilation::runtimeClass{"CVentilation", 1, &CInputPage::runtimeClass,
                                                         nullptr};

CVentilation::CVentilation(IElementDocument* document, CInputPage* parent, int type)
    : CInputPage(document, parent, type) {}

// Outside a zone the cast throws, as it always did; inside one no cast is made.
CZone& CVentilation::Zone() const {
    if (CZone* zone = ZoneOf(*this)) {
        return *zone;
    }
    return dynamic_cast<CZone&>(*GetParent());
}

const CZone* CVentilation::FindZone() const {
    return ZoneOf(*this);
}

CProject* CVentilation::FindProject() const {
    // The nearest project above the element wins. The document is asked only when the chain of
    // parents ends without one, as for an element that has no parent.
    for (CInputPage* element = GetParent(); element != nullptr; element = element->GetParent()) {
        if (CProject* project = AsProject(element)) {
            return project;
        }
    }
    return GetDocument() != nullptr ? AsProject(GetDocument()->GetProject()) : nullptr;
}

// Asks FindZone rather than Zone(), which throws outside a zone.
float CVentilation::GetZoneFloorArea() const {
    const CZone* zone = FindZone();
    return zone != nullptr ? zone->GetFloorArea() : 0.0f;
}

void CVentilation::AddCoilCapacities(float&, float&) const {}

int CVentilation::HasSupplyAirInMonth(int) const {
    return 1;
}

int CVentilation::IsOperatingInMonth(int) const {
    return 1;
}

void CVentilation::AddMonthlyPumpEnergy(CZoneEnergyRecords&) {}

int CVentilation::HasExtractHeatPump() const {
    return heatPump.present;
}

int CVentilation::HasCoil() const {
    return heatingCoilInUse != 0 || coolingCoilInUse != 0 ? 1 : 0;
}

// A q of -1 or of kSlotsPerDay gives 0 instead of reaching outside the array.
float CVentilation::GetHeatingCoilPower(int q) const {
    return q >= 0 && q < kSlotsPerDay ? dayArrays.heatingCoil[Index(q)] : 0.0f;
}

// The kind of the day is the zone's: a non-operating day counts as a holiday throughout.
void CVentilation::AccumulateDay(IZoneRun&) {
    const int holiday = Zone().GetStepValues().nonOperatingDay;
    CVentilationFlowSums& s = flowSums;
    // Takes in the whole day at once, so every step's flows, flags and fan power must be in place
    // before the call.
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        const float supply = dayArrays.supplyFlow[q];
        const float extract = dayArrays.extractFlow[q];
        s.supply += supply;
        s.extract += extract;
        // Tested before the operating flags, which therefore have no say on such a day. Each
        // quarter hour falls into exactly one of the three kinds, so their flows add up to the
        // totals, apart from rounding.
        if (holiday != 0) {
            s.supplyHoliday += supply;
            s.extractHoliday += extract;
            s.hoursHoliday += kQuarterHour;
        } else if (operatingFlags[q] == 0) {
            s.supplyOff += supply;
            s.extractOff += extract;
            s.hoursOff += kQuarterHour;
        } else {
            s.supplyOn += supply;
            s.extractOn += extract;
            // Summed in operating quarter hours only, so a mean of it has to be taken over
            // hoursOn.
            s.sfpOn += specificFanPower[q];
            s.hoursOn += kQuarterHour;
        }
    }
    daysAccumulated = 1;
}

// The coil months and the largest powers are cleared together because AddCoilPumpEnergy combines
// them. The current day's arrays are left alone; ClearDayResults empties those.
void CVentilation::ResetAccumulators() {
    flowSums = {};
    daysAccumulated = 0;
    maxHeatingCoilPower = 0.0f;
    maxCoolingCoilPower = 0.0f;
    heatingCoilMonths.fill(0);
    coolingCoilMonths.fill(0);
}

CMeanAirFlows CVentilation::GetMeanAirFlows() const {
    CMeanAirFlows mean;
    const CVentilationFlowSums& s = flowSums;
    MeanOf(s.supplyOn, s.extractOn, s.hoursOn, mean.supplyOn, mean.extractOn);
    MeanOf(s.supplyOff, s.extractOff, s.hoursOff, mean.supplyOff, mean.extractOff);
    MeanOf(s.supplyHoliday, s.extractHoliday, s.hoursHoliday, mean.supplyHoliday, mean.extractHoliday);
    return mean;
}

// 0.8 itself takes the polynomial, which gives 0.824 × the value there.
float CVentilation::GetFanPartLoadFactor(float value, float flowRatio) {
    if (flowRatio > kFullLoadFlowRatio) {
        return value;
    }
    // At half flow the factor is 0.4 - 0.5 + 0.6 = 0.5. It is lowest, about 0.444, at a ratio of
    // 0.3125 and rises again to 0.6 without flow.
    return value * (1.6f * flowRatio * flowRatio - flowRatio + 0.6f);
}

void CVentilation::ApplyHeatPumpMeasure(const CVentilation& copy) {
    // The element's own inputs have to be put aside before the next line overwrites them.
    keptHeatPump.Keep(heatPump);
    heatPump = copy.heatPump;
}

void CVentilation::UndoHeatPumpMeasure() {
    // With nothing kept the optional is empty and the heat pump stays as it is.
    if (const std::optional<CExtractHeatPump> own = keptHeatPump.Restore()) {
        heatPump = *own;
    }
}

void CVentilation::ClearDayResults() {
    operatingFlags.fill(0);
    dayArrays = {};
    temperatureAfterRecovery.fill(0.0f);
    specificFanPower.fill(0.0f);
    heatPumpStages = {};
}

void CVentilation::AddDesignDayCoils(IZoneRun& run, float heatingCap, float coolingCap) {
    CZone& zone = Zone();
    const float area = zone.GetFloorArea();
    // Only the two design days add anything; other runs pass through unchanged. A heating capacity
    // of 30 W/m² over 100 m² adds 3000 W on the winter day, and a second call in the same run
    // would add it again.
    if (run.GetRunKind() == RunKind::WinterDay) {
        zone.GetRunSums().installedHeatingCoils += area * heatingCap;
    }
    if (run.GetRunKind() == RunKind::SummerDay) {
        zone.GetRunSums().installedCoolingCoils += area * coolingCap;
    }
}

void CVentilation::NoteWaterHeatingCoil(int month, float power) {
    // A month outside 0 to 11 makes at() throw before the largest power is touched.
    heatingCoilMonths.at(static_cast<std::size_t>(month)) = 1;
    maxHeatingCoilPower = std::max(maxHeatingCoilPower, power);
}

void CVentilation::NoteWaterCoolingCoil(int month, float power) {
    coolingCoilMonths.at(static_cast<std::size_t>(month)) = 1;
    maxCoolingCoilPower = std::max(maxCoolingCoilPower, power);
}

// Belongs after the last step of the run, since the largest power is final only then. If the
// heating coil peaks at 2000 W in January and 3000 W in February, the pump is sized for 3000 W in
// both months.
void CVentilation::AddCoilPumpEnergy(CZoneEnergyRecords& records, CCoilWaterSide heating,
                                     CCoilWaterSide cooling) const {
    AddPumpEnergy(records, heatingCoilMonths,
                  CirculationPumpPower(maxHeatingCoilPower, heating.deltaT, heating.spp));
    AddPumpEnergy(records, coolingCoilMonths,
                  CirculationPumpPower(maxCoolingCoilPower, cooling.deltaT, cooling.spp));
}
