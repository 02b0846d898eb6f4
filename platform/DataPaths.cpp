// platform/DataPaths.cpp: the XDG base-folder rules applied to the program's files.
#include "platform/DataPaths.h"

#include "platform/FileIO.h"
#include "platform/Folders.h"

#include <algorithm>
#include <optional>

namespace {

// Turns environment variables into the folders a CDataPaths keeps, then answers path questions
// from them. The constructor does the environment lookups through the helpers here; later calls
// use the stored folders and the disk. A data file name is resolved against the user's own folder
// first and, for reading, against the machine-wide folders in list order. The documents folder
// instead comes from parsing user-dirs.dirs, with the home folder as the fallback.
std::filesystem::path BaseFolder(const CEnvironment& environment, std::string_view variable,
                                 const char* belowHome) {
    if (const std::optional<std::string> value = environment.Get(variable)) {
        if (std::filesystem::path folder(*value); folder.is_absolute()) {
            return folder;
        }
    }
    if (const std::optional<std::string> home = environment.Get("HOME")) {
        if (std::filesystem::path folder(*home); folder.is_absolute()) {
            return folder / belowHome;
        }
    }
    return belowHome;
}

std::vector<std::filesystem::path> MachineDataFolders(const CEnvironment& environment) {
    const std::string list = environment.Get("XDG_DATA_DIRS").value_or("/usr/local/share:/usr/share");
    std::vector<std::filesystem::path> folders;
    // The test is <= because start lands on size + 1 after the last item. "/a::b" gives "/a", ""
    // and "b"; only "/a" is absolute and kept.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        if (std::filesystem::path folder(list.substr(start, colon - start)); folder.is_absolute()) {
            folders.push_back(folder / "TERVAK");
        }
        start = colon + 1;
    }
    return folders;
}

std::filesystem::path HomeFolder(const CEnvironment& environment) {
    const std::filesystem::path home = environment.Get("HOME").value_or("");
    // A relative HOME becomes empty, so that EntryFolder and GetDocumentsFolder need only one test
    // for a missing home.
    return home.is_absolute() ? home : std::filesystem::path();
}

// A file of a few folder names; anything larger is not one.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

// The value of the last XDG_DOCUMENTS_DIR="…" line of user-dirs.dirs, a backslash taking the
// character after it as it stands; nothing when no line sets it.
std::optional<std::string> DocumentsEntry(std::string_view text) {
    // The opening quote belongs to the key, so the value starts right after it and an unquoted
    // setting does not match.
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    std::optional<std::string> entry;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // On a blank line the search gives npos; min keeps remove_prefix within the line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with(kKey)) {
            continue;
        }
        std::string value;
        std::size_t at = kKey.size();
        for (; at < line.size() && line[at] != '"'; ++at) {
            // Skipping the backslash here also keeps an escaped quote from ending the loop. A
            // backslash that ends the line has nothing to escape and is kept.
            at += line[at] == '\\' && at + 1 < line.size() ? 1 : 0;
            value += line[at];
        }
        // Stopping before the line's end means the closing quote was found. An unterminated value
        // is dropped and an earlier entry stays.
        if (at < line.size()) {
            entry = std::move(value);
        }
    }
    return entry;
}

// The folder an entry names: "$HOME/…" below `home`, an absolute path as it is; empty for any
// other.
std::filesystem::path EntryFolder(const std::string& entry, const std::filesystem::path& home) {
    constexpr std::string_view kHome = "$HOME";
    // The slash test keeps a name such as "$HOMEWORK" from matching; it then fails the absolute
    // test below and gives an empty path.
    if (entry.starts_with(kHome) && !home.empty() &&
        (entry.size() == kHome.size() || entry[kHome.size()] == '/')) {
        // The leading slash must go, since joining an absolute path would discard home. With home
        // "/home/u", "$HOME/Docs" gives "/home/u/Docs" and "$HOME/" gives home itself.
        const std::filesystem::path below = std::filesystem::path(entry.substr(kHome.size())).relative_path();
        return below.empty() ? home : (home / below).lexically_normal();
    }
    const std::filesystem::path folder(entry);
    return folder.is_absolute() ? folder.lexically_normal() : std::filesystem::path();
}

} // namespace

CDataPaths::CDataPaths(const CEnvironment& environment)
    : homeFolder(HomeFolder(environment)), configHome(BaseFolder(environment, "XDG_CONFIG_HOME", ".config")),
      dataFolder(BaseFolder(environment, "XDG_DATA_HOME", ".local/share") / "TERVAK"),
      machineDataFolders(MachineDataFolders(environment)),
      tempFolder(BaseFolder(environment, "XDG_STATE_HOME", ".local/state") / "TERVAK" / "TERVAKTEMP") {}

std::filesystem::path CDataPaths::ResolveDataFile(const std::filesystem::path& name) const {
    if (name.empty() || name.is_absolute()) {
        return name;
    }
    return dataFolder / name;
}

std::filesystem::path CDataPaths::FindDataFile(const std::filesystem::path& name) const {
    const std::filesystem::path own = ResolveDataFile(name);
    std::error_code error;
    // The user's own copy wins over an installed one. The error_code overload makes a failed check
    // count as missing instead of throwing.
    if (name.empty() || name.is_absolute() || std::filesystem::exists(own, error)) {
        return own;
    }
    const std::filesystem::path installed = FindInstalledDataFile(name);
    // When no copy exists the user's path is returned, so a relative name never yields an empty
    // result.
    return installed.empty() ? own : installed;
}

std::filesystem::path CDataPaths::FindInstalledDataFile(const std::filesystem::path& name) const {
    if (name.empty() || name.is_absolute()) {
        return {};
    }
    std::error_code error;
    for (const std::filesystem::path& folder : machineDataFolders) {
        if (std::filesystem::exists(folder / name, error)) {
            return folder / name;
        }
    }
    return {};
}

std::string LockFileName(std::string_view program) {
    return std::string(program) + ".lock";
}

bool CDataPaths::CreateTempFolder(std::string& error) const {
    return CreateFolders(tempFolder, error);
}

std::filesystem::path CDataPaths::GetDocumentsFolder() const {
    std::string error;
    // A missing, unreadable or too large file is no failure here: the reason is dropped and the
    // home folder is used.
    const auto bytes = ReadFileBytes(configHome / "user-dirs.dirs", kMaxUserDirsBytes, error);
    const std::optional<std::string> entry =
        bytes ? DocumentsEntry(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : std::nullopt;
    const std::filesystem::path folder = entry ? EntryFolder(*entry, homeFolder) : std::filesystem::path();
    std::error_code status;
    return !folder.empty() && std::filesystem::is_directory(folder, status) ? folder : homeFolder;
}

std::filesystem::path CDataPaths::GetUserSettingsFile(SettingsFile program) const {
    switch (program) {
    case SettingsFile::Main:
        return configHome / "Ulvetrakt" / "TERVAK.conf";
    case SettingsFile::Viewer:
        return configHome / "Ulvetrakt" / "TERVAK Viewer.conf";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::filesystem::path CDataPaths::GetMachineSettingsFile() {
    return "/etc/xdg/Ulvetrakt/TERVAK.conf";
}
