// simulation/YearSimulationHourly.cpp: the year run's hourly text file: its header, the building's part
// summed over the zones, and the zones' own parts.
#include "simulation/YearSimulation.h"

#include "model/HourlyColumns.h"
#include "model/HourlyTextFile.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "simulation/RunHost.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

// Turns a finished year run into a tab-separated text file with one row per hour.
// WriteFollowingFiles starts it when hourly export is on; WriteHourlyTextFile has
// WriteHourlyValues fill the file object first and saves it afterwards. The building's rows are
// summed from the zones' series, and each zone then adds its own part. WriteHourlyHeader and
// FormatHourlyRow walk kHourlyColumns with the same flag tests, which keeps titles above their
// values, so a change to one needs the same change in the other.
constexpr std::string_view kAllZonesLine = "Alle soner\n\n";

// `text` with its "%s" replaced by `value`.
std::string WithValue(std::string_view text, const std::string& value) {
    std::string result(text);
    // Only the first "%s" is replaced, and `value` goes in as plain text, so a percent sign in a
    // path has no effect. A text without "%s" comes back unchanged.
    if (const std::size_t at = result.find("%s"); at != std::string::npos) {
        result.replace(at, 2, value);
    }
    return result;
}

} // namespace

// Also when the result file failed: the hourly values stand on their own.
void CYearSimulation::WriteFollowingFiles(bool) {
    if (hourlyExport != 0) {
        WriteHourlyTextFile();
    }
}

void CYearSimulation::GetRunOutputs(std::vector<CNamedFile>& outputs) const {
    CSimPage::GetRunOutputs(outputs);
    if (hourlyExport != 0) {
        // Listed under kHourlyTextKind, the kind by which WriteHourlyTextFile later asks for its
        // checked file.
        outputs.push_back({std::string(kHourlyFileWhat), hourlyTextPath, &kHourlyTextKind});
    }
}

// A file that cannot be written is reported in place of the success; an older file of the name
// stays as it was.
void CYearSimulation::WriteHourlyTextFile() {
    CHourlyTextFile file;
    WriteHourlyValues(file);
    const CCheckedFile* checked = GetCheckedOutput(kHourlyTextKind);
    // Without a checked file this path only names the file in the failure message; nothing is
    // written to it.
    const std::string path = checked != nullptr ? checked->GetPath().string() : GetResultPath(hourlyTextPath);
    std::string error;
    if (checked == nullptr || !file.Save(*checked, error)) {
        // errno must be read straight after Save, before another call can overwrite it. When no
        // save was tried there is no cause to give: 0.
        const int cause = checked != nullptr ? errno : 0;
        ReportOutputFailure(kHourlyTextKind,
                            SaveFailureMessage(WithValue(kHourlyFileErrorText, path), cause, path));
        return;
    }
    ShowRunMessage(WithValue(kHourlyFileSavedText, path), MessageIcon::Information);
}

void CYearSimulation::WriteHourlyValues(CHourlyTextFile& file) const {
    const CProject* project = GetProject();
    const CTimeFields now = GetHeaderSource().now.GetLocal();
    file.WriteMark();
    file.WriteString(FormatString("Simuleringsnavn:\t%s\nProsjektnavn:\t%s\n"
                                  "Tid/dato:\t%d:%02d\t%d/%d-%d\n\n",
                                  GetNameText().c_str(),
                                  project != nullptr ? project->GetNameText().c_str() : "", now.hour,
                                  now.minute, now.day, now.month, now.year));
    if (zones.size() > 1) {
        file.WriteString(kAllZonesLine);
        file.WriteString(WriteHourlyHeader());
        // 365 × 24 = 8760 rows, in the order of the hour index the series use.
        for (int d = 0; d < kDaysPerYear; ++d) {
            for (int hour = 0; hour < kHoursPerDay; ++hour) {
                file.WriteString(FormatHourlyRow(d, hour));
            }
        }
    }
    const int single = zones.size() == 1 ? 1 : 0;
    for (const CZone* zone : zones) {
        zone->WriteHourlyValues(*this, file, single);
    }
}

std::string CYearSimulation::WriteHourlyHeader() const {
    std::string line(kHourlyTitleStart);
    for (const CHourlyColumn& column : kHourlyColumns) {
        if (column.building && GetHourlyFlag(column.flag) != 0) {
            line += column.title;
        }
    }
    if (GetHourlyFlag(kSolarPanelHourlyFlag) != 0) {
        line += kSolarPanelHourlyTitles;
    }
    return line + "\n";
}

// Each value is followed by a tab, the last one too.
std::string CYearSimulation::FormatHourlyRow(int d, int hour) const {
    std::string row = FormatHourlyRowStart(d, hour);
    const int hourOfYear = d * kHoursPerDay + hour;
    for (const CHourlyColumn& column : kHourlyColumns) {
        if (!column.building || GetHourlyFlag(column.flag) == 0) {
            continue;
        }
        float value = 0.0f;
        // A negative series number marks the column that comes from the climate: outdoor
        // temperature is the same for the whole building and must not be summed over zones.
        if (column.series < 0) {
            value = climate != nullptr ? climate->GetHourTemperature(d, hour) : 0.0f;
        } else {
            value = SumZoneSeries(column.series, hourOfYear);
        }
        row += FormatHourlyValue(column, value);
    }
    // These two columns come last, as their titles do in WriteHourlyHeader: production first, then
    // need, both scaled by 1000 to whole watts, so 1.234 is written as 1234.
    if (GetHourlyFlag(kSolarPanelHourlyFlag) != 0) {
        float need = 0.0f;
        for (const CZone* zone : zones) {
            need += zone->GetHourlyValue(hourOfYear);
        }
        row += FormatNumber("%.0f\t", SolarPanelProduction(*this, hourOfYear) * kWattsPerKilowatt);
        row += FormatNumber("%.0f\t", need * kWattsPerKilowatt);
    }
    return row + "\n";
}

float CYearSimulation::SumZoneSeries(int series, int hourOfYear) const {
    float sum = 0.0f;
    // Day 364, hour 23 gives 364 × 24 + 23 = 8759, the last valid index; anything outside 0–8759
    // gives 0 and reads no series.
    if (hourOfYear < 0 || hourOfYear >= kHoursPerYear) {
        return sum;
    }
    for (const CZone* zone : zones) {
        // A zone that has no such series adds nothing to the sum.
        if (const CHourlySeries* hourly = zone->GetHourlySeries(series)) {
            sum += (*hourly)[static_cast<std::size_t>(hourOfYear)];
        }
    }
    return sum;
}
