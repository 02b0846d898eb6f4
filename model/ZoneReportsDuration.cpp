// model/ZoneReportsDuration.cpp: the year report's duration curves of temperature and power, and the
// heating load coverage.
#include "model/Zone.h"

#include "model/ReportQueries.h"
#include "model/YearReportItems.h"
#include "platform/Numbers.h"
#include "results/Graph.h"
#include "results/Table.h"

#include <algorithm>
#include <optional>

namespace {

// Serves both ends of the curves: TemperatureDuration stops once a whole-year curve has added up
// this many hours, and PowerDuration starts from it and counts down to 0. It is a float so that
// both compare it with their float sums without a conversion.
constexpr float kHoursOfYear = static_cast<float>(kHoursPerYear);
constexpr std::string_view kTimeAxisTitle = " Tid [h]";
constexpr std::string_view kTemperatureAxisTitle = "Temp. [°C]";
constexpr std::string_view kWholeFormat = "%.0f";
constexpr float kPlotHeight = 100.0f;            // [mm]
constexpr float kTemperaturePlotHeight = 140.0f; // [mm]
constexpr float kLoadDurationHours = 9000.0f;    // end of the power curves' time axis [h]
constexpr float kKilowattAxisFrom = 10000.0f;    // a power axis beyond this is in kW [W]
constexpr float kWattsPerKilowatt = 1000.0f;

// The class labels: class i's lower bound, which is class i − 1's upper bound [°C].
constexpr int kLowestLabel = -31;

constexpr std::array<COLORREF, 3> kDurationColours{RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};

// The points of a duration curve: hours [h] and temperatures [°C] or powers [W].
struct CDurationCurve {
    std::string name;
    std::vector<float> hours;
    std::vector<float> values;
};

// From the highest class that holds hours down: the first point lies at 0 hours and that class's
// upper bound; each class below adds its hours. The walk ends once `limit` hours are reached.
CDurationCurve TemperatureDuration(std::string_view name, const CTemperatureHistogram& histogram,
                                   float limit) {
    CDurationCurve curve{std::string(name), {}, {}};
    int start = kTemperatureClasses - 1;
    // Tests the class below `start`, so the walk stops one class above the highest one with hours.
    // That empty class gives the curve its first point at 0 hours. With class 55, [24, 25) °C, as
    // the highest, `start` ends at 56.
    while (start >= 1 && !(histogram[static_cast<std::size_t>(start - 1)] > 0.0f)) {
        --start;
    }
    // The curve goes back with its name but no points. TemperatureRange skips such a curve, so it
    // does not pull the temperature axis towards 0.
    if (start < 1) {
        return curve;
    }
    float cumulative = 0.0f;
    for (int i = start; i >= 0; --i) {
        cumulative += histogram[static_cast<std::size_t>(i)];
        curve.hours.push_back(cumulative);
        // The label is the class's lower bound, so a point reads as the hours spent at that
        // temperature or above. With `start` at 56 the first point is 0 hours at 25 °C, and class
        // 55 then adds its hours at 24 °C.
        curve.values.push_back(static_cast<float>(i + kLowestLabel));
        // The point that reaches the limit is already stored when the walk stops, so the curve
        // keeps its end but gets no tail of colder classes without hours. If the sum stays below
        // the limit, the walk goes on to class 0, labelled −31.
        if (cumulative >= limit) {
            break;
        }
    }
    return curve;
}

// Hours left above each class bound; the curve ends where no hour is left.
CDurationCurve PowerDuration(std::string_view name, const CPowerDurationClasses& classes) {
    CDurationCurve curve{std::string(name), {}, {}};
    float remaining = kHoursOfYear;
    for (std::size_t k = 0; k < classes.bounds.size(); ++k) {
        remaining -= classes.counts[k];
        curve.hours.push_back(remaining);
        curve.values.push_back(classes.bounds[k]);
        // The comparison is exact, so it relies on counts that add up to precisely the hours of
        // the year. With any other sum the curve runs on through the last bound.
        if (remaining == 0.0f) {
            break;
        }
    }
    return curve;
}

// Used for both axes of a graph. The zeros are what TemperatureRange hands back when no curve has
// points, which gives a span of 0 and with it the finest temperature step.
struct CRange {
    float minimum = 0;
    float maximum = 0;
};

// From the largest first temperature to the smallest last one of the curves that have points.
CRange TemperatureRange(const std::vector<CDurationCurve>& curves) {
    // Empty until the first curve with points sets it. Starting from a zero range instead would
    // draw 0 °C into the axis: curves between 5 and 20 °C would give 0 to 20.
    std::optional<CRange> range;
    for (const CDurationCurve& curve : curves) {
        if (curve.values.empty()) {
            continue;
        }
        if (!range) {
            // TemperatureDuration stores the warmest label first and the coldest last, so the ends
            // of `values` are its extremes and no search is needed.
            range = CRange{curve.values.back(), curve.values.front()};
        }
        range->maximum = std::max(range->maximum, curve.values.front());
        range->minimum = std::min(range->minimum, curve.values.back());
    }
    return range.value_or(CRange{});
}

// The three lists run in parallel, one entry per curve in the order of `curves`. The entries of
// `xs` and `ys` are views into the curves' own vectors, so `curves` must stay alive and unchanged
// while they are in use. A curve without points still takes its place in the lists.
std::unique_ptr<CGraph> MakeDurationGraph(std::string_view title, std::string_view yAxisTitle,
                                          const std::vector<CDurationCurve>& curves, float plotHeight,
                                          CRange x, CRange y, float xStep, float yStep) {
    std::vector<std::string> names;
    std::vector<std::span<const float>> xs;
    std::vector<std::span<const float>> ys;
    for (const CDurationCurve& curve : curves) {
        names.push_back(curve.name);
        xs.emplace_back(curve.hours);
        ys.emplace_back(curve.values);
    }
    auto graph = std::make_unique<CGraph>();
    graph->SetCurves(title, yAxisTitle, kTimeAxisTitle, names, ChartColours(kDurationColours, curves.size()),
                     kWholeFormat, kWholeFormat, kWholeFormat, kWholeFormat, plotHeight, x.minimum, y.minimum,
                     x.maximum, y.maximum, xs, ys, xStep, yStep);
    return graph;
}

// The time axis of the occupied hours: about an eighth beyond them, in a step that fits.
float OccupiedTimeStep(float end) {
    // The first bound that `end` exceeds decides, so the pairs must stay sorted from the largest
    // down. An end of 3510 h passes 2000 and gets a step of 250 h; exactly 2000 h does not pass it
    // and gets 100 h.
    constexpr std::array<std::pair<float, float>, 5> kSteps{
        {{6000.0f, 1000.0f}, {4000.0f, 500.0f}, {2000.0f, 250.0f}, {1000.0f, 100.0f}, {500.0f, 50.0f}}};
    for (const auto& [above, step] : kSteps) {
        if (end > above) {
            return step;
        }
    }
    return 25.0f;
}

} // namespace

