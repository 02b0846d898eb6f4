// platform/IniSettings.h: settings kept in one UTF-8 INI file, the replacement of a registry key.
#pragma once

#include "platform/MemorySettings.h"

#include <filesystem>
#include <functional>

// Reads the file once when made; reads come from memory. Every change reads the file again, so
// that keys another copy of the program wrote meanwhile are kept, applies the change and writes
// the whole file through a temporary file beside it (its folder is created when missing). A
// change holds in memory for this run even when the file cannot be written.
//
// A missing file reads as empty. A file that cannot be read, or is larger than kMaxBytes, reads
// as empty too and is never overwritten: changes then fail with the reason in GetLastError.
class CIniSettings : public ISettings {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    explicit CIniSettings(std::filesystem::path path);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    bool RemoveKey(std::string_view section, std::string_view key) override;

    const std::filesystem::path& GetPath() const { return path; }
    // Why the file could not be read or the last change not be written.
    const std::string& GetLastError() const { return lastError; }

private:
    bool Change(const std::function<void(CMemorySettings&)>& change);
    bool Save(const CMemorySettings& settings);

    std::filesystem::path path;
    CMemorySettings values;
    std::string lastError;
};
