// platform/DataPaths.h: where the data files, the temporary folder and the settings files live.
#pragma once

#include "platform/Environment.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Default names of the data files; the settings may name others.
inline constexpr std::string_view kDatabaseFileName = "TERVAK.dat";
inline constexpr std::string_view kClimateFileName = "climate.dat";
inline constexpr std::string_view kExpertFileName = "TERVAK.xp";
inline constexpr std::string_view kMunicipalitiesFileName = "kommunenr.xml";
inline constexpr std::string_view kFontFileName = "TERVAK.fnt";
inline constexpr std::string_view kLogoFileName = "logo.jpg";

// Which program's settings file.
enum class SettingsFile { Main, Viewer };

// The main program's title, which names the lock file each running copy of it holds.
inline constexpr std::string_view kMainProgramTitle = "TERVAK";
// The name of the lock file each running copy of the program titled `program` holds
// (app/InstanceLock.h): "TERVAK.lock".
std::string LockFileName(std::string_view program);

// The folders of the XDG base-folder rules: a variable that holds an absolute path names the
// folder; otherwise it lies below the home folder (~/.local/share, ~/.local/state, ~/.config).
// Without an absolute home folder they are taken relative to the working folder.
class CDataPaths {
public:
    explicit CDataPaths(const CEnvironment& environment);

    // $XDG_DATA_HOME/TERVAK: where data files named without a folder are written.
    const std::filesystem::path& GetDataFolder() const { return dataFolder; }
    // The folders of data files installed for every user: TERVAK below each absolute folder of
    // $XDG_DATA_DIRS (by default /usr/local/share and /usr/share), in that order.
    const std::vector<std::filesystem::path>& GetMachineDataFolders() const { return machineDataFolders; }
    // Where a data file is written: an absolute path as it is; a relative one below the data
    // folder; an empty one stays empty.
    std::filesystem::path ResolveDataFile(const std::filesystem::path& name) const;
    // Where a data file is read: as ResolveDataFile, except that a relative name missing from
    // the data folder is taken from the first machine-wide data folder that holds it.
    std::filesystem::path FindDataFile(const std::filesystem::path& name) const;
    // The installed copy of a data file named without a folder: the first machine-wide data folder
    // that holds it, whatever the data folder holds; empty when none does or `name` has a folder.
    std::filesystem::path FindInstalledDataFile(const std::filesystem::path& name) const;

    // $XDG_STATE_HOME/TERVAK, where each running copy holds its lock file (LockFileName).
    std::filesystem::path GetLockFolder() const { return tempFolder.parent_path(); }
    // $XDG_STATE_HOME/TERVAK/TERVAKTEMP, the folder of the auto-save backups. Not created until
    // CreateTempFolder is called.
    const std::filesystem::path& GetTempFolder() const { return tempFolder; }
    bool CreateTempFolder(std::string& error) const;

    // The user's documents folder: the folder XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs
    // names ("$HOME/…" or an absolute path), when it is a folder; else the home folder; without
    // an absolute home folder empty (the working folder). Read from the file at every call.
    std::filesystem::path GetDocumentsFolder() const;

    // $XDG_CONFIG_HOME/Ulvetrakt/TERVAK.conf, or "TERVAK Viewer.conf" for the viewer.
    std::filesystem::path GetUserSettingsFile(SettingsFile program) const;
    // The administrator's defaults, shared by both programs.
    static std::filesystem::path GetMachineSettingsFile();

private:
    std::filesystem::path homeFolder; // absolute, or empty without one
    std::filesystem::path configHome;
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> machineDataFolders;
    std::filesystem::path tempFolder;
};
