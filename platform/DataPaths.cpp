// platform/DataPaths.cpp: the XDG base-folder rules applied to the program's files.
#include "platform/DataPaths.h"

#include "platform/Folders.h"

#include <algorithm>

namespace {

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
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        if (std::filesystem::path folder(list.substr(start, colon - start)); folder.is_absolute()) {
            folders.push_back(folder / "TERVAK");
        }
        start = colon + 1;
    }
    return folders;
}

} // namespace

CDataPaths::CDataPaths(const CEnvironment& environment)
    : configHome(BaseFolder(environment, "XDG_CONFIG_HOME", ".config")),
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
    if (name.empty() || name.is_absolute() || std::filesystem::exists(own, error)) {
        return own;
    }
    for (const std::filesystem::path& folder : machineDataFolders) {
        if (std::filesystem::exists(folder / name, error)) {
            return folder / name;
        }
    }
    return own;
}

bool CDataPaths::CreateTempFolder(std::string& error) const {
    return CreateFolders(tempFolder, error);
}

std::filesystem::path CDataPaths::GetUserSettingsFile(SettingsFile program) const {
    switch (program) {
    case SettingsFile::Main:
        return configHome / "Ulvetrakt" / "TERVAK.conf";
    case SettingsFile::Viewer:
        return configHome / "Ulvetrakt" / "TERVAK Viewer.conf";
    }
    return {};
}

std::filesystem::path CDataPaths::GetMachineSettingsFile() {
    return "/etc/xdg/Ulvetrakt/TERVAK.conf";
}
