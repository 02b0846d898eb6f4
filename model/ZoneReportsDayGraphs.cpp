// model/ZoneReportsDayGraphs.cpp: the design-day reports' graphs over the 24 hours of the last simulated day.
#include "model/Zone.h"

#include "model/ElementType.h"
#include "model/ReportQueries.h"
#include "platform/Numbers.h"
#include "results/Graph.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the arrays of the last simulated day into CGraph items for the summer and winter reports.
// A builder gathers its curves as CDayCurveSpec entries, picks a value axis and hands both, with
// colours, to MakeDayGraph, which fills the graph. The window graphs go through AddWindowGraphs,
// which cuts windowList into groups and appends one graph per group to the results. The specs hold
// views rather than copies, so the arrays behind them must live until the graph is built. The
// heat-gain graphs read ventilationDaySums, which BuildVentilationDaySums must have filled for the
// same report first.
constexpr std::size_t kQuarterPoints = kSlotsPerDay;   // quarter hours 0 to 95
// The dew-point graph puts one curve of its own before the windows, so a full group there takes
// sixteen colours of kCurveColours. A higher number here needs that many colours plus one.
constexpr std::size_t kWindowsPerGraph = 15;
constexpr float kPlotHeight = 100.0f;    // [mm]
constexpr float kHoursOfDay = 24.0f;
constexpr std::string_view kTimeAxisTitle = " Tid [h]";
constexpr std::string_view kTemperatureAxisTitle = "Temp. [°C]";
constexpr std::string_view kPercentAxisTitle = "[%]  ";
constexpr std::string_view kHeatAxisTitle = "[W] ";

// Number formats: x labels, y labels, x values, y values.
using CFormats = std::array<std::string_view, 4>;
constexpr CFormats kWholeFormats{"%.0f", "%.0f", "%.0f", "%.0f"};
constexpr CFormats kTenthFormats{"%.0f", "%.0f", "%.0f", "%.1f"};
constexpr CFormats kPmvFormats{"%.0f", "%.0f", "%.1f", "%.1f"};

// The name is owned, the points are not: an array local to a builder has to be declared so that it
// outlives the call to MakeDayGraph.
struct CDayCurveSpec {
    std::string name;
    std::span<const float> values; // 96 or 97 points
};

// PointRange leaves the step at 0; the caller sets it once the limits are known.
struct CValueAxis {
    float minimum = 0;
    float maximum = 0;
    float step = 0;
};

// The percentages of dissatisfied and the humidity run from 0 to 105 %.
constexpr CValueAxis kPercentAxis{0.0f, 105.0f, 5.0f};

// With kQuarterPoints this drops entry 96, which the power arrays never get written. The result is
// a view into the curve, so the curve must outlive it, and `points` must not exceed its size.
std::span<const float> FirstPoints(const CDayCurve& curve, std::size_t points) {
    return std::span<const float>(curve).first(points);
}

// Names, x points and y points are parallel lists in the order of the specs, and colour i belongs
// to curve i. The caller must supply at least as many colours and time points as the curves need,
// since first() does not check the length.
std::unique_ptr<CGraph> MakeDayGraph(std::string_view title, std::string_view yAxisTitle, const CFormats& formats,
                                     const std::vector<CDayCurveSpec>& curves, std::span<const COLORREF> colours,
                                     CValueAxis axis, CTimeAxis time) {
    std::vector<std::string> names;
    std::vector<std::span<const float>> xs;
    std::vector<std::span<const float>> ys;
    for (const CDayCurveSpec& curve : curves) {
        names.push_back(curve.name);
        // The time axis is cut to the length of each curve, so both lengths can share a graph: 96
        // points end at 23.75 h, 97 points at 24 h.
        xs.push_back(time.first(curve.values.size()));
        ys.push_back(curve.values);
    }
    auto graph = std::make_unique<CGraph>();
    // The limits go in as pairs of x and y: 0 h with the axis minimum, then 24 h with the axis
    // maximum. After the points come the two steps, 1 h and the step of the value axis.
    graph->SetCurves(title, yAxisTitle, kTimeAxisTitle, names, colours.first(curves.size()), formats[0], formats[1],
                     formats[2], formats[3], kPlotHeight, 0.0f, axis.minimum, kHoursOfDay, axis.maximum, xs, ys, 1.0f,
                     axis.step);
    return graph;
}

