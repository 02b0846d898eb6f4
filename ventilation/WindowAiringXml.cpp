// ventilation/WindowAiringXml.cpp: the window airing in project XML.
#include "ventilation/WindowAiring.h"

#include "model/XmlFields.h"
#include "model/XmlPeriods.h"
#include "services/RoomUnitXml.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Carries a window airing's values to attributes of a project XML element and back. Both
// directions take the attribute names and number formats from the constants below, so a change
// there reaches writing and reading together. Writing adds to the element the base page makes.
// Reading goes field by field and returns 0 at the first bad number or period, else 1.
constexpr float kMaxTemp = 50.0f; // [°C]

constexpr CXmlNumberField kOpeningArea{"opening_area", "%.2f", 0.0f, AiringLimit::kOpeningArea};
constexpr CXmlNumberField kOpeningHeight{"opening_height", "%.2f", 0.0f, AiringLimit::kOpeningHeight};
// The count is written through a float without decimals, but read as an integer by ReadXmlCount,
// which takes only the name from here and has the same limits, 0 to kOpenings, passed to it.
constexpr CXmlNumberField kNumber{"number", "%.0f", 0.0f, static_cast<float>(AiringLimit::kOpenings)};
constexpr CXmlNumberField kOpeningAngle{"opening_angle", "%.1f", 0.0f, AiringLimit::kOpeningAngle};
constexpr CXmlNumberField kStartTemp{"start_temp", "%.1f", 0.0f, kMaxTemp};
constexpr CXmlNumberField kEndTemp{"end_temp", "%.1f", 0.0f, kMaxTemp};
constexpr std::array<std::string_view, 12> kShareNames{"freq_jan", "freq_feb", "freq_mar", "freq_apr",
                                                       "freq_may", "freq_jun", "freq_jul", "freq_aug",
                                                       "freq_sep", "freq_oct", "freq_nov", "freq_dec"};
constexpr const char* kShareFormat = "%.1f";

// A word's position is the inputMode value: 0 "15242", 1 "frekvens", 2 "temperatur". The words
// stay in lower case, since the reader compares them with a lower-case string. A mode added to
// kCount without a word here would get an empty one.
constexpr std::array<std::string_view, AiringMode::kCount> kModeWords{"15242", "frekvens", "temperatur"};

bool IsBad(int result) {
    return result == kXmlBadValue;
}

} // namespace

std::unique_ptr<XmlElem> CWindowAiring::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    const CWindowAiringValues& v = values;
    WriteXmlNumber(*element, kOpeningArea, v.openingArea);
    WriteXmlNumber(*element, kOpeningHeight, v.openingHeight);
    WriteXmlNumber(*element, kNumber, static_cast<float>(v.number));
    WriteXmlString(*element, "top_swung_window", v.hinged != 0 ? "true" : "false");
    WriteXmlNumber(*element, kOpeningAngle, v.openingAngle);
    WriteXmlPeriod(*element, "start_time", "end_time", v.schedule);
    WriteXmlMonths(*element, "first_month", v.firstMonth, "last_month", v.lastMonth);
    // at() throws for a mode outside the table, and a negative one becomes a huge index, so
    // inputMode has to be 0 to kCount - 1.
    WriteXmlString(*element, "input_mode", kModeWords.at(static_cast<std::size_t>(v.inputMode)));
    WriteXmlNumber(*element, kStartTemp, v.startTemp);
    WriteXmlNumber(*element, kEndTemp, v.endTemp);
    for (std::size_t m = 0; m < kShareNames.size(); ++m) {
        WriteXmlFloat(*element, kShareNames[m], v.monthlyShare[m], kShareFormat);
    }
    return element;
}

// Gives a null pointer, not an empty element, so a caller has to test for it.
std::unique_ptr<XmlElem> CWindowAiring::WriteXmlV7() {
    return nullptr;
}

// The element was made with the document: an absent attribute keeps the construction's value,
// and an unknown mode word keeps the mode.
int CWindowAiring::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    // A reference to the live values, not a copy: fields read before a failure keep what they got.
    CWindowAiringValues& v = values;
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    if (IsBad(ReadXmlNumber(context, element, kOpeningArea, v.openingArea)) ||
        IsBad(ReadXmlNumber(context, element, kOpeningHeight, v.openingHeight)) ||
        IsBad(ReadXmlCount(context, element, kNumber.name, v.number, 0, AiringLimit::kOpenings))) {
        return 0;
    }
    // Only "true" sets the flag; any other text, "1" for example, clears it.
    v.hinged = ReadXmlLowerString(element, "top_swung_window") == "true" ? 1 : 0;
    // ReadXmlPeriod reports failure with 0, not with kXmlBadValue, hence the separate test.
    if (IsBad(ReadXmlNumber(context, element, kOpeningAngle, v.openingAngle)) ||
        ReadXmlPeriod(element, context, "start_time", "end_time", v.schedule) == 0) {
        return 0;
    }
    for (std::size_t m = 0; m < kShareNames.size(); ++m) {
        // The field is built for each month since only the name differs: m = 0 reads "freq_jan"
        // into monthlyShare[0].
        const CXmlNumberField share{kShareNames[m], kShareFormat, 0.0f, AiringLimit::kShare};
        if (IsBad(ReadXmlNumber(context, element, share, v.monthlyShare[m]))) {
            return 0;
        }
    }
    if (IsBad(ReadXmlNumber(context, element, kStartTemp, v.startTemp)) ||
        IsBad(ReadXmlNumber(context, element, kEndTemp, v.endTemp))) {
        return 0;
    }
    ReadXmlMonths(element, "first_month", v.firstMonth, "last_month", v.lastMonth);
    const std::string mode = ReadXmlLowerString(element, "input_mode");
    const auto word = std::find(kModeWords.begin(), kModeWords.end(), mode);
    // The distance from the table's start is the mode: "temperatur" is found at position 2.
    if (word != kModeWords.end()) {
        v.inputMode = static_cast<int>(word - kModeWords.begin());
    }
    return 1;
}
