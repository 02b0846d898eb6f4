// simulation/YearSimulationStorage.cpp: the year run in the project document, with every older layout,
// and in clipboard text.
#include "simulation/YearSimulation.h"

#include "model/ElementDocument.h"
#include "model/TextLineReader.h"
#include "platform/Archive.h"

#include <algorithm>
#include <array>

namespace {

// The version strings of the stored layouts, oldest first. A file without one holds the output
// path in its place: the oldest layout of all, rank 0; the strings rank from 1.
constexpr std::array<std::string_view, 8> kVersions{
    "Version 4.12 or later",  "Version 4.15 or later",  "Version 5.04 or later",  "Version 5.009 or later",
    "Version 5.012 or later", "Version 5.018 or later", "Version 5.052 or later", "Version 6.001 or later"};
constexpr int kRank412 = 1;
constexpr int kRank504 = 3;
constexpr int kRank5009 = 4;
constexpr int kRank5012 = 5;
constexpr int kRank5018 = 6;
constexpr int kRank5052 = 7;
constexpr int kRank6001 = 8;
// The layout of version 5.012 keeps the first nine hourly flags.
constexpr std::size_t kVersion5012HourlyFlags = 9;

int RankOf(const std::string& version) {
    const auto found = std::find(kVersions.begin(), kVersions.end(), version);
    return found == kVersions.end() ? 0 : static_cast<int>(found - kVersions.begin()) + 1;
}

// A flag a newer version added, on, at `index`: the later ones move up by one.
void InsertFlag(std::vector<std::uint8_t>& flags, std::size_t index) {
    flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(std::min(index, flags.size())), 1);
}

// The result flags of an older layout in the current meaning.
void UpgradeResultFlags(std::vector<std::uint8_t>& flags, int rank) {
    const std::array<std::pair<int, std::size_t>, 3> added{
        {{kRank504, 12}, {kRank5009, 13}, {kRank5012, 14}}};
    for (const auto& [firstWith, index] : added) {
        if (rank < firstWith) {
            InsertFlag(flags, index);
        }
    }
}

void UpgradeHourlyFlags(std::vector<std::uint8_t>& flags, int rank) {
    const std::array<std::pair<int, std::size_t>, 5> added{
        {{kRank5018, 9}, {kRank5052, 10}, {kRank5052, 11}, {kRank5052, 12}, {kRank6001, 13}}};
    for (const auto& [firstWith, index] : added) {
        if (rank < firstWith) {
            InsertFlag(flags, index);
        }
    }
}

} // namespace

void CYearSimulation::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    SerializeByteArray(ar, resultFlags);
    if (ar.IsStoring()) {
        const bool version5012 = GetDocument() != nullptr && GetDocument()->IsSavingVersion5012();
        ar << kVersions[static_cast<std::size_t>((version5012 ? kRank5012 : kRank6001) - 1)];
        ar << outputPath << static_cast<std::int32_t>(hourlyExport) << hourlyTextPath;
        std::vector<std::uint8_t> stored = hourlyFlags;
        if (version5012) {
            stored.resize(kVersion5012HourlyFlags);
        }
        SerializeByteArray(ar, stored);
        return;
    }
    LoadLayout(ar);
}

// Everything is read before anything is taken: a file that ends early leaves the settings.
void CYearSimulation::LoadLayout(CArchive& ar) {
    std::string version;
    ar >> version;
    const int rank = RankOf(version);
    std::string path = rank == 0 ? version : std::string();
    std::int32_t exportFlag = 0;
    std::string textPath = hourlyTextPath;
    std::vector<std::uint8_t> hourly(kHourlyFlagCount, 1);
    if (rank >= kRank412) {
        ar >> path >> exportFlag >> textPath;
    }
    if (rank > kRank412) {
        SerializeByteArray(ar, hourly);
        UpgradeHourlyFlags(hourly, rank);
    }
    UpgradeResultFlags(resultFlags, rank);
    FitFlags(resultFlags, kResultFlagCount);
    FitFlags(hourly, kHourlyFlagCount);
    outputPath = std::move(path);
    hourlyExport = exportFlag != 0 ? 1 : 0;
    hourlyTextPath = std::move(textPath);
    hourlyFlags = std::move(hourly);
}

void CYearSimulation::WriteText(std::string& text) {
    CSimPage::WriteText(text);
    text += std::to_string(hourlyExport) + '\n' + std::to_string(hourlyFlags.size()) + '\n' + hourlyTextPath +
            '\n';
    for (const std::uint8_t flag : hourlyFlags) {
        text += std::to_string(flag) + '\n';
    }
}

// The run's own lines, then the child count that follows every element's part: a year run has
// no children. A text refused leaves the hourly settings as they were.
bool CYearSimulation::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    CTextLineReader reader(text);
    const int exportFlag = reader.Int();
    std::vector<std::uint8_t> flags = hourlyFlags;
    const int count = reader.Int();
    const std::string path = reader.Text();
    if (!reader.Ok() || !ReadFlags(reader, count, flags)) {
        return false;
    }
    hourlyExport = exportFlag != 0 ? 1 : 0;
    hourlyTextPath = ValidUtf8(path);
    hourlyFlags = std::move(flags);
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}