// The lowest and highest point of the curves, from a given start.
CValueAxis PointRange(const std::vector<CDayCurveSpec>& curves, float start) {
    // The start counts as a point: 0 keeps zero within the range, while a curve's own first value
    // does not widen it. Without curves both limits equal the start.
    CValueAxis range{start, start, 0.0f};
    for (const CDayCurveSpec& curve : curves) {
        for (const float value : curve.values) {
            // The running limit stands first in both calls, so a value that is no number compares
            // false and leaves the limit as it was.
            range.minimum = std::min(range.minimum, value);
            range.maximum = std::max(range.maximum, value);
        }
    }
    return range;
}

// The step for the largest of `thresholds` that `value` exceeds; `smallest` when none.
template <std::size_t N>
float StepAbove(float value, const std::array<std::pair<float, float>, N>& thresholds, float smallest) {
    // The first match wins, so the thresholds must be listed from high to low. A value equal to a
    // threshold does not exceed it: in the heat-gain table 2000 gives a step of 100, 2001 a step
    // of 200.
    for (const auto& [above, step] : thresholds) {
        if (value > above) {
            return step;
        }
    }
    return smallest;
}

// From 0 to the first multiple of the step above the highest point.
CValueAxis PowerAxis(float highest, float step) {
    // Adding a step before truncating leaves room above the peak: 2350 with step 200 gives
    // trunc(12.75) × 200 = 2400, and a peak of exactly 2400 gives 2600. A peak of 0 still gives an
    // axis one step high.
    return {0.0f, std::trunc((highest + step) / step) * step, step};
}

// Rule W of the heat-gain graphs.
CValueAxis HeatGainAxis(const std::vector<CDayCurveSpec>& curves) {
    // Each step is a tenth of its threshold. Peaks above 2000 W and up to 500 000 W thus get
    // between 11 and 26 steps: 2001 W ends at 2200 W, 5000 W at 5200 W.
    constexpr std::array<std::pair<float, float>, 8> kSteps{{{500000.0f, 50000.0f},
                                                             {200000.0f, 20000.0f},
                                                             {100000.0f, 10000.0f},
                                                             {50000.0f, 5000.0f},
                                                             {20000.0f, 2000.0f},
                                                             {10000.0f, 1000.0f},
                                                             {5000.0f, 500.0f},
                                                             {2000.0f, 200.0f}}};
    const float highest = PointRange(curves, 0.0f).maximum;
    return PowerAxis(highest, StepAbove(highest, kSteps, 100.0f));
}

// Rule F of the air-flow graph.
CValueAxis AirFlowAxis(const std::vector<CDayCurveSpec>& curves) {
    // The same tenths as for heat, carried down to small flows: a peak of 73 m³/h takes step 5 and
    // ends at 75, a peak of 15 takes step 1 and ends at 16.
    constexpr std::array<std::pair<float, float>, 12> kSteps{
        {{100000.0f, 10000.0f}, {50000.0f, 5000.0f}, {20000.0f, 2000.0f}, {10000.0f, 1000.0f},
         {5000.0f, 500.0f},     {2000.0f, 200.0f},   {1000.0f, 100.0f},   {500.0f, 50.0f},
         {200.0f, 20.0f},       {100.0f, 10.0f},     {50.0f, 5.0f},       {20.0f, 2.0f}}};
    const float highest = PointRange(curves, 0.0f).maximum;
    return PowerAxis(highest, StepAbove(highest, kSteps, 1.0f));
}

// Callers pass the result of a dynamic_cast from a run or window interface, which is null when the
// object is no CInputPage; the curve then gets an empty name instead of a crash.
std::string NameOf(const CInputPage* element) {
    return element != nullptr ? element->GetNameText() : std::string();
}

