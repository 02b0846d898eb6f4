// tools/make-test-climate.cpp: writes a climate file with test locations: a synthetic "Oslo" and two EPW
// years.
#include "platform/FileIO.h"
#include "platform/RetryFile.h"
#include "platform/SystemClock.h"
#include "reference/ClimateList.h"
#include "reference/EpwLocation.h"
#include "reference/SyntheticOslo.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The program collects its locations in memory and writes the climate file in one step at the end.
// main reads the arguments, makes the synthetic location, converts the EPW files through
// ReadEpwFile and stores the list. A failure on the way ends the program before the output is
// touched. The exit code is 0 for success or help, 1 for a failed read or save, and 2 for wrong
// arguments.
constexpr const char* kUsage =
    "usage: make-test-climate OUT [--weather DIR]\n"
    "Writes the climate file OUT with three test locations, in this order (a new project takes\n"
    "the first):\n"
    "  Oslo     SYNTHETIC TEST DATA, not measured weather: an hourly year made up around Oslo's\n"
    "           monthly normals of temperature and global radiation (seeded day-to-day variation,\n"
    "           daily cycles, clear-sky sun scaled to the monthly sums) at Oslo's position.\n"
    "  Denver   converted from USA_CO_Denver.Intl.AP.725650_TMY3.epw\n"
    "  Chicago  converted from USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw\n"
    "The EPW years give temperature, relative humidity, wind, direct normal and diffuse\n"
    "horizontal radiation and illuminances; the sun's position of every hour comes from the\n"
    "location's own solar geometry.\n"
    "  --weather DIR  folder of the EPW files (default: ../shared/data/weather, relative to the\n"
    "                 repository's folder when run from it)\n";

constexpr std::uint32_t kOsloSeed = 1;
// Upper limit of 16 MiB for reading one weather file into memory.
constexpr std::size_t kMaxEpwBytes = 16u * 1024u * 1024u;

struct CEpwSource {
    const char* name;
    const char* file;
};
constexpr CEpwSource kEpwSources[] = {
    {"Denver", "USA_CO_Denver.Intl.AP.725650_TMY3.epw"},
    {"Chicago", "USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw"},
};

std::unique_ptr<CNewClimate> ReadEpwFile(const std::filesystem::path& path, const char* name,
                                         std::string& error) {
    const auto bytes = ReadFileBytes(path, kMaxEpwBytes, error);
    if (!bytes) {
        return nullptr;
    }
    auto location = ReadEpwLocation(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name, error);
    if (!location) {
        // Names the file in front of the reader's message, since more than one is converted. A
        // failed read has already returned above with its own message.
        error = path.string() + ": " + error;
    }
    return location;
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "make-test-climate: %s\n", reason.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    std::filesystem::path weather = "../shared/data/weather";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // If --weather is the last argument, no folder follows it. It then fails this test and,
        // because of its dash, the next one too, and ends in the usage text with code 2. A second
        // output name ends there as well.
        if (std::strcmp(argv[i], "--weather") == 0 && i + 1 < argc) {
            weather = argv[++i];
        } else if (out == nullptr && argv[i][0] != '-') {
            out = argv[i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (out == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    CClimateList::Locations locations;
    // Oslo has to go in first, because the order in the list is the order in the file and a new
    // project takes the first location.
    locations.push_back(MakeSyntheticOslo(kOsloSeed));
    for (const CEpwSource& source : kEpwSources) {
        std::string error;
        auto location = ReadEpwFile(weather / source.file, source.name, error);
        if (!location) {
            // One unreadable source stops the whole run, so a list with a location missing is not
            // saved.
            return Fail(error);
        }
        locations.push_back(std::move(location));
    }
    CSystemClock clock;
    std::string error;
    if (!SaveFileWithRetry(out, CClimateList::Store(locations), clock, error)) {
        return Fail(std::string(out) + ": " + error);
    }
    return 0;
}
