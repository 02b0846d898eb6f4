// platform/DataFileSettings.h: the settings that name the program's data files.
#pragma once

#include "platform/DataPaths.h"

#include <string>
#include <string_view>

class CLayeredSettings;

// A data file that a key of the section "Files" names.
struct CDataFileSetting {
    std::string_view key;
    std::string_view defaultName; // empty: no file until the user names one
};

inline constexpr std::string_view kDataFilesSection = "Files";
inline constexpr CDataFileSetting kDatabaseFileSetting{"Database File", kDatabaseFileName};
inline constexpr CDataFileSetting kClimateFileSetting{"Climate File", kClimateFileName};
inline constexpr CDataFileSetting kExpertFileSetting{"Expert File", kExpertFileName};
inline constexpr CDataFileSetting kMunicipalitiesSetting{"Municipalities", kMunicipalitiesFileName};
// The user-defined database lies where its user put it; no machine-wide value names it.
inline constexpr CDataFileSetting kUserDefFileSetting{"User Def File", {}};
// The viewer's own files, in its settings: the report fonts, placed as a data file, and the logo
// of the page header, taken in the working folder when relative.
inline constexpr CDataFileSetting kFontFileSetting{"Font File", kFontFileName};
inline constexpr CDataFileSetting kLogoFileSetting{"Logo File", kLogoFileName};

// The name of `file`: the user's value; when that is empty, for a file with a default name, the
// machine-wide value, else the default name.
std::string GetDataFileName(const CLayeredSettings& settings, const CDataFileSetting& file);

// The current municipality list, kept beside the older one: every "kommunenr.xml" of the older
// list's name made "kommunenr2020.xml".
std::string CurrentMunicipalitiesName(std::string olderName);