// An element without a parent gives an empty text too, through the null check in NameOf.
std::string ParentNameOf(const CInputPage* element) {
    return element != nullptr ? NameOf(element->GetParent()) : std::string();
}

// First the air through each connection's opening, then the air each one transfers.
void AddConnectionCurves(const std::vector<CInputPage*>& connections, std::vector<CDayCurveSpec>& specs) {
    for (const CInputPage* connection : connections) {
        if (const auto* flows = dynamic_cast<const IZoneConnectionFlows*>(connection)) {
            specs.push_back({FormatString("Luftskifte med %s (gjennom åpninger)", connection->GetNameText().c_str()),
                             FirstPoints(flows->GetOpeningFlow(), kQuarterPoints)});
        }
    }
    // A second pass, so that the transfer curves come after the opening curves of all connections.
    // A connection with air transfer therefore appears twice in the graph.
    for (const CInputPage* connection : connections) {
        const auto* flows = dynamic_cast<const IZoneConnectionFlows*>(connection);
        if (flows != nullptr && flows->HasAirTransfer() != 0) {
            specs.push_back({FormatString("Luft overført fra %s til %s", flows->GetOtherZoneName().c_str(),
                                          connection->GetNameText().c_str()),
                             FirstPoints(flows->GetTransferFlow(), kQuarterPoints)});
        }
    }
}

// The curve of each window of a group, named by `format` with the window's name and the name of
// the building part it sits in.
std::vector<CDayCurveSpec> WindowCurves(std::span<IZoneWindow* const> windows, const char* format,
                                        CDayCurve CWindowComfortCurves::*curve) {
    // `format` must hold exactly two %s, the window first and the part second. The whole curve is
    // taken, so these lines run on to 24 h.
    std::vector<CDayCurveSpec> specs;
    for (const IZoneWindow* window : windows) {
        const auto* page = dynamic_cast<const CInputPage*>(window);
        specs.push_back({FormatString(format, NameOf(page).c_str(), ParentNameOf(page).c_str()),
                         window->GetComfortCurves().*curve});
    }
    return specs;
}

// One graph per group of at most fifteen registered windows; `curvesOf` gives a group's curves
// and `axisOf` the value axis of those curves.
template <class Curves, class Axis>
void AddWindowGraphs(CResultList& results, const std::vector<IZoneWindow*>& windows, std::string_view title,
                     std::string_view yAxisTitle, CTimeAxis time, Curves curvesOf, Axis axisOf) {
    // Takes the windows in their registered order: 32 of them give graphs of 15, 15 and 2. With no
    // windows nothing is added to the results.
    for (std::size_t first = 0; first < windows.size(); first += kWindowsPerGraph) {
        const std::size_t count = std::min(kWindowsPerGraph, windows.size() - first);
        // The axis is computed from this group's specs alone, so two graphs of the same kind can
        // have different scales.
        const std::vector<CDayCurveSpec> specs = curvesOf(std::span<IZoneWindow* const>(windows).subspan(first, count));
        results.push_back(MakeDayGraph(title, yAxisTitle, kTenthFormats, specs, kCurveColours, axisOf(specs), time));
    }
}

} // namespace

