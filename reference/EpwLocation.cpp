// reference/EpwLocation.cpp: reading the LOCATION line and the hourly rows of an EPW weather year.
#include "reference/EpwLocation.h"

#include "platform/Numbers.h"
#include "reference/HourlySun.h"
#include "reference/NewClimate.h"
#include "reference/TextLines.h"

#include <vector>

namespace {

// Turns the text of an EPW weather year into a new location, strictly from the first line to the
// last. ReadEpwLocation creates the location and passes it to ReadEpw, which moves one position
// through the text: the LOCATION line, the other header lines unread, then one row per hour,
// written straight into the location's year. A refused line or value throws a CEpwFault, which
// ReadEpwLocation turns into the error text. The sun's positions come last, because they are
// computed from the position and time zone read first.
constexpr int kHeaderLines = 8;

// Fields of the LOCATION line.
constexpr std::size_t kLatitudeField = 6;
constexpr std::size_t kLongitudeField = 7;
constexpr std::size_t kTimeZoneField = 8;

// Fields of an hourly row: the date and hour, then the values taken over. A value outside its
// range is refused; EPW marks missing values with numbers outside them (99.9 °C, 999 %, 9999
// W/m², 999999 lux, 999 m/s and °).
constexpr std::size_t kMonthField = 1;
constexpr std::size_t kDayField = 2;
constexpr std::size_t kHourField = 3;
// One column to take over: its field counted from 0, the member of the hour it fills, the
// inclusive limits and the name used in a fault's message.
struct CEpwValue {
    std::size_t field;
    float CClimateHour::*value;
    double minimum;
    double maximum;
    const char* name;
};
constexpr CEpwValue kValues[] = {
    {6, &CClimateHour::temperature, -80, 80, "dry-bulb temperature"},
    {8, &CClimateHour::relativeHumidity, 0, 100, "relative humidity"},
    {14, &CClimateHour::directNormal, 0, 2000, "direct normal radiation"},
    {15, &CClimateHour::diffuseHorizontal, 0, 2000, "diffuse horizontal radiation"},
    {16, &CClimateHour::globalIlluminance, 0, 200000, "global horizontal illuminance"},
    {18, &CClimateHour::diffuseIlluminance, 0, 200000, "diffuse horizontal illuminance"},
    {20, &CClimateHour::windDirection, 0, 360, "wind direction"},
    {21, &CClimateHour::windSpeed, 0, 50, "wind speed"},
};
// One more than the highest field in kValues, 21 for the wind speed, so a row with this many
// fields can be indexed by the whole table.
constexpr std::size_t kFieldsNeeded = 22;

// The first `count` comma-separated fields of `line` (fewer when the line has fewer).
std::vector<std::string_view> SplitFields(std::string_view line, std::size_t count) {
    // The fields are views into the text, not copies, so they last only as long as the text does.
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (fields.size() < count) {
        const std::size_t comma = line.find(',', pos);
        fields.push_back(
            line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        // The last field has no comma after it. An empty line therefore gives one empty field
        // rather than none.
        if (comma == std::string_view::npos) {
            break;
        }
        // After a trailing comma this equals the line's length, which substr still accepts: "a,"
        // gives "a" and an empty field.
        pos = comma + 1;
    }
    return fields;
}

// A fault found while reading: the message goes to the caller with the line number.
struct CEpwFault {
    int line;
    std::string what;
};

double NumberIn(std::string_view field, double minimum, double maximum, const char* name, int line) {
    const std::optional<double> value = ParseDecimal(field);
    // The range test is negated as a whole, so a NaN, which fails both comparisons, would be
    // refused as well.
    if (!value || !(*value >= minimum && *value <= maximum)) {
        throw CEpwFault{line, FormatString("%s \"%.*s\" is not a number from %g to %g", name,
                                           static_cast<int>(std::min<std::size_t>(field.size(), 40)),
                                           field.data(), minimum, maximum)};
    }
    return *value;
}

void ReadLocationLine(std::string_view line, CNewClimate& location) {
    const std::vector<std::string_view> fields = SplitFields(line, kTimeZoneField + 1);
    // The count is tested first, so that the fields read below exist. Fields after the time zone
    // are not looked at.
    if (fields.size() <= kTimeZoneField || fields[0] != "LOCATION") {
        throw CEpwFault{1, "not an EPW LOCATION line"};
    }
    const double latitude = NumberIn(fields[kLatitudeField], -90, 90, "latitude", 1);
    const double longitude = NumberIn(fields[kLongitudeField], -180, 180, "longitude", 1);
    location.SetPosition(static_cast<float>(latitude), static_cast<float>(longitude));
    location.SetTimeZone(static_cast<float>(NumberIn(fields[kTimeZoneField], -12, 14, "time zone", 1)));
}

// Compares the row's date with the one its place in the file demands; `day` and `hour` count from
// 0, the row's fields from 1. Day 31, hour 0 must read month 2, day 1, hour 1. A row for 29
// February is refused, because day 59 is 1 March.
void CheckDate(const std::vector<std::string_view>& fields, int day, int hour, int line) {
    int month = 0;
    while (day >= MonthStartDay[month + 1]) {
        ++month;
    }
    const bool expected = ParseInteger(fields[kMonthField]) == month + 1 &&
                          ParseInteger(fields[kDayField]) == day - MonthStartDay[month] + 1 &&
                          ParseInteger(fields[kHourField]) == hour + 1;
    if (!expected) {
        throw CEpwFault{line, FormatString("expected the row of month %d, day %d, hour %d", month + 1,
                                           day - MonthStartDay[month] + 1, hour + 1)};
    }
}

void ReadHourRow(std::string_view line, int day, int hour, int lineNumber, CClimateHour& target) {
    const std::vector<std::string_view> fields = SplitFields(line, kFieldsNeeded);
    if (fields.size() < kFieldsNeeded) {
        throw CEpwFault{lineNumber, "an hourly row needs at least 22 fields"};
    }
    // Checked before the values are taken over, so that a missing or repeated row is refused
    // instead of shifting the rest of the year.
    CheckDate(fields, day, hour, lineNumber);
    for (const CEpwValue& value : kValues) {
        target.*value.value = static_cast<float>(
            NumberIn(fields[value.field], value.minimum, value.maximum, value.name, lineNumber));
    }
}

void ReadEpw(std::string_view text, CNewClimate& location) {
    std::size_t pos = 0;
    ReadLocationLine(NextLine(text, pos), location);
    for (int line = 2; line <= kHeaderLines; ++line) {
        NextLine(text, pos);
    }
    int lineNumber = kHeaderLines;
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            ++lineNumber;
            if (pos >= text.size()) {
                throw CEpwFault{lineNumber, "the file ends before the 8760th hourly row"};
            }
            ReadHourRow(NextLine(text, pos), d, h, lineNumber, location.GetYear().Day(d).hours[h]);
        }
    }
    // Empty lines after the last row are accepted; one with content is refused.
    while (pos < text.size()) {
        ++lineNumber;
        if (!NextLine(text, pos).empty()) {
            throw CEpwFault{lineNumber, "more than 8760 hourly rows"};
        }
    }
}

} // namespace

std::unique_ptr<CNewClimate> ReadEpwLocation(std::string_view text, const std::string& name,
                                             std::string& error) {
    // Owned here until it is returned, so a fault halfway through the year discards the partly
    // filled location. On success `error` is left as it was.
    auto location = std::make_unique<CNewClimate>();
    location->SetName(name);
    try {
        ReadEpw(text, *location);
    } catch (const CEpwFault& fault) {
        error = FormatString("EPW line %d: %s", fault.line, fault.what.c_str());
        return nullptr;
    }
    SetHourlySunPositions(*location);
    return location;
}
