// tests/qt/ProgramDataFiles.h: the data files the main program reads at its start, for the tests
// that start it.
#pragma once

#include "platform/DataPaths.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/NewClimate.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A component database with one default item per list, a climate file with one location and the
// municipality lists that come with the program, in the data folder of `paths`.
inline void WriteProgramDataFiles(const CDataPaths& paths) {
    for (const char* list : {"kommunenr.xml", "kommunenr2020.xml"}) {
        std::filesystem::copy_file(std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / list,
                                   paths.ResolveDataFile(list),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
    }
    WriteFile(paths.ResolveDataFile(std::string(kDatabaseFileName)), CDatabase::Store(lists));
    CClimateList::Locations locations;
    locations.push_back(std::make_unique<CNewClimate>());
    WriteFile(paths.ResolveDataFile(std::string(kClimateFileName)), CClimateList::Store(locations));
}
