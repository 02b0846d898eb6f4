// platform/MemorySettings.h: settings held in memory only; the store behind the settings file and tests.
#pragma once

#include "platform/Settings.h"

#include <map>

// Orders names without regard to ASCII letter case.
struct CSettingsNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class CMemorySettings : public ISettings {
public:
    using Keys = std::map<std::string, std::string, CSettingsNameLess>;
    using Sections = std::map<std::string, Keys, CSettingsNameLess>;

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    bool RemoveKey(std::string_view section, std::string_view key) override;

    // Every section with its keys, ordered by name; a section has at least one key.
    const Sections& GetSections() const { return sections; }

    friend bool operator==(const CMemorySettings& a, const CMemorySettings& b) {
        return a.sections == b.sections;
    }

private:
    Sections sections;
};
