// model/HourlyTextFile.h: the year run's tab-separated text file of hourly values while it is written.
#pragma once

#include "ui/FileKind.h"

#include <string>
#include <string_view>

class CCheckedFile;

// The line every hourly text file begins with, as it stands in the file, which tells its kind.
inline constexpr std::string_view kHourlyTextMark = "Tekstfil generert av TERVAK\r\n";
inline constexpr CFileKind kHourlyTextKind =
    FileKindStartingWith("en tekstfil med timeverdier", kHourlyTextMark);

// Collects the file's text in memory, in the 8-bit code page of the program's text files and with
// every line feed stored as CR LF, and saves it in one piece: the run writes the header and the
// building's part, each zone its own part, then the run saves it.
class CHourlyTextFile {
public:
    // Begins the file with its mark (kHourlyTextMark).
    void WriteMark() { bytes += kHourlyTextMark; }
    // Appends UTF-8 text; a character the code page lacks becomes '?'.
    void WriteString(std::string_view text);
    // The file's bytes so far.
    const std::string& GetBytes() const { return bytes; }
    // Writes the file at the checked `target` (CCheckedFile::Write); false, with the reason in
    // `error`, when it could not be written, and then an older file of that name is untouched.
    bool Save(const CCheckedFile& target, std::string& error) const;

private:
    std::string bytes;
};
