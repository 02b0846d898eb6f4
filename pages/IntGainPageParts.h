// pages/IntGainPageParts.h: the internal-gains page's fields and controls by part, for the page's own sources.
#pragma once

#include "services/IntGain.h"

#include <array>
#include <span>
#include <string_view>

namespace int_gain_page {

using CMonthsOf = CMonthValues CIntGainValues::*;
using CScheduleOf = CMonthSchedules CIntGainValues::*;
using V = CIntGainValues;

// A value edit of a power [W/m²], a share [%] or a vapour [g/h]: its part's shown month of `value`, read while typing in [0, typedMax] (else
// `fallback`) and checked against [0, maximum] under `name` when the page is left.
enum class FieldKind { Power, Share, Vapour };
struct CGainField {
    int id;
    int part;
    FieldKind kind;
    CMonthsOf value;
    float typedMax;
    float fallback;
    float maximum;
    std::string_view name;
};

constexpr int L = GainPart::kLighting;
constexpr int E = GainPart::kEquipment;
constexpr int T = GainPart::kTapWater;
constexpr int P = GainPart::kPersons;

// In the order the page checks them when it is left, part by part in kExchangeOrder.
inline constexpr CGainField kFields[] = {
    {1825, E, FieldKind::Power, &V::equipmentOff, 10000, 0, 10000, "Midlere effekt utenfor driftstiden (teknisk utstyr)"},
    {1823, E, FieldKind::Power, &V::equipmentOn, 10000, 4, 10000, "Midlere effekt i driftstiden (teknisk utstyr)"},
    {1827, E, FieldKind::Power, &V::equipmentHoliday, 10000, 0, 10000, "Midlere effekt helg/ferie (teknisk utstyr)"},
    {1100, E, FieldKind::Share, &V::equipmentShareHoliday, 100, 60, 100, "Varmetilskudd helg/ferie (teknisk utstyr)"},
    {1099, E, FieldKind::Share, &V::equipmentShareOff, 100, 60, 100, "Varmetilskudd utenfor driftstiden (teknisk utstyr)"},
    {1098, E, FieldKind::Share, &V::equipmentShareOn, 100, 60, 100, "Varmetilskudd i driftstiden (teknisk utstyr)"},
    {1818, L, FieldKind::Power, &V::lightingOff, 1000, 0, 1000, "Midlere effekt utenfor driftstiden (belysning)"},
    {1817, L, FieldKind::Power, &V::lightingOn, 1000, 2.9f, 1000, "Midlere effekt i driftstiden (belysning)"},
    {1819, L, FieldKind::Power, &V::lightingHoliday, 1000, 0, 1000, "Midlere effekt helg/ferie (belysning)"},
    {1101, L, FieldKind::Share, &V::lightingShareHoliday, 100, 100, 100, "Varmetilskudd helg/ferie (belysning)"},
    {1093, L, FieldKind::Share, &V::lightingShareOff, 100, 100, 100, "Varmetilskudd utenfor driftstiden (belysning)"},
    {1092, L, FieldKind::Share, &V::lightingShareOn, 100, 100, 100, "Varmetilskudd i driftstiden (belysning)"},
    {1857, T, FieldKind::Power, &V::tapWaterOn, 1000, 3.4f, 5000, "Midlere effekt på driftsdager (oppv. av tappevann)"},
    {1858, T, FieldKind::Power, &V::tapWaterOff, 1000, 0, 5000, "Midlere effekt helg/ferie (oppv. av tappevann)"},
    {1841, T, FieldKind::Share, &V::tapWaterShareOff, 100, 0, 100, "Varmetilskudd helg/ferie (oppv. av tappevann)"},
    {1840, T, FieldKind::Share, &V::tapWaterShareOn, 100, 0, 100, "Varmetilskudd på driftsdager (oppv. av tappevann)"},
    {1844, T, FieldKind::Vapour, &V::vapourOn, 10000, 0, 500000, "Vanndamp driftsdager (oppv. av tappevann)"},
    {1118, T, FieldKind::Vapour, &V::vapourOff, 10000, 0, 500000, "Vanndamp helg/ferie (oppv. av tappevann)"},
    {2124, P, FieldKind::Power, &V::personsHoliday, 1000, 0, 1000, "Varmetilskudd helg/ferie (personer)"},
    {2123, P, FieldKind::Power, &V::personsOff, 1000, 0, 1000, "Varmetilskudd utenfor driftstiden (personer)"},
    {2122, P, FieldKind::Power, &V::personsOn, 1000, 1.5f, 1000, "Varmetilskudd i driftstiden (personer)"},
};

inline constexpr std::array<int, GainPart::kCount> kExchangeOrder{E, L, T, P};

// A heat-gain display: the power [W/m²] and the share [%] (none for persons) whose gain it shows.
struct CGainDisplay {
    int id;
    int part;
    CMonthsOf power;
    CMonthsOf share;
};

inline constexpr CGainDisplay kDisplays[] = {
    {1199, E, &V::equipmentOn, &V::equipmentShareOn},
    {1200, E, &V::equipmentOff, &V::equipmentShareOff},
    {1795, E, &V::equipmentHoliday, &V::equipmentShareHoliday},
    {1614, L, &V::lightingOn, &V::lightingShareOn},
    {1616, L, &V::lightingOff, &V::lightingShareOff},
    {1202, L, &V::lightingHoliday, &V::lightingShareHoliday},
    {2129, P, &V::personsOn, nullptr},
    {2130, P, &V::personsOff, nullptr},
    {2131, P, &V::personsHoliday, nullptr},
};

// By part: lighting, equipment, tap water, persons.
inline constexpr std::array<int, GainPart::kCount> kUseIds{1328, 1327, 1345, 1192};
inline constexpr std::array<int, GainPart::kCount> kSeparateIds{1784, 1792, 1831, 2120};
inline constexpr std::array<int, GainPart::kCount> kMonthTabIds{1791, 1793, 1845, 2118};
inline constexpr std::array<int, GainPart::kCount> kOpHoursIds{1884, 1885, 0, 2119};
inline constexpr std::array<int, GainPart::kCount> kAnnualIds{1848, 1851, 1853, 0};
inline constexpr std::array<int, GainPart::kCount> kNoteIds{2250, 2248, 2249, 2247};
inline constexpr std::array<int, GainPart::kCount> kNoteIconIds{2236, 2237, 2238, 2239};
inline constexpr std::array<CScheduleOf, GainPart::kCount> kScheduleOf{
    &V::lightingSchedule, &V::equipmentSchedule, nullptr, &V::personsSchedule};

// The part whose control of `ids` is `id`.
inline int PartOfControl(const std::array<int, GainPart::kCount>& ids, int id) {
    for (std::size_t part = 0; part < ids.size(); ++part) {
        if (ids[part] == id) {
            return static_cast<int>(part);
        }
    }
    return 0;
}

} // namespace int_gain_page
