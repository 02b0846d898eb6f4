// ventilation/WindowAiringRun.cpp: the window airing in a run: its preparation and the air it lets into
// the zone in each quarter hour.
#include "ventilation/WindowAiring.h"

#include "model/TypeCodeCasts.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float kAirHeatCapacity = 0.34f; // flow [m³/h] × this = conductance [W/K]
// Flow through an opening [m³/h] = share [%] × this × area × √(…): 1800 for a share of 1.
constexpr float kFlowPerShare = 18.0f;

// The share of time with open windows that outdoor air and wind allow [%]: none from 10 m/s of
// wind or at −5 °C and below, all of it from 20 °C without wind.
float OutdoorShare(float outdoorTemp, float windSpeed) {
    const float windFactor = std::max(1.0f - 0.1f * windSpeed, 0.0f);
    const float tempFactor = std::max(std::min(outdoorTemp / 25.0f + 0.2f, 1.0f), 0.0f);
    return windFactor * tempFactor * 100.0f;
}

} // namespace

void CWindowAiring::InitSummerRun(IZoneRun& run) {
    PrepareRun(run);
}

void CWindowAiring::InitWinterRun(IZoneRun& run) {
    PrepareRun(run);
}

void CWindowAiring::InitYearRun(IZoneRun& run, int) {
    PrepareRun(run);
}

void CWindowAiring::PrepareRun(IZoneRun&) {
    runState.angleFactor = GetAngleFactor(values.hinged, values.openingAngle);
    runState.windowOpen = false;
    if (CZone* zone = ZoneOf(*this)) {
        zone->MarkWindowAiring();
    }
}

float CWindowAiring::GetAngleFactor(int hinged, float angle) {
    if (hinged == 0) {
        return 1.0f;
    }
    return 2.6e-7f * angle * angle * angle - 0.000119f * angle * angle + 0.0186f * angle;
}

void CWindowAiring::StepSummer(IZoneRun& run) {
    CalcTimeStep(run);
}

void CWindowAiring::StepWinter(IZoneRun& run) {
    CalcTimeStep(run);
}

void CWindowAiring::StepYear(IZoneRun& run) {
    CalcTimeStep(run);
}

// Summer time reads the operating flags an hour ahead; the flow is booked at the quarter hour
// stepped. Outside the airing months and hours the window keeps its state and the step its flow.
void CWindowAiring::CalcTimeStep(IZoneRun& run) {
    CZone* zone = ZoneOf(*this);
    const int month = run.GetRunMonth();
    if (zone == nullptr || IsMonthInRange(month, values.firstMonth, values.lastMonth) == 0) {
        return;
    }
    const int q = run.GetQuarterIndex();
    const CZoneStepValues& s = zone->GetStepValues();
    if (s.nonOperatingDay != 0 || values.schedule[CZone::ShiftedSlot(run, q)] == 0) {
        return;
    }
    runState.stepFlow = 0.0f;
    const std::optional<float> share = GetOpenShare(month, s.outdoorTemp, s.startAirTemp, s.windSpeed);
    if (!share) {
        return;
    }
    const float w = s.windSpeed;
    const float stack = 0.0035f * values.openingHeight * std::fabs(s.outdoorTemp - s.startAirTemp);
    const float flow = *share * kFlowPerShare * values.openingArea *
                       std::sqrt(0.01f + 0.001f * w * w + stack) * runState.angleFactor *
                       static_cast<float>(values.number);
    runState.stepFlow = flow;
    const auto i = static_cast<std::size_t>(q);
    zone->GetStepTerms().airingConductance += kAirHeatCapacity * flow;
    zone->GetStepArrays().airingFlow[i] += flow;
    zone->GetStepArrays().airingLoss[i] += (s.startAirTemp - s.outdoorTemp) * kAirHeatCapacity * flow;
}

// The temperature mode opens at the start temperature and closes below the end temperature.
std::optional<float> CWindowAiring::GetOpenShare(int month, float outdoorTemp, float roomTemp,
                                                 float windSpeed) {
    const float monthShare = values.monthlyShare[static_cast<std::size_t>(month)];
    switch (values.inputMode) {
    case AiringMode::kOutdoor:
        return OutdoorShare(outdoorTemp, windSpeed);
    case AiringMode::kTemperature:
        runState.windowOpen =
            runState.windowOpen ? !(roomTemp < values.endTemp) : !(roomTemp < values.startTemp);
        return runState.windowOpen ? std::optional<float>(monthShare) : std::nullopt;
    default:
        return monthShare;
    }
}
