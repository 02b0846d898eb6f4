// reference/NewClimateTables.cpp: the "Inndata klima" tables that document a run's climate input.
#include "reference/NewClimate.h"

#include "platform/Numbers.h"
#include "reference/DegreesMinutes.h"
#include "results/Table.h"

namespace {

// The design day's values as the table shows them.
struct CDesignDayRows {
    // The struct is filled by position, not by name, both in OwnRows and in the two table methods.
    // All six fields are floats, so a change of their order here compiles without complaint and
    // puts numbers under the wrong labels.
    float transmissivity = 0; // [-]
    float humidityRatio = 0;  // [g/kg]
    float albedo = 0;         // [-]
    float minimum = 0;        // [°C]
    float maximum = 0;        // [°C]
    float wind = 0;           // [m/s]
};

// Climate type 1 means the values entered for the run; any other type falls back on the location's
// design day. The table methods ask this to choose the numbers and DesignDayTable asks it again
// for the "Klimadata" text, so the text and the numbers agree.
bool UsesOwnValues(const IDesignDayRun& run) {
    return run.GetClimateType() == 1;
}

// Summer and winter tables both take a run's own values through these same getters; only the
// humidity format differs between them.
CDesignDayRows OwnRows(const IDesignDayRun& run) {
    return {run.GetTransmissivity(), run.GetWaterExtAir(), run.GetGroundReflection(),
            run.GetOwnMinTemp(),     run.GetOwnMaxTemp(),  run.GetWind()};
}

// The sign stands in the format text and the number passed is never negative: 1 gives "GMT + 1",
// -5 gives "GMT - 5" and 0 counts as plus. Without the negation the second would read "GMT - -5".
std::string TimeZoneText(float timeZone) {
    return timeZone >= 0 ? FormatDecimalComma("GMT + %.0f", timeZone)
                         : FormatDecimalComma("GMT - %.0f", -timeZone);
}

// The rows every climate table starts with: the place.
void AddPlaceRows(const CNewClimate& location, std::vector<std::string>& labels,
                  std::vector<std::string>& cells) {
    // Labels and cells are parallel lists: the four labels added here must match the four cells
    // below in number and order, or the rows added later are shifted against their labels.
    labels.insert(labels.end(), {"Klimasted", "Breddegrad", "Lengdegrad", "Tidssone"});
    cells.insert(cells.end(),
                 {location.GetName(), FormatDegreesMinutes(location.GetLatitude()),
                  FormatDegreesMinutes(location.GetLongitude()), TimeZoneText(location.GetTimeZone())});
}

// Row i pairs labels[i] with cells[i], so both lists must be complete and equally long when they
// arrive here.
std::unique_ptr<CTable> MakeTable(const std::vector<std::string>& labels,
                                  const std::vector<std::string>& cells) {
    auto table = std::make_unique<CTable>();
    table->FillTexts("Inndata klima", {"Beskrivelse", "Verdi"}, labels, cells);
    return table;
}

// Builds eleven rows: four for the place, then seven for the day. The humidity format comes from
// the caller because the number of decimals depends on season and source; it must take exactly one
// floating-point number and bring its own unit.
std::unique_ptr<CTable> DesignDayTable(const CNewClimate& location, const IDesignDayRun& run,
                                       const CDesignDayRows& rows, const char* humidityFormat) {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    AddPlaceRows(location, labels, cells);
    labels.insert(labels.end(), {"Klimadata", "Transmissivitet atmosfære", "Absolutt luftfuktighet",
                                 "Markrefleksjonskoeffisient", "Minimum utetemperatur",
                                 "Maksimum utetemperatur", "Vindhastighet"});
    // These seven cells follow the order of the seven labels above. The first is a text, so the
    // numbers start at the second row of this block.
    cells.insert(cells.end(),
                 {UsesOwnValues(run) ? "Egendefinerte" : "Fra database",
                  FormatDecimalComma("%.2f", rows.transmissivity),
                  FormatDecimalComma(humidityFormat, rows.humidityRatio),
                  FormatDecimalComma("%.2f", rows.albedo), FormatDecimalComma("%.1f °C", rows.minimum),
                  FormatDecimalComma("%.1f °C", rows.maximum), FormatDecimalComma("%.1f m/s", rows.wind)});
    return MakeTable(labels, cells);
}

} // namespace

// The run's own values, when used, replace the whole design day: no value of the location is mixed
// in, and the table keeps only its place rows from the location.
std::unique_ptr<CTable> CNewClimate::CreateSummerInputTable(const IDesignDayRun& run) const {
    if (UsesOwnValues(run)) {
        return DesignDayTable(*this, run, OwnRows(run), "%.1f g/kg");
    }
    // The run's temperature type picks the set, and only humidity, minimum and maximum depend on
    // it. Transmissivity, albedo and wind are shared by all sets and come from the day itself.
    const CSummerTemperatureSet& set = designSummerDay.GetSet(run.GetDimTempType());
    const CDesignDayRows rows{designSummerDay.transmissivity,
                              set.humidityRatio,
                              designSummerDay.albedo,
                              set.minTemperature,
                              set.maxTemperature,
                              designSummerDay.windSpeed};
    // Whole grams here, one decimal for own values above: a humidity of 7.6 shows as "8 g/kg" from
    // the database and as "7,6 g/kg" when entered for the run.
    return DesignDayTable(*this, run, rows, "%.0f g/kg");
}

// Works as the summer table does, but without a choice of temperature set, and with humidity in
// whole grams for both sources.
std::unique_ptr<CTable> CNewClimate::CreateWinterInputTable(const IDesignDayRun& run) const {
    if (UsesOwnValues(run)) {
        return DesignDayTable(*this, run, OwnRows(run), "%.0f g/kg");
    }
    const CClimateDimWinterDay& day = designWinterDay;
    const CDesignDayRows rows{day.transmissivity,      day.humidityRatio,       day.albedo,
                              day.GetMinTemperature(), day.GetMaxTemperature(), day.windSpeed};
    return DesignDayTable(*this, run, rows, "%.0f g/kg");
}

// Takes no run, since the yearly means belong to the location alone; hence there is no "Klimadata"
// row, and the table has seven rows.
std::unique_ptr<CTable> CNewClimate::CreateYearInputTable() const {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    AddPlaceRows(*this, labels, cells);
    labels.insert(labels.end(),
                  {"Årsmiddeltemperatur", "Midlere solstråling horisontal flate", "Midlere vindhastighet"});
    cells.insert(cells.end(), {FormatDecimalComma("%.1f °C", year.GetAnnualMeanTemperature()),
                               FormatDecimalComma("%.0f W/m²", year.GetAnnualMeanGlobalRadiation()),
                               FormatDecimalComma("%.1f m/s", year.GetAnnualMeanWind())});
    return MakeTable(labels, cells);
}
