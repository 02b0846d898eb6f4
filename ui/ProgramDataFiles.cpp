// ui/ProgramDataFiles.cpp: where the main program's data files lie, named as the messages name them.
#include "ui/ProgramDataFiles.h"

#include "platform/DataFileSettings.h"
#include "platform/IniSettings.h"
#include "platform/LayeredSettings.h"
#include "ui/DataFileWords.h"

namespace {

constexpr std::string_view kMunicipalitiesWhat = "kommunelisten";

// A data file that may have an installed copy, which stands in for the user's file.
void AddInstalledDataFile(CProtectedFiles& files, const CLayeredSettings& settings, const CDataPaths& paths,
                          const CDataFileSetting& setting, const CDataFileWords& words) {
    const std::string name = GetDataFileName(settings, setting);
    files.AddDataFile(words.theKind, paths.ResolveDataFile(name));
    files.Add("den installerte kopien av " + std::string(words.theKind), paths.FindInstalledDataFile(name));
}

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
    files.Add(std::string(kMunicipalitiesWhat), paths.FindDataFile(municipalities));
    files.Add(std::string(kMunicipalitiesWhat),
              paths.FindDataFile(CurrentMunicipalitiesName(municipalities)));
    return files;
}

CProtectedFiles ReadProgramDataFiles(const CDataPaths& paths) {
    CIniSettings user(paths.GetUserSettingsFile(SettingsFile::Main));
    const CIniSettings machine(CDataPaths::GetMachineSettingsFile());
    return ProgramDataFiles(CLayeredSettings(user, machine), paths);
}
