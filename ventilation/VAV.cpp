// ventilation/VAV.cpp: the variable-air-volume element: construction with its defaults, and its queries.
#include "ventilation/VAV.h"

#include "model/ElementDocument.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"

namespace {

// The reduced flow at low outdoor temperature starts as this share of the minimum flow.
constexpr float kReducedFlowShare = 0.5f;
int ReadVav(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CVAV::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeVav(CInputPage& parent) {
    return CVAV::Create(parent.GetDocument(), parent, -1);
}

} // namespace

const CRuntimeClass CVAV::runtimeClass{"CVAV", 1, &CVentilation::runtimeClass, &CreateObject<CVAV>};

CVAV::CVAV() : CVAV(nullptr, nullptr) {}

// The rules build on each other: the project's flows first, then what follows from them.
CVAV::CVAV(IElementDocument* document, CInputPage* parent)
    : CVentilation(document, parent, ElementType::Vav) {
    if (const CProject* project =
            document != nullptr ? dynamic_cast<CProject*>(document->GetProject()) : nullptr) {
        TakeProjectDefaults(*project);
    }
    values.normSfpOff = values.sfpOff = 1.5f;
    values.airflowNightCooling = values.maxAirflow;
    values.reducedAirOn = 0;
    values.reducedExtTemp = -10.0f;
    values.airflowReduced = values.minAirflow * kReducedFlowShare;
    values.normValuesOn = 0;
}

CVAV& CVAV::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CVAV>(document, &parent), afterId);
}

void CVAV::SetValues(const CVavValues& newValues) {
    values = newValues;
    ClampChoices(values);
}

void CVAV::TakeProjectDefaults(const CProject& project) {
    const CNormVavValues norm = project.GetNormVavValues();
    values.operatingSchedule = norm.schedule;
    values.maxAirflow = norm.maxAirFlow;
    values.minAirflow = norm.minAirFlow;
    values.airflowOutside = values.airflowHoliday = norm.airFlowOutside;
    values.sfpOn = values.normSfpOn = norm.sfp;
    if (project.IsDwelling() != 0) {
        values.coolingCoilOn = 0;
    }
    const CNormAirFlows airFlows = project.GetNormAirFlows();
    values.normAirOn = airFlows.on;
    values.normAirOff = airFlows.off;
}

void CVAV::AddCoilCapacities(float& heating, float& cooling) const {
    const float area = GetZoneFloorArea();
    heating += InstalledCoilPower(values.heatingCoilOn, values.heatingCoilWater, values.heatingCoilCap, area);
    cooling += InstalledCoilPower(values.coolingCoilOn, values.coolingCoilWater, values.coolingCoilCap, area);
}

void CVAV::DivideCoilCapacities(float floorArea) {
    DivideCapacities(floorArea, values.heatingCoilCap, values.coolingCoilCap);
}

// Before any day of a run the minimum flow stands for operating time; a kind of quarter hour the
// run never counted falls back on the inputs. Supply and extract are always equal.
void CVAV::AddAirFlows(std::span<float, 6> sums) const {
    const float area = GetZoneFloorArea();
    float on = values.minAirflow * area;
    float off = values.airflowOutside * area;
    float holiday = values.airflowHoliday * area;
    if (HasAccumulatedDays() != 0) {
        const CMeanAirFlows mean = GetMeanAirFlows();
        const CVentilationFlowSums& counted = GetFlowSums();
        on = mean.supplyOn;
        off = counted.hoursOff > 0.0f ? mean.supplyOff : off;
        holiday = counted.hoursHoliday > 0.0f ? mean.supplyHoliday : holiday;
    }
    for (std::size_t side : {0u, 3u}) {
        sums[side] += on;
        sums[side + 1] += off;
        sums[side + 2] += holiday;
    }
}

float CVAV::GetMaxAirFlowPerArea() const {
    return values.maxAirflow;
}

void CVAV::RegisterXmlReader(CElementXmlReaders& readers) {
    readers.Register(kXmlVentilationKind, "vav", &ReadVav);
}

void CVAV::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Vav, &MakeVav);
}
