// ventilation/CAV.cpp: the constant-air-volume element: construction with its defaults, and its queries.
#include "ventilation/CAV.h"

#include "model/ElementDocument.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/Zone.h"

#include <algorithm>

namespace {

// The reduced flows at low outdoor temperature start as this share of the operating flows.
constexpr float kReducedFlowShare = 0.5f;
// The element is already a child of the parent, at the end of its list, when ReadXml starts
// filling it. The result passes straight through, so on 0 this function does not take the element
// out again.
int ReadCav(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CCAV::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

// Unlike ReadCav, this reads no input: the new element carries only the constructor's defaults.
CInputPage& MakeCav(CInputPage& parent) {
    return CCAV::Create(parent.GetDocument(), parent, -1);
}

} // namespace

const CRuntimeClass CCAV::runtimeClass{"CCAV", 1, &CVentilation::runtimeClass, &CreateObject<CCAV>};

// Without a document the project lookup is skipped, so the night-cooling and reduced flows derive
// from the flows that CCavValues starts with.
CCAV::CCAV() : CCAV(nullptr, nullptr) {}

// The rules build on each other: the project's flows first, then what follows from them.
CCAV::CCAV(IElementDocument* document, CInputPage* parent)
    : CVentilation(document, parent, ElementType::Cav) {
    if (const CProject* project =
            document != nullptr ? dynamic_cast<CProject*>(document->GetProject()) : nullptr) {
        TakeProjectDefaults(*project);
    }
    // The project's norm gives an SFP for operating time only, so both values outside it start
    // from this constant.
    values.normSfpOff = values.sfpOff = 1.5f;
    values.supplyAirNightCooling = values.supplyAirOn;
    values.extractAirNightCooling = values.extractAirOn;
    values.reducedAirOn = 0;
    values.reducedExtTemp = -10.0f;
    // An operating flow of 10 gives a reduced flow of 5. The result is a plain copy: later changes
    // to the operating flow do not carry over.
    values.supplyAirReduced = values.supplyAirOn * kReducedFlowShare;
    values.extractAirReduced = values.extractAirOn * kReducedFlowShare;
    // While this is 0, StoreLayout leaves the separate normative flows and SFP out of the
    // document, although they are filled in here.
    values.normValuesOn = 0;
}

CCAV& CCAV::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CCAV>(document, &parent), afterId);
}

void CCAV::SetValues(const CCavValues& newValues) {
    values = newValues;
    // Out-of-range choices are corrected here, whereas loading a document with such values throws
    // in CheckLoadedChoices.
    ClampChoices(values);
}

void CCAV::TakeProjectDefaults(const CProject& project) {
    const CNormCavValues norm = project.GetNormCavValues();
    values.supplyAirOn = values.extractAirOn = norm.supplyOn;
    values.supplyAirOff = values.supplyAirHoliday = norm.supplyOff;
    // The norm's supply flow serves the extract side as well, which keeps the defaults balanced,
    // and holidays get the flow outside operating time.
    values.extractAirOff = values.extractAirHoliday = norm.supplyOff;
    values.sfpOn = values.normSfpOn = norm.sfp;
    values.operatingSchedule = norm.schedule;
    if (project.IsDwelling() != 0) {
        values.coolingCoilOn = 0;
    }
    const CNormAirFlows airFlows = project.GetNormAirFlows();
    values.normAirOn = airFlows.on;
    values.normAirOff = airFlows.off;
}

// Natural ventilation has no fan to drive a heat pump.
int CCAV::HasExtractHeatPump() const {
    return values.type != CavType::kNatural && heatPump.present != 0 ? 1 : 0;
}

int CCAV::HasSupplyAirInMonth(int month) const {
    return values.type == CavType::kBalanced ? IsOperatingMonth(month) : 0;
}

// Extract-only and natural ventilation ignore the operating months and count as operating all
// year, though HasSupplyAirInMonth gives 0 for them.
int CCAV::IsOperatingInMonth(int month) const {
    return values.type == CavType::kBalanced ? IsOperatingMonth(month) : 1;
}

// First and last month equal: the whole year.
int CCAV::IsOperatingMonth(int month) const {
    if (values.operatingMonthsOn == 0) {
        return 1;
    }
    const int first = values.firstOperatingMonth;
    const int last = values.lastOperatingMonth;
    // With first 3 and last 9, months 3 to 8 operate and 9 does not.
    if (first < last) {
        return first <= month && month < last ? 1 : 0;
    }
    // The period wraps over the new year: first 9 and last 3 give months 9, 10, 11, 0, 1 and 2.
    // Equal months also end up here, where one of the two tests holds for every month.
    return month >= first || month < last ? 1 : 0;
}

void CCAV::AddCoilCapacities(float& heating, float& cooling) const {
    const float area = GetZoneFloorArea();
    heating += InstalledCoilPower(values.heatingCoilOn, values.heatingCoilWater, values.heatingCoilCap, area);
    cooling += InstalledCoilPower(values.coolingCoilOn, values.coolingCoilWater, values.coolingCoilCap, area);
}

// Turns totals, as LoadLegacy reads them, into capacities per floor area. Each call divides again,
// so it must run only once per loaded record.
void CCAV::DivideCoilCapacities(float floorArea) {
    DivideCapacities(floorArea, values.heatingCoilCap, values.coolingCoilCap);
}

// A kind of quarter hour the run never counted falls back on the inputs; extract-only and
// natural ventilation never supply air.
void CCAV::AddAirFlows(std::span<float, 6> sums) const {
    const float area = GetZoneFloorArea();
    const bool balanced = values.type == CavType::kBalanced;
    float supplyOn = values.supplyAirOn * area;
    float extractOn = values.extractAirOn * area;
    float supplyOff = values.supplyAirOff * area;
    float extractOff = values.extractAirOff * area;
    float supplyHoliday = values.supplyAirHoliday * area;
    float extractHoliday = values.extractAirHoliday * area;
    // The run's means are already totals in m³/h and must not be multiplied by the area again,
    // unlike the inputs above.
    if (HasAccumulatedDays() != 0) {
        const CMeanAirFlows mean = GetMeanAirFlows();
        const CVentilationFlowSums& counted = GetFlowSums();
        supplyOn = mean.supplyOn;
        extractOn = mean.extractOn;
        if (counted.hoursOff > 0.0f) {
            supplyOff = mean.supplyOff;
            extractOff = mean.extractOff;
        }
        if (counted.hoursHoliday > 0.0f) {
            supplyHoliday = mean.supplyHoliday;
            extractHoliday = mean.extractHoliday;
        }
    }
    // The supply inputs can be above 0 for the other types too, so the type decides here, not the
    // value. Slots 0 to 2 are supply and 3 to 5 extract, each in the order operating, off,
    // holiday.
    if (balanced) {
        sums[0] += supplyOn;
        sums[1] += supplyOff;
        sums[2] += supplyHoliday;
    }
    sums[3] += extractOn;
    sums[4] += extractOff;
    sums[5] += extractHoliday;
}

// Only the operating flows count; a larger night-cooling or holiday flow does not raise the
// result.
float CCAV::GetMaxAirFlowPerArea() const {
    if (values.type == CavType::kBalanced) {
        return std::max(values.supplyAirOn, values.extractAirOn);
    }
    return values.extractAirOn;
}

void CCAV::RegisterXmlReader(CElementXmlReaders& readers) {
    readers.Register(kXmlVentilationKind, "cav", &ReadCav);
}

void CCAV::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Cav, &MakeCav);
}
