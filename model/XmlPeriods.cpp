// model/XmlPeriods.cpp: operating periods and spans of months in project XML.
#include "model/XmlPeriods.h"

#include "model/Calendar.h"
#include "model/XmlFields.h"

#include <string>

namespace {

// Moves daily operating periods and spans of months between the model and project XML. Writing
// reduces a day schedule to one on hour and one off hour; reading turns such a pair back into a
// schedule. Both readers work in pairs and leave their outputs alone when one half is missing.
constexpr float kDayHours = 24.0f;
constexpr const char* kHourFormat = "%.2f";

} // namespace

void WriteXmlPeriod(XmlElem& element, std::string_view onName, std::string_view offName,
                    const CDaySchedule& schedule) {
    float on = 0.0f;
    float off = 0.0f;
    GetXmlSchedulePeriod(schedule, on, off);
    WriteXmlFloat(element, onName, on, kHourFormat);
    WriteXmlFloat(element, offName, off, kHourFormat);
}

int ReadXmlPeriod(const XmlElem& element, const CXmlReadContext& context, std::string_view onName,
                  std::string_view offName, CDaySchedule& schedule) {
    float on = 0.0f;
    float off = 0.0f;
    const int onRead = ReadXmlFloat(context, element, onName, on, 0.0f, kDayHours, XmlUnit::None);
    // A bad first hour ends the read before the second is looked at, so at most one of the two is
    // reported.
    if (onRead == kXmlBadValue) {
        return 0;
    }
    const int offRead = ReadXmlFloat(context, element, offName, off, 0.0f, kDayHours, XmlUnit::None);
    if (offRead == kXmlBadValue) {
        return 0;
    }
    // One hour alone cannot describe a period: the schedule then stays as it was, and the result
    // is still 1.
    if (onRead == kXmlRead && offRead == kXmlRead) {
        FillXmlSchedule(schedule, on, off);
    }
    return 1;
}

bool ReadXmlMonths(const XmlElem& element, std::string_view firstName, int& first, std::string_view lastName,
                   int& last) {
    const std::string firstText = ReadXmlLowerString(element, firstName);
    const std::string lastText = ReadXmlLowerString(element, lastName);
    if (firstText.empty() || lastText.empty()) {
        return false;
    }
    first = MonthFromName(firstText);
    last = MonthFromName(lastText);
    return true;
}
