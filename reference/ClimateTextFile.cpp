// reference/ClimateTextFile.cpp: parsing and formatting of the climate text lines.
#include "reference/ClimateTextFile.h"

#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "platform/TrimText.h"
#include "reference/ClimateMessage.h"
#include "reference/TextLines.h"
#include "ui/NumberRefusal.h"
#include "ui/NumberText.h"
#include "ui/UserFileWrites.h"
#include "xml/XmlFile.h"

#include <algorithm>
#include <optional>

namespace {

// Where each column's value lives in the hour, the range import accepts, and the export format.
struct CColumn {
    float CClimateHour::*value;
    double minimum;
    double maximum;
    const char* format;
    std::string_view name; // as the editor's check box names the column
};
constexpr std::array<CColumn, kClimateTextColumns> kColumns{{
    {&CClimateHour::temperature, -80, 80, "%.1f\t", "Temperatur [°C]"},
    {&CClimateHour::relativeHumidity, 0, 100, "%.0f\t", "Relativ luftfuktighet [%]"},
    {&CClimateHour::windSpeed, 0, 50, "%.1f\t", "Vindhastighet [m/s]"},
    {&CClimateHour::windDirection, 0, 360, "%.0f\t", "Vindretning [0-360°]"},
    {&CClimateHour::globalIlluminance, 0, 200000, "%.0f\t", "Global sol illuminans [Lux]"},
    {&CClimateHour::diffuseIlluminance, 0, 200000, "%.0f\t", "Diffus sol illuminans [Lux]"},
    {&CClimateHour::directNormal, 0, 200000, "%.0f\t", "Direkte solflux [W/m²]"},
    {&CClimateHour::diffuseHorizontal, 0, 200000, "%.0f\t", "Diffus horisontal solflux [W/m²]"},
    {&CClimateHour::solarAltitude, -90, 90, "%.0f\t", "Solhøyde [°]"},
    {&CClimateHour::solarAzimuth, -180, 180, "%.0f\t", "Azimuthvinkel sol [°]"},
}};

constexpr int kLines = kDaysPerYear * kHoursPerDay;
// 8760 lines of ten values leave much room below this.
constexpr std::size_t kMaxImportBytes = 64u * 1024u * 1024u;

// `raw` into `field` without the blanks around it and without a pair of double quotes around the
// whole; false when a quote stands anywhere else: `1"2` taken as 12 would be another number than
// the one written.
bool TakeUnquoted(std::string_view raw, std::string& field) {
    field = TrimWhiteSpace(raw);
    if (field.size() >= 2 && field.starts_with('"') && field.ends_with('"')) {
        field = TrimWhiteSpace(std::string_view(field).substr(1, field.size() - 2));
    }
    return field.find('"') == std::string::npos;
}

// Takes the text up to and including the first tab off the front of `line` and reads it as a
// value within [minimum, maximum], by the one rule of typed numbers (ReadOneNumber): a comma or
// a point, text after the number ignored unless it begins another number. `field` is the text
// read, without the double quotes around it.
std::optional<double> ReadTabbedValue(std::string_view& line, double minimum, double maximum,
                                      std::string& field) {
    const std::size_t tab = line.find('\t');
    const std::string_view raw = tab == std::string_view::npos ? line : line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);

    const std::optional<double> value = TakeUnquoted(raw, field) ? ReadOneNumber(field) : std::nullopt;
    if (!value || !(*value >= minimum && *value <= maximum)) {
        return std::nullopt;
    }
    return value;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A value as FormatLine writes it: "-3,5", "180".
bool IsExportedNumber(std::string_view field) {
    if (field.starts_with('-')) {
        field.remove_prefix(1);
    }
    const std::size_t comma = field.find(',');
    return IsDigits(field.substr(0, comma)) &&
           (comma == std::string_view::npos || IsDigits(field.substr(comma + 1)));
}

// The values of a line as FormatLine writes it, each followed by a tab; none when it is not one.
std::optional<std::size_t> CountExportedValues(std::string_view line) {
    std::size_t count = 0;
    for (; !line.empty(); ++count) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || !IsExportedNumber(line.substr(0, tab))) {
            return std::nullopt;
        }
        line.remove_prefix(tab + 1);
    }
    return count;
}

