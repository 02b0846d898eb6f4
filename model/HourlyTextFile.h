// model/HourlyTextFile.h: the year run's tab-separated text file of hourly values while it is written.
#pragma once

#include <string>
#include <string_view>

class CCheckedFile;

// Collects the file's text in memory, in the 8-bit code page of the program's text files and with
// every line feed stored as CR LF, and saves it in one piece: the run writes the header and the
// building's part, each zone its own part, then the run saves it.
class CHourlyTextFile {
public:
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
