// ui/ProgramDataFiles.cpp: where both programs keep their own files, named as the messages name them.
#include "ui/ProgramDataFiles.h"

#include "platform/DataFileSettings.h"
#include "platform/IniSettings.h"
#include "platform/LayeredSettings.h"
#include "ui/DataFileWords.h"

#include <system_error>

namespace {

// Builds the list of places that belong to the two programs, each paired with the Norwegian name
// that messages use for it. ProgramDataFiles collects the main program's data files; one
// ProgramFiles overload adds the settings files, the lock file, the font file and the logo, and
// the other entry points read the settings they lack from file and end up there. Order counts:
// FindReplaced reports the first match, so a place listed twice goes by the name added first.
constexpr std::string_view kMunicipalitiesWhat = "kommunelisten";
constexpr std::string_view kInstalledCopyOf = "den installerte kopien av ";

// A file named `name` in every machine-wide data folder, where the program reads an installed copy,
// which the messages call `what`.
void AddInstalledCopies(CProtectedFiles& files, const std::string& what, const CDataPaths& paths,
                        const std::filesystem::path& name) {
    // Joining an absolute name to a folder drops the folder, so each round would add the same
    // file; an empty name would add the folder itself.
    if (name.empty() || name.is_absolute()) {
        return;
    }
    for (const std::filesystem::path& folder : paths.GetMachineDataFolders()) {
        files.Add(what, folder / name);
    }
}

// A data file with its backups, which may also be read from an installed copy.
void AddInstalledDataFile(CProtectedFiles& files, const CLayeredSettings& settings, const CDataPaths& paths,
                          const CDataFileSetting& setting, const CDataFileWords& words) {
    const std::string name = GetDataFileName(settings, setting);
    files.AddDataFile(words.theKind, paths.ResolveDataFile(name));
    // Takes the name from the settings, not the resolved path, since it must be joined to each
    // machine-wide folder. These copies are added without backups, unlike the user's own file
    // above.
    AddInstalledCopies(files, std::string(kInstalledCopyOf) + std::string(words.theKind), paths, name);
}

// A municipality list in the user's data folder and installed, named alike: either is the list.
void AddMunicipalities(CProtectedFiles& files, const CDataPaths& paths, const std::string& name) {
    files.Add(std::string(kMunicipalitiesWhat), paths.ResolveDataFile(name));
    AddInstalledCopies(files, std::string(kMunicipalitiesWhat), paths, name);
}

// The settings of `program` as its files hold them: the user's over the machine-wide ones.
class CSettingsFromFiles {
public:
    CSettingsFromFiles(SettingsFile program, const CDataPaths& paths)
        : user(paths.GetUserSettingsFile(program)), machine(CDataPaths::GetMachineSettingsFile()),
          layered(user, machine) {}
    // Refers into this object, so the object must live as long as the result is used; the callers
    // keep it in a local variable until ProgramFiles has returned.
    const CLayeredSettings& Get() const { return layered; }

private:
    CIniSettings user;
    CIniSettings machine;
    // Must stay below `user` and `machine`: members are constructed in the order they are
    // declared, and this one is built from those two.
    CLayeredSettings layered;
};

} // namespace

CProtectedFiles ProgramDataFiles(const CLayeredSettings& settings, const CDataPaths& paths) {
    CProtectedFiles files;
    AddInstalledDataFile(files, settings, paths, kDatabaseFileSetting, kDatabaseFileWords);
    AddInstalledDataFile(files, settings, paths, kClimateFileSetting, kClimateFileWords);
    files.AddDataFile(kExpertFileWords.theKind,
                      paths.ResolveDataFile(GetDataFileName(settings, kExpertFileSetting)));
    files.AddDataFile(kUserDefFileWords.theKind,
                      paths.ResolveDataFile(GetDataFileName(settings, kUserDefFileSetting)));
    const std::string municipalities = GetDataFileName(settings, kMunicipalitiesSetting);
    AddMunicipalities(files, paths, municipalities);
    // If both names are the same, the places are merely listed twice under one `what`, which
    // changes neither the check nor Remove.
    AddMunicipalities(files, paths, CurrentMunicipalitiesName(municipalities));
    return files;
}

// Both settings have the same type, so swapped arguments would compile and look up the data files
// in the viewer's settings.
CProtectedFiles ProgramFiles(const CLayeredSettings& main, const CLayeredSettings& viewer,
                             const CDataPaths& paths) {
    CProtectedFiles files = ProgramDataFiles(main, paths);
    files.Add("innstillingsfilen", paths.GetUserSettingsFile(SettingsFile::Main));
    files.Add("innstillingsfilen til resultatviseren", paths.GetUserSettingsFile(SettingsFile::Viewer));
    files.Add("innstillingsfilen for alle brukere", CDataPaths::GetMachineSettingsFile());
    files.Add("låsefilen til TERVAK", paths.GetLockFolder() / LockFileName(kMainProgramTitle));
    files.Add(std::string(kFontFileWhat), paths.ResolveDataFile(GetDataFileName(viewer, kFontFileSetting)));
    std::error_code error;
    const std::filesystem::path logo = GetDataFileName(viewer, kLogoFileSetting);
    // With an error code `absolute` does not throw; on failure it returns an empty path, which Add
    // ignores.
    files.Add(std::string(kLogoFileWhat), std::filesystem::absolute(logo, error));
    return files;
}

CProtectedFiles ProgramFiles(SettingsFile running, const CLayeredSettings& own, const CDataPaths& paths) {
    // Only the program that is not running is read from file. The call below then restores the
    // fixed order, main before viewer: when the viewer runs, `other` holds the main program's
    // settings and goes first.
    const CSettingsFromFiles other(running == SettingsFile::Main ? SettingsFile::Viewer : SettingsFile::Main,
                                   paths);
    return running == SettingsFile::Main ? ProgramFiles(own, other.Get(), paths)
                                         : ProgramFiles(other.Get(), own, paths);
}

CProtectedFiles ReadProgramFiles(const CDataPaths& paths) {
    // Passing the viewer as the running program leaves it to the overload above to read the main
    // program's settings.
    const CSettingsFromFiles viewer(SettingsFile::Viewer, paths);
    return ProgramFiles(SettingsFile::Viewer, viewer.Get(), paths);
}
