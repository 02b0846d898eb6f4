// platform/DataPaths.cpp: the XDG base-folder rules applied to the program's files.
#include "platform/DataPaths.h"

#include "platform/Folders.h"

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

} // namespace

CDataPaths::CDataPaths(const CEnvironment& environment)
    : configHome(BaseFolder(environment, "XDG_CONFIG_HOME", ".config")),
      dataFolder(BaseFolder(environment, "XDG_DATA_HOME", ".local/share") / "TERVAK"),
      tempFolder(BaseFolder(environment, "XDG_STATE_HOME", ".local/state") / "TERVAK" / "TERVAKTEMP") {}

std::filesystem::path CDataPaths::ResolveDataFile(const std::filesystem::path& name) const {
    if (name.empty() || name.is_absolute()) {
        return name;
    }
    return dataFolder / name;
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
