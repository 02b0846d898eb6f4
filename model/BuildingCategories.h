// model/BuildingCategories.h: the 13 building categories with their standard values, day schedules and month
// masks.
#pragma once

#include "model/Calendar.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

// Categories 0 and 1 are the dwellings.
inline constexpr int kBuildingCategoryCount = 13;
using CCategoryValues = std::array<float, kBuildingCategoryCount>;

// One mask a month: bit d set means that day d + 1 of the month is not an operating day.
using CMonthMasks = std::array<std::uint32_t, 12>;

// An operating period of a day schedule: on from `on` up to `off` [h].
struct CNormPeriod {
    float on;
    float off;
};

// The operating days of a category, named as the operating schemes of the component database.
enum class NormScheme { AllDays, FiveDayWeek, FiveDayWeekHolidays, SixDayWeek };

struct CBuildingCategory {
    std::string_view name; // "building_type" in project XML; the name shown
    NormScheme scheme;
    // Hours a day / days a week / weeks a year, as the project page shows them.
    std::string_view gainsHours;
    std::string_view personsHours;
    std::string_view ventilationHours;
    CNormPeriod persons;
    CNormPeriod gains; // internal gains, and heating
    CNormPeriod ventilation;
};

inline constexpr std::array<CBuildingCategory, kBuildingCategoryCount> kBuildingCategories{{
    {"Småhus", NormScheme::AllDays, "16/7/52", "24/7/52", "24/7/52", {0, 24}, {7, 23}, {0, 24}},
    {"Boligblokker", NormScheme::AllDays, "16/7/52", "24/7/52", "24/7/52", {0, 24}, {7, 23}, {0, 24}},
    {"Barnehager", NormScheme::FiveDayWeek, "10/5/52", "10/5/52", "10/5/52", {7, 17}, {7, 17}, {7, 17}},
    {"Kontorbygg", NormScheme::FiveDayWeek, "12/5/52", "12/5/52", "12/5/52", {6, 18}, {6, 18}, {6, 18}},
    {"Skolebygg",
     NormScheme::FiveDayWeekHolidays,
     "10/5/44",
     "10/5/44",
     "10/5/44",
     {7, 17},
     {7, 17},
     {7, 17}},
    {"Universitets- og høgskolebygg",
     NormScheme::FiveDayWeek,
     "12/5/52",
     "12/5/52",
     "12/5/52",
     {6, 18},
     {6, 18},
     {6, 18}},
    {"Sykehus", NormScheme::AllDays, "16/7/52", "24/7/52", "16/7/52", {0, 24}, {7, 23}, {7, 23}},
    {"Sykehjem", NormScheme::AllDays, "16/7/52", "24/7/52", "16/7/52", {0, 24}, {7, 23}, {7, 23}},
    {"Hoteller", NormScheme::AllDays, "16/7/52", "24/7/52", "16/7/52", {0, 24}, {7, 23}, {7, 23}},
    {"Idrettsbygg",
     NormScheme::FiveDayWeekHolidays,
     "12/5/44",
     "12/5/44",
     "12/5/44",
     {7, 19},
     {7, 19},
     {7, 19}},
    {"Forretningsbygg", NormScheme::SixDayWeek, "12/6/52", "12/6/52", "12/6/52", {9, 21}, {9, 21}, {9, 21}},
    {"Kulturbygg", NormScheme::FiveDayWeek, "11/5/52", "11/5/52", "11/5/52", {10, 21}, {10, 21}, {10, 21}},
    {"Lett industri, verksteder",
     NormScheme::FiveDayWeek,
     "9/5/52",
     "9/5/52",
     "9/5/52",
     {7, 16},
     {7, 16},
     {7, 16}},
}};