// What a stopped import leaves: the hours before the failing line are in the editor's working copy,
// which OK keeps and "Avbryt" drops.
std::string KeptHoursNote(int failingLine) {
    const std::string kept =
        failingLine > 1 ? FormatString("Timene før linje %d er hentet fra filen, resten av året er som før. ",
                                       failingLine)
                        : std::string();
    return "\n\n" + kept + "\"Avbryt\" lar klimastedet være som det var.";
}

} // namespace

bool HasClimateExportShape(std::string_view text) {
    std::optional<std::size_t> values;
    std::size_t pos = 0;
    for (int line = 0; line < kLines; ++line) {
        const std::size_t end = text.find("\r\n", pos);
        const std::optional<std::size_t> count =
            end == std::string_view::npos ? std::nullopt : CountExportedValues(text.substr(pos, end - pos));
        if (!count || (values && *count != *values)) {
            return false;
        }
        values = count;
        pos = end + 2;
    }
    return pos == text.size();
}

bool CClimateTextFile::ParseLine(std::string_view line, CClimateHour& hour) const {
    return !ParseLineFault(line, hour);
}

std::optional<CClimateLineFault> CClimateTextFile::ParseLineFault(std::string_view line,
                                                                  CClimateHour& hour) const {
    std::string field;
    for (int c = 0; c < kClimateTextColumns; ++c) {
        if (!columns[c]) {
            continue;
        }
        const std::optional<double> value =
            ReadTabbedValue(line, kColumns[c].minimum, kColumns[c].maximum, field);
        if (!value) {
            return CClimateLineFault{0, c, field};
        }
        hour.*kColumns[c].value = static_cast<float>(*value);
    }
    return std::nullopt;
}

std::string CClimateTextFile::FormatLine(const CClimateHour& hour) const {
    std::string line;
    for (int c = 0; c < kClimateTextColumns; ++c) {
        if (columns[c]) {
            line += FormatDecimalComma(kColumns[c].format, hour.*kColumns[c].value);
        }
    }
    return line;
}

int CClimateTextFile::ImportLines(std::string_view text, CClimateYear& year) const {
    const std::optional<CClimateLineFault> fault = ImportLinesFault(text, year);
    return fault ? fault->line : 0;
}

std::optional<CClimateLineFault> CClimateTextFile::ImportLinesFault(std::string_view text,
                                                                    CClimateYear& year) const {
    std::size_t pos = 0;
    for (int line = 0; line < kLines; ++line) {
        std::optional<CClimateLineFault> fault =
            ParseLineFault(NextLine(text, pos), year.Day(line / kHoursPerDay).hours[line % kHoursPerDay]);
        if (fault) {
            fault->line = line + 1;
            return fault;
        }
    }
    return std::nullopt;
}

std::string CClimateTextFile::ExportLines(const CClimateYear& year) const {
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        text += FormatLine(year.Day(line / kHoursPerDay).hours[line % kHoursPerDay]);
        text += "\r\n";
    }
    return text;
}

bool CClimateTextFile::Import(const std::filesystem::path& path, CClimateYear& year, IMessageBox& messages,
                              const Completion& complete) const {
    std::string error;
    const auto bytes = ReadFileBytes(path, kMaxImportBytes, error);
    if (!bytes) {
        ShowClimateMessage(messages, FormatString("Kan ikke importere fra (%s)", path.string().c_str()),
                           MessageIcon::Error);
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (const std::optional<CClimateLineFault> fault = ImportLinesFault(text, year)) {
        const CColumn& column = kColumns[static_cast<std::size_t>(fault->column)];
        ShowClimateMessage(messages,
                           ImportFieldMessage(fault->line, RepairUtf8(fault->text), column.name,
                                              column.minimum, column.maximum, false) +
                               KeptHoursNote(fault->line),
                           MessageIcon::Error);
        return false;
    }
    const std::string note = complete ? complete(year) : std::string();
    ShowClimateMessage(messages,
                       "Importering av klimadata er utført." + (note.empty() ? note : "\n\n" + note),
                       MessageIcon::Information);
    return true;
}

bool CClimateTextFile::Export(const CCheckedFile& target, const CClimateYear& year,
                              IMessageBox& messages) const {
    const std::string text = ExportLines(year);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    std::string error;
    if (!target.Write(bytes, error)) {
        ShowClimateMessage(messages,
                           FormatString("Kan ikke åpne eksportfilen (%s)", target.GetPath().string().c_str()),
                           MessageIcon::Error);
        return false;
    }
    ShowClimateMessage(messages, "Eksportering av klimadata er utført.", MessageIcon::Information);
    return true;
}
