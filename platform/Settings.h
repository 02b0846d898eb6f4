// platform/Settings.h: per-user settings by section and key, in place of the registry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A store of text values by section and key. Section and key names compare without regard to
// ASCII letter case, as registry names do. A key that is absent differs from a key whose value
// is empty: readers with a default return the default only for an absent key.
class ISettings {
public:
    virtual ~ISettings();

    // The stored value, or nothing when the key is absent.
    virtual std::optional<std::string> Find(std::string_view section, std::string_view key) const = 0;
    // Stores a value; false when it could not be made to last (it still reads back in this run).
    // Names must be valid (IsValidSettingsName) and the value must hold no zero byte; otherwise
    // it throws std::invalid_argument, as that is a fault of the calling code.
    virtual bool WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
    // Removes a key; removing an absent key succeeds.
    virtual bool RemoveKey(std::string_view section, std::string_view key) = 0;

    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue = {}) const;
    // The value as a decimal integer; the default when the key is absent or holds no integer.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    bool WriteInt(std::string_view section, std::string_view key, int value);
};

// A section or key name: not empty, no blanks at either end, no control characters and none of
// "[", "]" and "=", so that it stands unchanged in a settings file.
bool IsValidSettingsName(std::string_view name);

// Throws std::invalid_argument unless the names and the value may be stored (see above).
void CheckSettingsEntry(std::string_view section, std::string_view key, std::string_view value);