// The ventilation's supply-air curves take colours past the three of the graph's own.
std::unique_ptr<CGraph> CZone::MakeTemperatureGraph(CTimeAxis time, IDesignDayReportRun& run) const {
    std::vector<CDayCurveSpec> specs{
        {"Utetemperatur", std::span<const float>(run.GetClimateBlock().outdoorTemp).first(kQuarterPoints)},
        {"Lufttemperatur i sone", FirstPoints(curves.airTemp, kQuarterPoints)},
        {"Operativtemperatur i sone", FirstPoints(curves.operativeTemp, kQuarterPoints)}};
    // An element that supplies no air in the run's month is left out, so the number of curves, and
    // of colours needed, changes with the month.
    for (const IZoneVentilationRun* element : ventilationList) {
        if (element->HasSupplyAirInMonth(run.GetRunMonth()) != 0) {
            const std::string name = NameOf(dynamic_cast<const CInputPage*>(element));
            specs.push_back({WithDecimalComma(FormatString("Tilluftstemperatur %s (ventilasjon)", name.c_str())),
                             FirstPoints(element->GetDayArrays().supplyTemp, kQuarterPoints)});
        }
    }
    // Starting from a point of the indoor curve rather than from 0 keeps zero off the axis unless
    // the temperatures come near it.
    const CValueAxis range = PointRange(specs, curves.airTemp[0]);
    // Truncation goes towards zero, and the margins of 2 and 3 degrees absorb that: 18.6 to 27.3
    // gives 16 to 30, and a lowest point of -10.5 gives -12, still below the curve.
    CValueAxis axis{std::trunc(range.minimum - 2.0f), std::trunc(range.maximum + 3.0f), 1.0f};
    const float span = axis.maximum - axis.minimum;
    axis.step = span > 50.0f ? 4.0f : span > 25.0f ? 2.0f : 1.0f;
    constexpr std::array<COLORREF, 3> kColours{RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    return MakeDayGraph("Temperaturer", kTemperatureAxisTitle, kTenthFormats, specs,
                        ChartColours(kColours, specs.size()), axis, time);
}

// The axis reaches an eighth above the higher of the outdoor and the indoor peak.
std::unique_ptr<CGraph> CZone::MakeCO2Graph(CTimeAxis time, IDesignDayReportRun& run) const {
    // The outdoor level is one number for the day, spread over an array to draw a level line. The
    // spec only views this array, so it must stay in scope until the graph is made.
    CDayCurve outdoor{};
    outdoor.fill(run.GetClimateBlock().outdoorCO2);
    const std::vector<CDayCurveSpec> specs{{"CO2 konsentrasjon inneluft", curves.co2Concentration},
                                           {"CO2 konsentrasjon uteluft", outdoor}};
    float top = std::max(outdoor[0], *std::max_element(curves.co2Concentration.begin(), curves.co2Concentration.end()));
    top += top / 8.0f;
    // Compared with the raised top, not with the peak: a peak of 1400 becomes 1575 and so already
    // takes step 100.
    constexpr std::array<std::pair<float, float>, 3> kSteps{{{3000.0f, 200.0f}, {1500.0f, 100.0f}, {750.0f, 50.0f}}};
    constexpr std::array<COLORREF, 2> kColours{RGB(255, 0, 0), RGB(0, 0, 255)};
    return MakeDayGraph("CO2 konsentrasjon", "[PPM]   ", kWholeFormats, specs, kColours,
                        {0.0f, top, StepAbove(top, kSteps, 25.0f)}, time);
}

std::unique_ptr<CGraph> CZone::MakePPDGraph(CTimeAxis time) const {
    // Both curves are percentages and share the fixed axis, so graphs of different days can be
    // compared directly.
    constexpr std::array<COLORREF, 2> kColours{RGB(255, 0, 0), RGB(0, 0, 255)};
    return MakeDayGraph("PPD indeks", kPercentAxisTitle, kTenthFormats,
                        {{"Prosent misfornøyde med innetemperaturen", curves.ppd},
                         {"Prosent misfornøyde med CO2 nivået", curves.airQualityDissatisfied}},
                        kColours, kPercentAxis, time);
}

std::unique_ptr<CGraph> CZone::MakePMVGraph(CTimeAxis time) const {
    constexpr std::array<COLORREF, 1> kColours{RGB(255, 0, 0)};
    // The name of the only curve doubles as the key to the scale. The axis goes one unit past the
    // scale's ends at -3 and +3.
    return MakeDayGraph(
        "PMV (Predicted Mean Vote) Indeks", " ", kPmvFormats,
        {{"+3 = Veldig varm, +2 = Varm, +1 = Litt varm, -1 = Litt kald, -2 = Kald, -3 = Veldig kald ", curves.pmv}},
        kColours, {-4.0f, 4.0f, 1.0f}, time);
}

std::unique_ptr<CGraph> CZone::MakeHumidityGraph(CTimeAxis time) const {
    constexpr std::array<COLORREF, 1> kColours{RGB(0, 0, 255)};
    return MakeDayGraph("Relativ luftfuktighet", kPercentAxisTitle, kTenthFormats,
                        {{"Relativ luftfuktighet inneluft", curves.relHumidity}}, kColours, kPercentAxis, time);
}

std::unique_ptr<CGraph> CZone::MakeSummerHeatGainGraph(CTimeAxis time) const {
    // The colours below follow this order, so a curve added or moved here needs the same change
    // there. Power arrays are cut to 96 points because their last entry holds no result.
    const std::vector<CDayCurveSpec> specs{
        {"Internlaster", FirstPoints(stepArrays.internalGain, kQuarterPoints)},
        {"Oppvarming", FirstPoints(stepArrays.heatingPower, kQuarterPoints)},
        {"Varmebatteri", FirstPoints(ventilationDaySums.heatingCoil, kQuarterPoints)},
        {"Kjøling", FirstPoints(stepArrays.coolingPower, kQuarterPoints)},
        {"Kjølebatteri", FirstPoints(ventilationDaySums.coolingCoil, kQuarterPoints)},
        {"Solstråling", FirstPoints(stepArrays.solarGain, kQuarterPoints)}};
    constexpr std::array<COLORREF, 6> kColours{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 128, 0),
                                               RGB(0, 0, 255), RGB(0, 0, 128), RGB(255, 0, 255)};
    return MakeDayGraph("Varmetilskudd/kjøling", kHeatAxisTitle, kWholeFormats, specs, kColours, HeatGainAxis(specs),
                        time);
}

