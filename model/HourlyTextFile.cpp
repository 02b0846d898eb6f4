// model/HourlyTextFile.cpp: the hourly text file's bytes and its save.
#include "model/HourlyTextFile.h"

#include "platform/FileIO.h"
#include "platform/Text.h"

#include <cstdint>
#include <span>

void CHourlyTextFile::WriteString(std::string_view text) {
    for (const char c : Utf8ToCp1252(text)) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
}

bool CHourlyTextFile::Save(const std::filesystem::path& path, std::string& error) const {
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return SaveFileAtomically(path, view, error);
}
