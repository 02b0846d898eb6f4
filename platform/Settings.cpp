// platform/Settings.cpp: typed access common to every settings store.
#include "platform/Settings.h"

#include "platform/Numbers.h"

#include <stdexcept>

// Typed reads and writes are built on the virtual Find and WriteString, so a store supplies only
// text access. They pass names on unchecked; CheckSettingsEntry is the check that throws before an
// entry is stored.
ISettings::~ISettings() = default;

std::string ISettings::GetString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    std::optional<std::string> value = Find(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int ISettings::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> value = Find(section, key);
    if (!value) {
        return defaultValue;
    }
    return ParseInteger(*value).value_or(defaultValue);
}

bool ISettings::WriteInt(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool IsValidSettingsName(std::string_view name) {
    // Only the space needs testing at the ends, since tabs and line breaks are refused anywhere by
    // the loop.
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would count as below
        // 0x20; the cast lets them through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '[' || c == ']' || c == '=') {
            return false;
        }
    }
    return true;
}

void CheckSettingsEntry(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidSettingsName(section) || !IsValidSettingsName(key)) {
        throw std::invalid_argument("invalid settings name: [" + std::string(section) + "] " +
                                    std::string(key));
    }
    // Names need no such test: a zero byte in them already fails as a control character.
    if (value.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("settings value with a zero byte: " + std::string(key));
    }
}