std::unique_ptr<CGraph> CZone::MakeWinterHeatGainGraph(CTimeAxis time) const {
    // The preheat sums are filled only when BuildVentilationDaySums runs for the winter report, so
    // this graph depends on BeginDesignDayReport having been called with that kind.
    const std::vector<CDayCurveSpec> specs{
        {"Internlaster", FirstPoints(stepArrays.internalGain, kQuarterPoints)},
        {"Oppvarming", FirstPoints(stepArrays.heatingPower, kQuarterPoints)},
        {"Varmebatteri", FirstPoints(ventilationDaySums.heatingCoil, kQuarterPoints)},
        {"Solstråling", FirstPoints(stepArrays.solarGain, kQuarterPoints)},
        {"Forvarmebatteri frostsikring varmegjenvinner", FirstPoints(ventilationDaySums.preheatCoil, kQuarterPoints)}};
    constexpr std::array<COLORREF, 5> kColours{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 128, 0), RGB(0, 0, 255),
                                               RGB(0, 0, 128)};
    return MakeDayGraph("Varmetilskudd/oppvarming/kjøling", kHeatAxisTitle, kWholeFormats, specs, kColours,
                        HeatGainAxis(specs), time);
}

// Infiltration, window airing, air from other zones and through connections, then the supply air
// of each ventilation element that supplies air in the run's month.
std::unique_ptr<CGraph> CZone::MakeAirFlowGraph(CTimeAxis time, IDesignDayReportRun& run) const {
    std::vector<CDayCurveSpec> specs{{"Infiltrasjon", FirstPoints(stepArrays.infiltrationIn, kQuarterPoints)}};
    if (runFlags.hasWindowAiring != 0) {
        specs.push_back({"Luftskifte pga. vinduslufting", FirstPoints(stepArrays.airingFlow, kQuarterPoints)});
    }
    // Declared outside the condition because the spec keeps a view of it until MakeDayGraph runs
    // at the end.
    CDayCurve fromOtherZones{};
    // A single figure for the whole run, drawn as a level line; at zero the curve is left out.
    if (runSums.infiltrationFromOtherZones > 0.0f) {
        fromOtherZones.fill(runSums.infiltrationFromOtherZones);
        specs.push_back({"Infiltrasjon fra andre soner", FirstPoints(fromOtherZones, kQuarterPoints)});
    }
    AddConnectionCurves(zoneConnectionList, specs);
    for (const IZoneVentilationRun* element : ventilationList) {
        if (element->HasSupplyAirInMonth(run.GetRunMonth()) == 0) {
            continue;
        }
        const auto* page = dynamic_cast<const CInputPage*>(element);
        // Anything that is not of type Cav, including an element that is no CInputPage, is
        // labelled as VAV.
        const char* kind = page != nullptr && page->GetType() == ElementType::Cav ? "CAV-Ventilasjon" : "VAV-Ventilasjon";
        specs.push_back({FormatString("Tilluft fra %s (%s)", NameOf(page).c_str(), kind),
                         FirstPoints(element->GetDayArrays().supplyFlow, kQuarterPoints)});
    }
    return MakeDayGraph("Tilluft", "[m³/h]  ", kTenthFormats, specs, ChartColours(kCurveColours, specs.size()),
                        AirFlowAxis(specs), time);
}

