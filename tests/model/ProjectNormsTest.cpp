// The standard values of the building categories: operating days and month masks, persons per
// floor area, schedules and set points, the key-figure rows and the certificate figures.
#include "model/Project.h"

#include <gtest/gtest.h>

#include <bit>

namespace TERVAK_TEST_UNIT {

namespace {

std::unique_ptr<CProject> ProjectOf(int category) {
    auto project = std::make_unique<CProject>(nullptr);
    // A refused category leaves the project at 0, so without this check a wrong number in a test
    // would quietly examine category 0.
    EXPECT_TRUE(project->SetBuildingType(category));
    return project;
}

TEST(ProjectNorms, OperatingDaysOfTheCategories) {
    // A year of 365 days that starts on a Friday has 52 weeks and one more Friday: 52 · 5 + 1 =
    // 261 days in a five-day week and 52 · 6 + 1 = 313 in a six-day week. The school holidays take
    // 35 weekdays in summer and 5 in December, which leaves 221.
    const std::pair<int, int> cases[] = {{0, 365}, {3, 261}, {4, 221}, {10, 313}, {9, 221}, {12, 261}};
    for (const auto& [category, days] : cases) {
        SCOPED_TRACE(category);
        EXPECT_EQ(ProjectOf(category)->CountNormOperatingDays(), days);
    }
    EXPECT_EQ(ProjectOf(4)->GetNormOperatingSchemeName(), "5-dagers uke; 8 uker ferie");
    EXPECT_EQ(ProjectOf(10)->GetNormOperatingSchemeName(), "6-dagers uke; ingen ferie");
    EXPECT_EQ(ProjectOf(7)->GetNormOperatingSchemeName(), "Drift alle dager");
}

// The normative year starts on a Friday; the holidays run from 26 June to 15 August and from 25
// to 31 December.
TEST(ProjectNorms, MonthMasksFollowAYearThatStartsOnAFriday) {
    // Day 1 of a month is bit 0, and a set bit marks a day without operation.
    const auto bit = [](int day) { return std::uint32_t{1} << (day - 1); };
    const CMonthMasks fiveDays = ProjectOf(3)->GetNormMonthMasks();
    // With 1 January on a Friday, the first weekend is the 2nd and 3rd. The six-day week below
    // keeps its Saturdays, so only the Sundays from the 3rd on are set.
    EXPECT_EQ(fiveDays[0],
              bit(2) | bit(3) | bit(9) | bit(10) | bit(16) | bit(17) | bit(23) | bit(24) | bit(30) | bit(31));
    const CMonthMasks sixDays = ProjectOf(10)->GetNormMonthMasks();
    EXPECT_EQ(sixDays[0], bit(3) | bit(10) | bit(17) | bit(24) | bit(31));
    const CMonthMasks school = ProjectOf(4)->GetNormMonthMasks();
    EXPECT_EQ(school[5] & bit(25), 0u);      // Friday 25 June
    EXPECT_NE(school[5] & bit(26), 0u);      // 26 June, the first holiday
    // 26 June is a Saturday and 15 August a Sunday, so their bits would be set by the weekend
    // alone. A July with all 31 bits set is what proves the summer holiday.
    EXPECT_EQ(std::popcount(school[6]), 31); // all of July
    EXPECT_NE(school[7] & bit(15), 0u);      // Sunday 15 August
    EXPECT_EQ(school[7] & bit(16), 0u);      // Monday 16 August
    EXPECT_EQ(school[11] & bit(24), 0u);     // Friday 24 December
    // The shift brings day 25 down to bit 0. The seven days to the 31st then make 0x7F, and the
    // unused bit 31 must be clear.
    EXPECT_EQ(school[11] >> 24, 0x7Fu);      // 25 to 31 December
    for (const std::uint32_t mask : ProjectOf(0)->GetNormMonthMasks()) {
        EXPECT_EQ(mask, 0u);
    }
}

TEST(ProjectNorms, PersonCountIsCutToTwoDecimals) {
    EXPECT_FLOAT_EQ(ProjectOf(3)->GetNormPersonCount(100), 5.00f);
    EXPECT_FLOAT_EQ(ProjectOf(0)->GetNormPersonCount(100), 1.88f);
    // Cutting and rounding part ways when the third decimal is 5 or more: 14.287 is cut to 14.28
    // but would round to 14.29.
    EXPECT_FLOAT_EQ(ProjectOf(4)->GetNormPersonCount(100), 14.28f);
    EXPECT_FLOAT_EQ(ProjectOf(3)->GetNormPersonCount(0), 0.0f);
}

TEST(ProjectNorms, HeatingSetPointsAndSchedules) {
    const CNormHeatingValues dwelling = ProjectOf(0)->GetNormHeatingValues();
    EXPECT_EQ(dwelling.setPointOn, 21);
    EXPECT_EQ(dwelling.setPointOff, 19);
    // The schedule has four entries an hour, so the index is the hour times four: 28 is 07:00 and
    // 92 is 23:00. Entries 28 to 91 are on, 64 quarters or 16 hours.
    EXPECT_EQ(dwelling.schedule[27], 0); // 06:45
    EXPECT_EQ(dwelling.schedule[28], 1); // 07:00
    EXPECT_EQ(dwelling.schedule[91], 1); // 22:45
    EXPECT_EQ(dwelling.schedule[92], 0); // 23:00
    const CNormHeatingValues sports = ProjectOf(9)->GetNormHeatingValues();
    EXPECT_EQ(sports.setPointOn, 19);
    EXPECT_EQ(sports.setPointOff, 17);
    EXPECT_EQ(GetScheduleHours(sports.schedule), 12);
    EXPECT_EQ(ProjectOf(9)->GetNormHeatingSetPoint(), 19);
    EXPECT_EQ(ProjectOf(2)->GetNormHeatingSetPoint(), 21);
    EXPECT_EQ(GetScheduleHours(ProjectOf(6)->GetNormVentilationSchedule()), 16);
    EXPECT_EQ(GetScheduleHours(ProjectOf(1)->GetNormFanSchedule()), 24);
    EXPECT_EQ(GetScheduleHours(ProjectOf(11)->GetNormPersonGains().schedule), 11);
}

TEST(ProjectNorms, InternalGainsWithAndWithoutTheDwellingRule) {
    const CNormInternalGains dwelling = ProjectOf(1)->GetNormInternalGains(1);
    EXPECT_FLOAT_EQ(dwelling.lightingPower, 1.95f);
    EXPECT_FLOAT_EQ(dwelling.equipmentPower, 3.0f);
    EXPECT_EQ(GetScheduleHours(dwelling.gainsSchedule), 16);
    EXPECT_EQ(GetScheduleHours(dwelling.personsSchedule), 24);
    // The flag matters for a dwelling: without it the lighting rises from 1.95 to 2.9 and the
    // equipment from 3 to 4. The office below is asked with the flag set and still has the 8 that
    // FillNormValues yields for it without the flag.
    const CNormInternalGains plain = ProjectOf(1)->GetNormInternalGains(0);
    EXPECT_FLOAT_EQ(plain.lightingPower, 2.9f);
    EXPECT_FLOAT_EQ(plain.equipmentPower, 4.0f);
    EXPECT_FLOAT_EQ(plain.equipmentShare, 60.0f);
    const CNormInternalGains office = ProjectOf(3)->GetNormInternalGains(1);
    EXPECT_FLOAT_EQ(office.lightingPower, 8.0f);
    EXPECT_FLOAT_EQ(office.hotWaterPower, 0.8f);
    // The alternative set lowers the office's lighting from 8 to 4 but leaves the hot water at
    // 0.8.
    const CNormInternalGains passive = ProjectOf(3)->GetNormInternalGainsAlt();
    EXPECT_FLOAT_EQ(passive.lightingPower, 4.0f);
    EXPECT_FLOAT_EQ(passive.equipmentPower, 6.0f);
    EXPECT_FLOAT_EQ(passive.hotWaterPower, 0.8f);
    EXPECT_FLOAT_EQ(ProjectOf(11)->GetNormPersonGains().personGain, 3.2f);
}

TEST(ProjectNorms, VentilationValues) {
    const CNormCavValues cav = ProjectOf(10)->GetNormCavValues();
    EXPECT_EQ(cav.supplyOn, 20);
    EXPECT_EQ(cav.extractOn, 20);
    EXPECT_EQ(cav.supplyOff, 5);
    EXPECT_EQ(cav.supplyHoliday, 5);
    EXPECT_EQ(cav.extractOff, 5);
    EXPECT_EQ(cav.extractHoliday, 5);
    EXPECT_EQ(cav.sfp, 2);
    EXPECT_EQ(GetScheduleHours(cav.schedule), 12);
    // The variable flow tops out at the constant system's 20 and shares its 5 outside operating
    // time. Its lower end, 13, is also the operating-time minimum that GetNormAirFlows returns for
    // category 10.
    const CNormVavValues vav = ProjectOf(10)->GetNormVavValues();
    EXPECT_EQ(vav.maxAirFlow, 20);
    EXPECT_EQ(vav.minAirFlow, 13);
    EXPECT_EQ(vav.airFlowOutside, 5);
    EXPECT_FLOAT_EQ(ProjectOf(1)->GetNormCavValues().sfp, 2.5f);
    EXPECT_FLOAT_EQ(ProjectOf(1)->GetNormCavValues().supplyOff, 1.7f);
}

TEST(ProjectNorms, FillNormValuesSetsTheNormativeRowsOnly) {
    struct Case {
        int category;
        int dwelling;
        int passive;
        std::vector<std::pair<std::size_t, float>> rows;
    };
    // Some rows follow from others. Row 21 is the set point averaged over the day: category 9 has
    // 12 hours at 19 and 12 at 17, which makes 18. Row 38 is the share of row 37 that becomes
    // heat, for category 0 60 percent: 4 gives 2.4 and, with the dwelling rule, 3 gives 1.8. The
    // shorter cases compare just the rows they list.
    const Case cases[] = {
        {3,
         0,
         0,
         {{35, 8},
          {36, 8},
          {37, 11},
          {38, 11},
          {39, 0.8f},
          {40, 0},
          {41, 4},
          {34, 12},
          {32, 12},
          {33, 12},
          {31, 12},
          {29, 12},
          {30, 24},
          {21, 20},
          {23, 22}}},
        {0,
         1,
         0,
         {{35, 1.95f},
          {36, 1.95f},
          {37, 3},
          {38, 1.8f},
          {39, 3.4f},
          {40, 0},
          {41, 1.5f},
          {34, 24},
          {32, 16},
          {33, 16},
          {31, 24},
          {29, 16},
          {30, 24},
          {21, (16 * 21 + 8 * 19) / 24.0f},
          {23, 22}}},
        {0, 0, 0, {{35, 2.9f}, {37, 4}, {38, 2.4f}}},
        {9, 0, 1, {{35, 5.5f}, {37, 1}, {38, 1}, {39, 9.5f}, {41, 10}, {29, 12}, {21, 18}}},
        {6, 1, 1, {{35, 5}, {37, 8}, {34, 24}, {32, 16}, {31, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "category " << c.category << " dwelling " << c.dwelling << " passive " << c.passive);
        std::array<float, kKeyFigureCount> figures;
        // −1 marks a row as untouched, so the second loop can tell a row that was left alone from
        // one that was set to 0, as row 40 is.
        figures.fill(-1);
        ProjectOf(c.category)->FillNormValues(figures, c.dwelling, c.passive);
        for (const auto& [row, value] : c.rows) {
            SCOPED_TRACE(row);
            EXPECT_FLOAT_EQ(figures[row], value);
        }
        for (std::size_t row = 0; row < figures.size(); ++row) {
            // The rows FillNormValues may write. A new normative row has to be added here as well,
            // or the check below fails for it.
            const bool normative = row == 21 || row == 23 || (row >= 29 && row <= 41);
            if (!normative) {
                EXPECT_EQ(figures[row], -1) << row;
            }
        }
    }
}

TEST(ProjectNorms, CertificateFiguresOfTheCategory) {
    std::array<float, kCertificateNumberCount> numbers{};
    std::array<std::string, kCertificateTextCount> texts{};
    ProjectOf(0)->FillCertificateFigures(numbers, texts);
    // The category's name is put in capitals, letters such as å and ø included, so an upper-casing
    // limited to ASCII would fail here and for category 5 below.
    EXPECT_EQ(texts[0], "SMÅHUS");
    EXPECT_EQ(texts[32], "24");
    EXPECT_EQ(texts[33], "16");
    EXPECT_EQ(texts[35], "16");
    EXPECT_EQ(texts[36], "16");
    EXPECT_EQ(texts[37], "16");
    EXPECT_EQ(texts[38], "24");
    // Position 1 is the category counted from 1. Position 43 is not the 3.4 of FillNormValues' row
    // 39 but 3.4 · 24 / 16 = 5.1.
    const std::pair<std::size_t, float> expected[] = {{1, 1},      {27, 21},    {29, 22},  {34, 24},
                                                      {39, 1.95f}, {40, 1.95f}, {41, 3},   {42, 1.8f},
                                                      {43, 5.1f},  {44, 0},     {45, 1.5f}};
    for (const auto& [position, value] : expected) {
        SCOPED_TRACE(position);
        EXPECT_FLOAT_EQ(numbers[position], value);
    }
    // The arrays still hold the figures of the previous category, so these calls also show that
    // old values are overwritten: position 27 goes from 21 to 19 and text 38 from "24" to "12".
    ProjectOf(5)->FillCertificateFigures(numbers, texts);
    EXPECT_EQ(texts[0], "UNIVERSITETS- OG HØGSKOLEBYGG");
    EXPECT_EQ(numbers[1], 6);
    EXPECT_FLOAT_EQ(numbers[43], 1.6f);
    ProjectOf(9)->FillCertificateFigures(numbers, texts);
    EXPECT_EQ(numbers[27], 19);
    EXPECT_EQ(texts[38], "12");
}

TEST(ProjectNorms, CategoriesOutsideTheTableAreRefused) {
    CProject project(nullptr);
    EXPECT_FALSE(project.SetBuildingType(13));
    EXPECT_FALSE(project.SetBuildingType(-1));
    // A refused number leaves the category as it was.
    EXPECT_EQ(project.GetBuildingType(), 0);
    EXPECT_TRUE(project.SetBuildingType(12));
    EXPECT_EQ(project.IsDwelling(), 0);
    EXPECT_EQ(FindBuildingCategory("Lett industri, verksteder"), 12);
    // A name that is not found, here one with a small first letter, gives −1, which
    // SetBuildingType refuses in turn.
    EXPECT_EQ(FindBuildingCategory("kontorbygg"), -1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
