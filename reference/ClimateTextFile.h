// reference/ClimateTextFile.h: the hourly year as a tab-separated text file, one line per hour, for import
// and export.
#pragma once

#include "reference/ClimateYear.h"
#include "ui/FileKind.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CCheckedFile;
class IMessageBox;

// Where an import stopped: the line (from 1), the column and the text it held there.
struct CClimateLineFault {
    int line = 0;
    int column = 0;
    std::string text;
};

// The ten columns a file may hold, in their order in a line.
enum class ClimateTextColumn {
    Temperature,
    RelativeHumidity,
    WindSpeed,
    WindDirection,
    GlobalIlluminance,
    DiffuseIlluminance,
    DirectNormal,
    DiffuseHorizontal,
    SolarAltitude,
    SolarAzimuth,
};
constexpr int kClimateTextColumns = 10;

// Which columns the file holds (the editor's check boxes, all set at first). A column that is
// not selected is absent from the lines, and the value in the year stays untouched.
using ClimateTextColumns = std::array<bool, kClimateTextColumns>;
constexpr ClimateTextColumns kAllClimateTextColumns{true, true, true, true, true,
                                                    true, true, true, true, true};

// Whether `text` has the shape of an export, which has no mark of its own: 8760 lines, each ended
// by CR LF and holding as many values as the others, each value a number as the export writes it
// (a minus, digits, a decimal comma and a digit) followed by a tab. Any choice of columns has it.
bool HasClimateExportShape(std::string_view text);
// The most an export holds: ten values of the longest a float prints in, and the line ends [bytes].
inline constexpr std::size_t kMaxClimateExportBytes =
    std::size_t{kDaysPerYear * kHoursPerDay} * (kClimateTextColumns * 48 + 2);
// An export, which replaces only an earlier one, whatever its columns, or an empty file.
inline constexpr CFileKind kClimateExportKind =
    FileKindOfShape("en eksportfil med klimadata", &HasClimateExportShape, kMaxClimateExportBytes);

// 8760 lines, day 0 to 364 and hour 0 to 23. Each selected value is followed by a tab, the
// decimal separator is a comma; import takes a point or a comma, ignores double quotes and
// checks each value against the range of its column. A value of several numbers ("1 200",
// "2,5,1") is none.
class CClimateTextFile {
public:
    explicit CClimateTextFile(const ClimateTextColumns& columns) : columns(columns) {}

    // Reads the selected columns of one line into `hour`, each value as soon as it is read;
    // false at the first column that is missing, not one number or out of range.
    bool ParseLine(std::string_view line, CClimateHour& hour) const;
    // The same, with the column that failed and its text (line 0); nothing when all were read.
    std::optional<CClimateLineFault> ParseLineFault(std::string_view line, CClimateHour& hour) const;
    // The selected values, "%.1f" (temperature, wind speed) or "%.0f" (the others), each followed
    // by a tab; no line break.
    std::string FormatLine(const CClimateHour& hour) const;

    // Parses the 8760 lines of `text` into `year`; lines past the end of the text are empty.
    // Stops at the first line that fails and returns its number (from 1); 0 when all were read.
    int ImportLines(std::string_view text, CClimateYear& year) const;
    // The same, with where it stopped; nothing when all were read.
    std::optional<CClimateLineFault> ImportLinesFault(std::string_view text, CClimateYear& year) const;
    // The 8760 lines, each ended by CR LF as the files have always been written.
    std::string ExportLines(const CClimateYear& year) const;

    // What a complete import does to the year before it says that it is done: the text it adds to
    // that message (nothing when empty).
    using Completion = std::function<std::string(CClimateYear&)>;
    // Imports the file at `path` into `year` (the editor's working copy) and says how it went:
    // "Kan ikke importere fra (…)" when the file cannot be read; the first line that fails with
    // the column's name, the text it held and its range, and that the hours before it were taken
    // while "Avbryt" leaves the location as it was (the hours before it, and the columns of that
    // line before the failing one, keep their new values); or, after `complete`, that the import
    // is done. True only when all lines were read.
    bool Import(const std::filesystem::path& path, CClimateYear& year, IMessageBox& messages,
                const Completion& complete = {}) const;
    // Writes the lines at the checked `target` (CCheckedFile::Write), then says that the export is
    // done; "Kan ikke åpne eksportfilen (…)" when it cannot be written.
    bool Export(const CCheckedFile& target, const CClimateYear& year, IMessageBox& messages) const;

private:
    ClimateTextColumns columns;
};
