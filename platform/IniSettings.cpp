// platform/IniSettings.cpp: loading and read-modify-write saving of the settings file.
#include "platform/IniSettings.h"

#include "platform/FileIO.h"
#include "platform/Folders.h"
#include "platform/IniText.h"

namespace {

// The file's settings: empty when it does not exist, nothing when it cannot be read.
std::optional<CMemorySettings> Load(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    // False without an error code means the file is certainly absent, which counts as empty
    // settings. With a code its presence is unknown, and returning nothing keeps Change from
    // saving over it.
    if (!std::filesystem::exists(path, code)) {
        if (!code) {
            return CMemorySettings();
        }
        error = "cannot reach " + path.string() + ": " + code.message();
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadFileBytes(path, CIniSettings::kMaxBytes, error);
    if (!bytes) {
        return std::nullopt;
    }
    return ParseIniText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

} // namespace

CIniSettings::CIniSettings(std::filesystem::path path) : path(std::move(path)) {
    // When loading fails, lastError keeps the reason and the settings start empty.
    values = Load(this->path, lastError).value_or(CMemorySettings());
}

std::optional<std::string> CIniSettings::Find(std::string_view section, std::string_view key) const {
    return values.Find(section, key);
}

bool CIniSettings::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckSettingsEntry(section, key, value);
    return Change([&](CMemorySettings& settings) { settings.WriteString(section, key, value); });
}

bool CIniSettings::RemoveKey(std::string_view section, std::string_view key) {
    return Change([&](CMemorySettings& settings) { settings.RemoveKey(section, key); });
}

bool CIniSettings::Change(const std::function<void(CMemorySettings&)>& change) {
    std::optional<CMemorySettings> stored = Load(path, lastError);
    // The file's contents are unknown here, so the change is made in memory only and nothing is
    // written; a save would replace keys that were never read.
    if (!stored) {
        change(values);
        return false;
    }
    // Starting from the fresh contents keeps keys that another program wrote since the last read.
    values = *stored;
    change(values);
    // A change without effect, such as removing an absent key or writing the value already stored,
    // succeeds without touching the file.
    return values == *stored || Save(values);
}

bool CIniSettings::Save(const CMemorySettings& settings) {
    // A bare file name has no parent path, so there is no folder to create.
    if (path.has_parent_path() && !CreateFolders(path.parent_path(), lastError)) {
        return false;
    }
    const std::string text = FormatIniText(settings);
    return SaveFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), lastError);
}
