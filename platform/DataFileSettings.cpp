// platform/DataFileSettings.cpp: the names the settings give the data files.
#include "platform/DataFileSettings.h"

#include "platform/LayeredSettings.h"

namespace {

// Works out data file names from the settings, with a built-in default as the last resort, and
// turns an older municipality list's name into the current one.
constexpr std::string_view kCurrentMunicipalitiesFileName = "kommunenr2020.xml";

} // namespace

std::string GetDataFileName(const CLayeredSettings& settings, const CDataFileSetting& file) {
    if (file.defaultName.empty()) {
        return settings.GetString(kDataFilesSection, file.key);
    }
    const std::string name = settings.GetStringOrInstalled(kDataFilesSection, file.key, file.defaultName);
    return name.empty() ? std::string(file.defaultName) : name;
}

std::string CurrentMunicipalitiesName(std::string olderName) {
    const std::string_view from = kMunicipalitiesFileName;
    const std::string_view to = kCurrentMunicipalitiesFileName;
    // The search resumes behind the inserted name: in "data/kommunenr.xml" the match at 5 is
    // replaced and the next search starts at 22, the end.
    for (std::size_t at = olderName.find(from); at != std::string::npos;
         at = olderName.find(from, at + to.size())) {
        olderName.replace(at, from.size(), to);
    }
    return olderName;
}