std::unique_ptr<CGraph> CZone::MakeTemperatureDurationGraph(const IYearReportRun& run) const {
    const std::vector<CDurationCurve> curves{
        TemperatureDuration("Varighet utetemperatur", run.GetOutdoorTemperatureClasses(), kHoursOfYear),
        TemperatureDuration("Varighet lufttemperatur", yearResults.airHours, kHoursOfYear),
        TemperatureDuration("Varighet operativ temperatur", yearResults.operativeHours, kHoursOfYear)};
    const CRange y = TemperatureRange(curves);
    // The wider the span, the coarser the step, which holds the number of grid lines down. From
    // −20 to 28 °C the span is 48 and the step 2 °C.
    const float span = y.maximum - y.minimum;
    const float yStep = span > 60.0f ? 4.0f : span > 30.0f ? 2.0f : 1.0f;
    return MakeDurationGraph("Årlig temperaturvarighet", kTemperatureAxisTitle, curves,
                             kTemperaturePlotHeight, {0.0f, 10000.0f}, y, 1000.0f, yStep);
}

std::unique_ptr<CGraph> CZone::MakeOccupiedDurationGraph() const {
    const float occupied = yearResults.occupiedHours;
    const std::vector<CDurationCurve> curves{
        TemperatureDuration("Varighet lufttemperatur (i arbeidstiden)", yearResults.occupiedAirHours,
                            occupied),
        TemperatureDuration("Varighet operativ temperatur (i arbeidstiden)",
                            yearResults.occupiedOperativeHours, occupied)};
    // With 2600 occupied hours the axis ends at 2925 h, which OccupiedTimeStep divides in steps of
    // 250 h. The curves themselves stop at the occupied hours, the limit passed above.
    const float end = occupied + occupied / 8.0f;
    const CRange y = TemperatureRange(curves);
    const float yStep = y.maximum - y.minimum > 40.0f ? 2.0f : 1.0f;
    return MakeDurationGraph("Årlig temperaturvarighet i arbeidstiden", kTemperatureAxisTitle, curves,
                             kPlotHeight, {0.0f, end}, y, OccupiedTimeStep(end), yStep);
}

// One curve per kind of heating and cooling the zone has.
std::unique_ptr<CGraph> CZone::MakeLoadDurationGraph() const {
    // The flags go by position, and their order has to match the curve names in
    // YearReport::MakeLoadDurationGraph and the classes filled by BuildPowerDurationClasses:
    // heating, cooling, heating coil, cooling coil. That graph plots classes built earlier and
    // does not look at the hourly series.
    return YearReport::MakeLoadDurationGraph(
        yearResults.powerDuration,
        {runFlags.hasHeating, runFlags.hasCooling, runFlags.hasHeatingCoil, runFlags.hasCoolingCoil});
}