// Rule D: from the lowest to the highest point, from the dew point at the start of the day.
void CZone::AddDewPointGraphs(CResultList& results, CTimeAxis time) const {
    // The dew point comes first in each group, so it has the same colour in every graph. Where a
    // window's surface curve drops below it, moisture condenses on the glass.
    const auto curvesOf = [this](std::span<IZoneWindow* const> windows) {
        std::vector<CDayCurveSpec> specs{{"Duggpunktstemperatur romluft", curves.dewPoint}};
        const std::vector<CDayCurveSpec> surfaces =
            WindowCurves(windows, "Overflatetemperatur %s (på %s)", &CWindowComfortCurves::innerSurfaceTemp);
        specs.insert(specs.end(), surfaces.begin(), surfaces.end());
        return specs;
    };
    const auto axisOf = [this](const std::vector<CDayCurveSpec>& specs) {
        // The start is a point of the first curve, so the limits are exactly the lowest and
        // highest point, without margin or rounding.
        CValueAxis axis = PointRange(specs, curves.dewPoint[0]);
        axis.step = axis.maximum - axis.minimum > 25.0f ? 2.0f : 1.0f;
        return axis;
    };
    AddWindowGraphs(results, windowList, "Duggpunkt og overflatetemperatur på vinduer", kTemperatureAxisTitle, time,
                    curvesOf, axisOf);
}

// Rule A: a degree beyond the lowest and highest point, both from 0.
void CZone::AddTemperatureAsymmetryGraphs(CResultList& results, CTimeAxis time) const {
    const auto curvesOf = [](std::span<IZoneWindow* const> windows) {
        return WindowCurves(windows, "Temperaturassymmetri vendt mot %s (på %s)", &CWindowComfortCurves::asymmetry);
    };
    const auto axisOf = [](const std::vector<CDayCurveSpec>& specs) {
        // Starting from 0 keeps the zero line in view; with asymmetries from 0 to 6.5 the axis
        // runs from -1 to 7.5.
        const CValueAxis range = PointRange(specs, 0.0f);
        CValueAxis axis{range.minimum - 1.0f, range.maximum + 1.0f, 1.0f};
        // The span includes the two degrees of margin, so points 24 degrees apart already give
        // step 2.
        axis.step = axis.maximum - axis.minimum > 25.0f ? 2.0f : 1.0f;
        return axis;
    };
    AddWindowGraphs(results, windowList, "Temperaturasymmetri vendt mot kalde vinduflater", kTemperatureAxisTitle,
                    time, curvesOf, axisOf);
}

void CZone::AddWindowDraughtGraphs(CResultList& results, CTimeAxis time) const {
    const auto curvesOf = [](std::span<IZoneWindow* const> windows) {
        return WindowCurves(windows, "PPD kaldras fra %s (%s)", &CWindowComfortCurves::draughtDissatisfied);
    };
    // The specs are ignored: the draughts are percentages, so each group gets the same fixed axis.
    AddWindowGraphs(results, windowList, "PPD kaldras vinduer", kPercentAxisTitle, time, curvesOf,
                    [](const std::vector<CDayCurveSpec>&) { return kPercentAxis; });
}