// Standard values of NS 3031 by category.
namespace NormValue {
inline constexpr CCategoryValues kFloorAreaPerPerson{53, 53, 13, 20, 7, 13, 40, 27, 40, 8, 8, 25, 40}; // [m²]
// Lighting and equipment power [W/m²]: the first set and the passive-house set.
inline constexpr CCategoryValues kLightingPower{2.9f, 2.9f, 8, 8, 10, 8, 8, 8, 8, 8, 15, 8, 8};
inline constexpr CCategoryValues kLightingPowerPassive{1.95f, 1.95f, 5,    4,    4.5f, 4.5f, 5,
                                                       5,     3,     5.5f, 7.5f, 6,    4.5f};
inline constexpr CCategoryValues kEquipmentPower{4, 4, 2, 11, 6, 11, 8, 4, 1, 1, 1, 1, 10};
inline constexpr CCategoryValues kEquipmentPowerPassive{3, 3, 2, 6, 4, 5, 8, 4, 1, 1, 1, 1, 10};
// Hot-water power [W/m²], and the one the energy certificate reports.
inline constexpr CCategoryValues kHotWaterPower{3.4f, 3.4f, 1.6f, 0.8f,  1.9f, 0.8f, 3.4f,
                                                3.4f, 3.4f, 9.5f, 1.35f, 1.6f, 1.6f};
inline constexpr CCategoryValues kHotWaterPowerCertificate{5.1f, 5.1f, 3.8f,  1.6f, 4.5f, 1.6f, 5.1f,
                                                           5.1f, 5.1f, 18.9f, 2.7f, 3.5f, 4.3f};
// Shares of each power that become heat in the zone [%].
inline constexpr CCategoryValues kLightingGainShare{100, 100, 100, 100, 100, 100, 100,
                                                    100, 100, 100, 100, 100, 100};
inline constexpr CCategoryValues kEquipmentGainShare{60,  60,  100, 100, 100, 100, 100,
                                                     100, 100, 100, 100, 100, 100};
inline constexpr CCategoryValues kHotWaterGainShare{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Heat from persons [W/m²]: the first set and the passive-house set.
inline constexpr CCategoryValues kPersonGain{1.5f, 1.5f, 6, 4, 12, 6, 2, 3, 2, 10, 10, 3.2f, 2};
inline constexpr CCategoryValues kPersonGainPassive{1.5f, 1.5f, 6, 4, 12, 6, 2, 3, 2, 10, 10, 3.2f, 2};
// Ventilation air flows in and outside operating time [m³/h per m² floor area].
inline constexpr CCategoryValues kAirFlowOn{1.2f, 1.7f, 12, 10, 16, 13, 16, 14, 10, 12, 20, 12, 12};
inline constexpr CCategoryValues kAirFlowOff{1.2f, 1.7f, 3, 3, 3, 3, 3, 3, 3, 3, 5, 3, 3};
// Minimum air flows [m³/h per m²]: set A (the regulations; also the VAV minimum and the
// non-dwelling standard) and set B (the passive-house evaluation).
inline constexpr CCategoryValues kMinAirFlowOnA{1.2f, 1.7f, 8, 7, 10, 8, 10, 9, 7, 8, 13, 8, 8};
inline constexpr CCategoryValues kMinAirFlowOffA{1.2f, 1.7f, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr CCategoryValues kMinAirFlowOnB{1.2f, 1.2f, 6, 6, 8, 7, 9, 7, 5, 6, 11, 6, 6};
inline constexpr CCategoryValues kMinAirFlowOffB{1.2f, 1.2f, 1, 1, 1, 1, 3, 3, 1, 1, 1.5f, 0.6f, 1};
inline constexpr CCategoryValues kSpecificFanPower{2.5f, 2.5f, 2, 2, 2, 2, 2,
                                                   2,    2,    2, 2, 2, 2}; // [kW per m³/s]
// Heating set points in and outside operating time [°C].
inline constexpr CCategoryValues kHeatingSetPointOn{21, 21, 21, 21, 21, 21, 21, 21, 21, 19, 21, 21, 21};
inline constexpr CCategoryValues kHeatingSetPointOff{19, 19, 19, 19, 19, 19, 19, 19, 19, 17, 19, 19, 19};
inline constexpr float kCoolingSetPoint = 22; // every category [°C]
inline constexpr float kCoolingHours = 24;    // cooling in operation all day [h]
// Dwellings that follow the dwelling rule take these in place of the first set [W/m²].
inline constexpr float kDwellingLightingPower = 1.95f;
inline constexpr float kDwellingEquipmentPower = 3.0f;
} // namespace NormValue

// The normative calendar: a year of 365 days whose 1 January is a Friday.
namespace NormCalendar {
inline constexpr int kFirstWeekday = 5; // 0 Sunday … 6 Saturday

constexpr int DayOfYear(int day, int month) {
    return kMonthStarts[static_cast<std::size_t>(month - 1)] + day - 1;
}

// The eight holiday weeks of schools and sports buildings: 26 June to 15 August, 25 to 31 December.
constexpr bool IsHoliday(int dayOfYear) {
    return (dayOfYear >= DayOfYear(26, 6) && dayOfYear <= DayOfYear(15, 8)) || dayOfYear >= DayOfYear(25, 12);
}

constexpr CMonthMasks MakeMasks(bool saturdaysOff, bool sundaysOff, bool holidaysOff) {
    CMonthMasks masks{};
    for (int month = 0; month < 12; ++month) {
        const int start = kMonthStarts[static_cast<std::size_t>(month)];
        for (int day = 0; day < kMonthLengths[static_cast<std::size_t>(month)]; ++day) {
            const int weekday = (kFirstWeekday + start + day) % 7;
            const bool off = (saturdaysOff && weekday == 6) || (sundaysOff && weekday == 0) ||
                             (holidaysOff && IsHoliday(start + day));
            if (off) {
                masks[static_cast<std::size_t>(month)] |= std::uint32_t{1} << day;
            }
        }
    }
    return masks;
}

// The non-operating days that `mask` marks in month 0-11; bits past the month's end mean nothing.
constexpr int CountOffDaysInMonth(std::uint32_t mask, std::size_t month) {
    const std::uint32_t inMonth = (std::uint32_t{1} << kMonthLengths[month]) - 1; // months have < 32 days
    return std::popcount(mask & inMonth);
}

constexpr int CountOffDays(const CMonthMasks& masks) {
    int count = 0;
    for (std::size_t month = 0; month < 12; ++month) {
        count += CountOffDaysInMonth(masks[month], month);
    }
    return count;
}
} // namespace NormCalendar

struct CNormScheme {
    std::string_view name; // of the matching operating scheme of the component database
    CMonthMasks masks;
};

// Indexed by NormScheme.
inline constexpr std::array<CNormScheme, 4> kNormSchemes{{
    {"Drift alle dager", NormCalendar::MakeMasks(false, false, false)},
    {"5-dagers uke; ingen ferie", NormCalendar::MakeMasks(true, true, false)},
    {"5-dagers uke; 8 uker ferie", NormCalendar::MakeMasks(true, true, true)},
    {"6-dagers uke; ingen ferie", NormCalendar::MakeMasks(false, true, false)},
}};

static_assert(NormCalendar::CountOffDays(kNormSchemes[0].masks) == 0);
static_assert(NormCalendar::CountOffDays(kNormSchemes[1].masks) == 104);
static_assert(NormCalendar::CountOffDays(kNormSchemes[2].masks) == 144);
static_assert(NormCalendar::CountOffDays(kNormSchemes[3].masks) == 52);

// The category's entry; categories outside 0 to 12 are refused where they enter the program.
constexpr const CBuildingCategory& GetBuildingCategory(int category) {
    return kBuildingCategories[static_cast<std::size_t>(category)];
}

constexpr bool IsBuildingCategory(int category) {
    return category >= 0 && category < kBuildingCategoryCount;
}

// The category named exactly `name`; -1 when none is.
constexpr int FindBuildingCategory(std::string_view name) {
    for (int i = 0; i < kBuildingCategoryCount; ++i) {
        if (kBuildingCategories[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}
