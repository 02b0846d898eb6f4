// simulation/DesignDaySimXml.cpp: the project-XML attributes that both design days read and write alike.
#include "simulation/DesignDaySim.h"

#include "model/Calendar.h"
#include "model/XmlFields.h"
#include "xml/XmlElem.h"

#include <cmath>

namespace {

// The ranges the run pages accept, so that what the program wrote reads back.
constexpr float kMaxWind = 25.0f;         // [m/s]
constexpr float kMaxMetabolism = 20.0f;   // [met]
constexpr float kMaxWaterContent = 20.0f; // [g/kg]

// Counts days from 0, as SetMonthFromDayOfYear expects: 1 January gives 0, and 1 February gives 0
// + 31 = 31. The year of the date plays no part.
int DayOfYearOf(CTime date) {
    const CTimeFields fields = date.GetLocal();
    int day = fields.day - 1;
    // fields.month counts from 1 and m from 0, so only the months before the date's own are added;
    // for March m takes the values 0 and 1.
    for (int m = 0; m + 1 < fields.month; ++m) {
        day += kMonthLengths[static_cast<std::size_t>(m)];
    }
    return day;
}

} // namespace

// Only kXmlBadValue stops a reading; any other status lets it go on. Code that must know whether a
// value really arrived has to compare with kXmlRead itself, as ReadXmlClimateTail does.
bool CDesignDaySim::Refused(int status) {
    return status == kXmlBadValue;
}

// The start temperature is only checked: the zones keep their own.
bool CDesignDaySim::ReadXmlStart(const CXmlReadContext& context, const XmlElem& element) {
    ReadXmlIdentity(element);
    float startTemp = 0.0f;
    return !Refused(ReadXmlFloat(context, element, "start_temp", startTemp, 0.0f, 100.0f, XmlUnit::None));
}

void CDesignDaySim::WriteXmlDayHead(XmlElem& element) const {
    WriteXmlString(element, "day_type", dayType != 0 ? "helgedag" : "driftsdag");
    WriteXmlString(element, "sim_date", FormatDayOfYear(dayOfYear));
    // The count goes out as a float without decimals, so it stands in the file as a whole number
    // for ReadXmlCount.
    WriteXmlFloat(element, "sim_days", static_cast<float>(numberOfDays), "%.0f");
    WriteXmlFloat(element, "clothing", clothing, "%.2f");
    WriteXmlFloat(element, "metabolism", metabolism, "%.2f");
    WriteXmlString(element, "climate_type", climateType == 1 ? "egendefinert" : "database");
}

// A date that is no "dd.mm" is refused like a number out of range: a summer day must not run
// in January.
bool CDesignDaySim::ReadXmlDayHead(const CXmlReadContext& context, const XmlElem& element) {
    // Text other than "driftsdag", the empty one included, gives 1. For climate_type below the
    // fallback is the other way: only "egendefinert" gives 1, the rest means the database.
    dayType = ReadXmlString(element, "day_type") == "driftsdag" ? 0 : 1;
    // An empty date leaves dayOfYear as it was, so it is sorted out before ReadXmlDate could judge
    // it.
    if (!ReadXmlString(element, "sim_date").empty()) {
        CTime date;
        // The date goes into a local first, so a refused one does not touch dayOfYear.
        if (Refused(ReadXmlDate(context, element, "sim_date", date))) {
            return false;
        }
        dayOfYear = DayOfYearOf(date);
    }
    // A refusal from here on does not undo the day type and date already stored, so after false
    // the object may hold a mix of old and new values.
    if (Refused(ReadXmlCount(context, element, "sim_days", numberOfDays, 1, kMaxDays))) {
        return false;
    }
    if (Refused(ReadXmlFloat(context, element, "clothing", clothing, 0.0f, 10.0f, XmlUnit::None)) ||
        Refused(
            ReadXmlFloat(context, element, "metabolism", metabolism, 0.0f, kMaxMetabolism, XmlUnit::None))) {
        return false;
    }
    climateType = ReadXmlString(element, "climate_type") == "egendefinert" ? 1 : 0;
    return true;
}

void CDesignDaySim::WriteXmlClimateHead(XmlElem& element) const {
    WriteXmlFloat(element, "transmissivity", transmissivity, "%.2f");
    WriteXmlFloat(element, "wind", windSpeed, "%.2f");
    WriteXmlFloat(element, "ground_reflection", groundReflection, "%.2f");
    WriteXmlFloat(element, "co2", outdoorCO2, "%.2f");
}

// The && chain stops at the first refused attribute, and those after it are not read.
// Transmissivity and ground reflection are shares from 0 to 1; the CO2 level must lie between 100
// and 1000.
bool CDesignDaySim::ReadXmlClimateHead(const CXmlReadContext& context, const XmlElem& element) {
    return !Refused(
               ReadXmlFloat(context, element, "transmissivity", transmissivity, 0.0f, 1.0f, XmlUnit::None)) &&
           !Refused(ReadXmlFloat(context, element, "wind", windSpeed, 0.0f, kMaxWind, XmlUnit::None)) &&
           !Refused(ReadXmlFloat(context, element, "ground_reflection", groundReflection, 0.0f, 1.0f,
                                 XmlUnit::None)) &&
           !Refused(ReadXmlFloat(context, element, "co2", outdoorCO2, 100.0f, 1000.0f, XmlUnit::None));
}

void CDesignDaySim::WriteXmlClimateTail(XmlElem& element) const {
    // Written as decimal hours, not as a clock time: half past three in the afternoon is 15.50.
    // ReadXmlClimateTail splits the number again.
    WriteXmlFloat(element, "max_ext_temp_time", GetMaxTemperatureHour(), "%.2f");
    WriteXmlFloat(element, "water_ext_air", waterContent, "%.2f");
}

bool CDesignDaySim::ReadXmlClimateTail(const CXmlReadContext& context, const XmlElem& element) {
    float time = 0.0f;
    const int status = ReadXmlFloat(context, element, "max_ext_temp_time", time, 0.0f, 24.0f, XmlUnit::None);
    if (Refused(status)) {
        return false;
    }
    // Without this test a status that is neither read nor refused would set the time to midnight,
    // the start value of the local.
    if (status == kXmlRead) {
        // The whole part is the hour and the fraction times 60 the minutes: 13.75 gives 13 and
        // 0.75 × 60 = 45.
        const float hour = std::trunc(time);
        SetMaxTemperatureTime(static_cast<int>(hour), static_cast<int>((time - hour) * 60.0f));
    }
    return !Refused(
        ReadXmlFloat(context, element, "water_ext_air", waterContent, 0.0f, kMaxWaterContent, XmlUnit::None));
}

// A name's position is the index of its flag, so the order of names must follow resultFlags. A
// name beyond the flags is written as "false", since GetReportOption gives 0 there.
void CDesignDaySim::WriteXmlResultFlags(XmlElem& element, std::span<const std::string_view> names) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        WriteXmlString(element, names[i], GetReportOption(static_cast<int>(i)) != 0 ? "true" : "false");
    }
}

// Flags without an attribute keep their value.
void CDesignDaySim::ReadXmlResultFlags(const XmlElem& element, std::span<const std::string_view> names) {
    // Stops at the shorter of the two lists, so surplus names cannot write past the end of
    // resultFlags.
    for (std::size_t i = 0; i < names.size() && i < resultFlags.size(); ++i) {
        resultFlags[i] = ReadXmlString(element, names[i]) == "true" ? 1 : 0;
    }
}
