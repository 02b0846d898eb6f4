// reference/OperatingScheme.cpp: defaults, named and stored masks of the operating scheme.
#include "reference/OperatingScheme.h"

#include "model/Calendar.h"

#include <string>

const CRuntimeClass COperatingScheme::runtimeClass{"COperatingScheme", 1, &CDatabaseItem::runtimeClass,
                                                   &CreateObject<COperatingScheme>};

COperatingScheme::COperatingScheme() {
    SetName("Standard driftsdager");
}

// Gives twelve entries, one a month, even where no day is marked. A January mask of 0x60 has bits
// 5 and 6 set and gives "6, 7".
std::vector<CNamedValue> COperatingScheme::GetNamedValues() const {
    std::vector<CNamedValue> named;
    for (std::size_t month = 0; month < monthMasks.size(); ++month) {
        std::string days;
        // Stopping at the month's length keeps stray higher bits out of the text.
        for (int day = 0; day < kMonthLengths[month]; ++day) {
            if ((monthMasks[month] >> day & 1U) != 0) {
                days += (days.empty() ? "" : ", ") + std::to_string(day + 1);
            }
        }
        named.push_back({"Helge/feiredager, " + LowerCaseMonthName(static_cast<int>(month)),
                         days.empty() ? std::string("ingen") : days});
    }
    return named;
}

// The base's part comes first, then the twelve masks from January on; changing this order would
// make stored items unreadable.
void COperatingScheme::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, monthMasks);
}
