// model/XmlPeriods.h: an operating period and a span of months as the elements write them in project XML.
#pragma once

#include "model/Schedule.h"

#include <string_view>

class CXmlReadContext;
class XmlElem;

// The schedule's operating period (GetXmlSchedulePeriod) as two hours "%.2f".
void WriteXmlPeriod(XmlElem& element, std::string_view onName, std::string_view offName,
                    const CDaySchedule& schedule);
// Reads both hours (0 to 24) and fills `schedule` from them (FillXmlSchedule) only when both are
// present. 0 at a bad hour (its message shown), 1 otherwise.
int ReadXmlPeriod(const XmlElem& element, const CXmlReadContext& context, std::string_view onName,
                  std::string_view offName, CDaySchedule& schedule);

// Both months or neither: true, and both set, only when both names are present (in any letter
// case); a name that matches no month is January.
bool ReadXmlMonths(const XmlElem& element, std::string_view firstName, int& first, std::string_view lastName,
                   int& last);