// Adds room heating and heating coil hour by hour, so that the coverage rests on loads that occur
// together: 3000 W and 2000 W in the same hour count as 5000 W, while peaks in different hours are
// not added. If either series was not kept, the coverage fields stay as they were.
void CZone::ComputeLoadCoverage() {
    const CHourlySeries* heatingPower = GetHourlySeries(HourlySeries::kHeatingPower);
    const CHourlySeries* heatingCoil = GetHourlySeries(HourlySeries::kHeatingCoil);
    if (heatingPower == nullptr || heatingCoil == nullptr) {
        return;
    }
    std::vector<float> loads(kHoursPerYear);
    for (std::size_t h = 0; h < loads.size(); ++h) {
        loads[h] = (*heatingPower)[h] + (*heatingCoil)[h];
    }
    FillLoadCoverage(loads, yearResults.coveragePower, yearResults.coverageShare);
}

std::unique_ptr<CTable> CZone::MakeLoadCoverageTable() {
    ComputeLoadCoverage();
    return YearReport::MakeLoadCoverageTable(yearResults.coveragePower, yearResults.coverageShare);
}

namespace YearReport {

// Makes one curve for each series that is present and sets the power axis a tenth above the
// highest bound reached. Taking the last value of a new curve relies on PowerDuration storing a
// point before it can stop, which holds as long as `bounds` is not empty.
std::unique_ptr<CGraph>
MakeLoadDurationGraph(const std::array<CPowerDurationClasses, PowerSeries::kCount>& classes,
                      const std::array<int, PowerSeries::kCount>& present) {
    constexpr std::array<std::string_view, PowerSeries::kCount> kNames{
        "Varighetskurve oppvarmingsanlegg", "Varighetskurve lokal kjøling (romkjøling)",
        "Varighetskurve varmebatterier (ventilasjon)", "Varighetskurve kjølebatterier (ventilasjon)"};
    std::vector<CDurationCurve> curves;
    float highest = 0.0f;
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        if (present[k] != 0) {
            curves.push_back(PowerDuration(kNames[k], classes[k]));
            highest = std::max(highest, curves.back().values.back());
        }
    }
    float top = 1.1f * highest;
    std::string_view axisTitle = "  [W]   ";
    // The test is on the axis end, not on the highest power: 9500 W gives 10450 and switches to
    // 10.45 kW, while 9000 W gives 9900 and stays in W. The axis end and the curve values must be
    // divided together, or the curves would leave the plot.
    if (top > kKilowattAxisFrom) {
        top /= kWattsPerKilowatt;
        axisTitle = "  [kW]   ";
        for (CDurationCurve& curve : curves) {
            for (float& power : curve.values) {
                power /= kWattsPerKilowatt;
            }
        }
    }
    return MakeDurationGraph("Varighet effekt kjøling og oppvarming", axisTitle, curves, kPlotHeight,
                             {0.0f, kLoadDurationHours}, {0.0f, top}, 1000.0f, ChooseAxisStep(top));
}

std::unique_ptr<CTable> MakeLoadCoverageTable(std::span<const float, kCoverageLevels> levels,
                                              std::span<const float, kCoverageLevels> shares) {
    // The first level decides the format for the whole column, so that rows do not mix. With 12000
    // W first the label is "12 kW (90 %)", with 8000 W it is "8,0 kW (90 %)".
    const bool wholeKilowatts = levels[0] >= kKilowattAxisFrom;
    const bool anyLoad = levels[0] > 0.0f;
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < kCoverageLevels; ++k) {
        const double kilowatts = levels[k] / kWattsPerKilowatt;
        // Level 0 is labelled 90 %, level 1 80 %, and so on down. The formula depends on the
        // number of levels: a tenth one would be labelled 0 %.
        const double percent = 90 - 10 * static_cast<int>(k);
        labels.push_back(wholeKilowatts
                             ? FormatString("%.0f kW (%.0f %%)", kilowatts, percent)
                             : WithDecimalComma(FormatString("%.1f kW (%.0f %%)", kilowatts, percent)));
        cells.push_back(anyLoad ? FormatString("%.0f %%", static_cast<double>(shares[k])) : "-");
    }
    // The note is a row of its own, and the dash beside it keeps `labels` and `cells` equally
    // long.
    labels.emplace_back("Nødvendig effekt til oppvarming av tappevann er ikke inkludert");
    cells.emplace_back("-");
    auto table = std::make_unique<CTable>();
    table->FillTexts("Dekningsgrad effekt/energi oppvarming", {"Effekt (dekning)", "Dekningsgrad energibruk"},
                     labels, cells);
    return table;
}

} // namespace YearReport
