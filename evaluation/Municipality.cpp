// evaluation/Municipality.cpp: the municipality tables, the counties and the clipboard list.
#include "evaluation/Municipality.h"

#include "ui/Clipboard.h"

#include <algorithm>

namespace {

// Number ranges of the counties of the current numbering: both limits excluded. Oslo is the one
// municipality 301 and is handled before them.
struct CCountyRange {
    int above;
    int below;
    int county;
};
constexpr CCountyRange kCountyRanges[] = {{3000, 3400, 1}, {3400, 3500, 2}, {3800, 4000, 3}, {4200, 4400, 4},
                                          {1100, 1200, 5}, {4600, 4800, 6}, {1500, 1600, 7}, {5000, 5200, 8},
                                          {1800, 1900, 9}, {5400, 5600, 10}};

} // namespace

int GetCountyIndex(int number) {
    if (number == 301) {
        return 0;
    }
    for (const CCountyRange& range : kCountyRanges) {
        if (number > range.above && number < range.below) {
            return range.county;
        }
    }
    return -1;
}

const CMunicipality* CMunicipalityList::Find(int number) const {
    const auto used = GetEntries();
    const auto found = std::find_if(used.begin(), used.end(),
                                    [&](const CMunicipality& m) { return m.GetNumber() == number; });
    return found == used.end() ? nullptr : &*found;
}

void CMunicipalityList::Assign(const std::vector<CMunicipality>& read) {
    count = std::min(read.size(), entries.size() - 1);
    std::copy_n(read.begin(), count, entries.begin());
    entries[count] = CMunicipality();
}

std::string FormatMunicipalityClipboardList(const CMunicipalities& tables) {
    std::string text;
    for (const CMunicipality& municipality : tables.older.GetEntries()) {
        const int county = municipality.GetCountyIndex();
        // A number outside the counties gets an empty county column.
        const std::string_view countyName = county < 0 ? std::string_view{} : kCountyNames[county];
        text += std::string(countyName) + "\t" + municipality.GetName() + "\n";
    }
    return text;
}

bool CopyMunicipalityList(const CMunicipalities& tables, IClipboard& clipboard) {
    return clipboard.SetText(FormatMunicipalityClipboardList(tables));
}
