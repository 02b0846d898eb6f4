// model/HourlyTextFile.cpp: the hourly text file's bytes and its save.
#include "model/HourlyTextFile.h"

#include "platform/Text.h"
#include "ui/UserFileWrites.h"

#include <cstdint>
#include <span>

// Gathers the file's bytes by appending converted text, then hands them to the checked target in
// one write.
void CHourlyTextFile::WriteString(std::string_view text) {
    for (const char c : Utf8ToCp1252(text)) {
        // Callers pass bare line feeds: a CR LF given here would be stored as CR CR LF.
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
}

bool CHourlyTextFile::Save(const CCheckedFile& target, std::string& error) const {
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return target.Write(view, error);
}
