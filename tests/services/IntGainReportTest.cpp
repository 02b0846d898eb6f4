// The internal gains' tables in the input report: one per present part, a row for January or for
// every month.
#include "ServicesTestSupport.h"

#include "results/MultilineTable.h"
#include "services/IntGain.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// Creates an element in an office zone, overrides a few inputs and compares the full text of each
// table, so a change in wording, decimals or line breaks fails here. Inputs left alone print the
// category's values, such as 8,0 W/m² for lighting in operating time.
TEST(IntGainReport, EachPresentPartHasATableOfJanuarysValues) {
    CServicesFixture f;
    CIntGain& gains = CIntGain::Create(&f.document, f.AddZone("Sone", 10.0f), -1);
    gains.SetName("Kontor");
    CIntGainValues v = gains.GetValues();
    // Equipment is the part left out, so the three tables are lighting, tap water and persons, in
    // that order.
    v.used = {1, 0, 1, 1};
    // 1.25 is exact in binary, so rounding to one decimal is a tie; the expected 1,2 has it going
    // to the even digit.
    v.lightingOff.fill(1.25f);
    v.lightingShareHoliday.fill(50.0f);
    v.tapWaterOff.fill(0.4f);
    v.vapourOn.fill(120.0f);
    // 7.75 to 16 is 8.25 hours, or 33 quarter hours, printed as 08:15. Changing January alone is
    // enough, since that is the month shown while the per-month flag is 0.
    v.personsSchedule[0].day = Period(7.75f, 16.0f);
    gains.SetValues(v);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    gains.AddInputReport(results);
    // Fatal, because the lines below index the three results.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]->GetRuntimeClass(), &CMultilineTable::runtimeClass);

    EXPECT_EQ(results[0]->GetTitle(), "Inndata belysning");
    EXPECT_EQ(
        TableRows(*results[0]),
        (CRows{
            {"Navn:", "Kontor (internlaster, belysning)"},
            {"Effekt/Varmetilskudd belysning",
             "I driftstiden; Effekt: 8,0 W/m²; Varmetilskudd: 100 %\nUtenfor driftstiden; Effekt: 1,2 W/m²; "
             "Varmetilskudd: 100 %\nPå helg/feriedager; Effekt: 0,0 W/m²; Varmetilskudd: 50 %\nAntall timer "
             "drift pr døgn: 12:00"}}));
    EXPECT_EQ(results[1]->GetTitle(), "Inndata oppvarming av tappevann");
    // Tap water has no schedule, so its text sets the operating day against the non-operating day
    // and gives no hours.
    EXPECT_EQ(TableRows(*results[1]),
              (CRows{{"Navn:", "Kontor (internlaster, tappevann)"},
                     {"Tappevann",
                      "Driftsdag; Midlere effekt: 0,8 W/m²; Varmetilskudd: 0 %; Vanndamp: 120,0 g/m²\n"
                      "Helg/feriedag: Midlere effekt: 0,4 W/m²; Varmetilskudd: 0 %; ; Vanndamp: 0,0 g/m²"}}));
    EXPECT_EQ(results[2]->GetTitle(), "Inndata varmetilskudd personer (internlast)");
    EXPECT_EQ(TableRows(*results[2]),
              (CRows{{"Navn:", "Kontor (internlaster, varmetilskudd personer)"},
                     {"Varmetilskudd personer", "I arbeidstiden: 4,0 W/m²\nUtenfor arbeidstiden: 0,0 W/m²\n"
                                                "Ferie/helgedager: 0,0 W/m²\nAntall arbeidstimer: 08:15"}}));
}

TEST(IntGainReport, PerMonthValuesGiveARowForEveryMonth) {
    CServicesFixture f;
    CIntGain& gains = CIntGain::Create(&f.document, f.AddZone("Sone", 10.0f), -1);
    gains.SetName("Utstyr");
    CIntGainValues v = gains.GetValues();
    v.used = {0, 1, 0, 0};
    v.perMonth[GainPart::kEquipment] = 1;
    // December alone departs from the category's values, so the last row shows whether a row reads
    // its own month: 2,5 W/m² and four quarter hours, 01:00, instead of January's figures.
    v.equipmentOn[11] = 2.5f;
    v.equipmentSchedule[11].day = Period(8, 9);
    gains.SetValues(v);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    gains.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->GetTitle(), "Inndata teknisk utstyr (internlast)");
    const CRows rows = TableRows(*results[0]);
    // One row for the name and twelve for the months.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].second, "Utstyr (internlaster, teknisk utstyr)");
    EXPECT_EQ(rows[1].first, "Utstyr Januar");
    EXPECT_EQ(rows[12].first, "Utstyr Desember");
    EXPECT_EQ(rows[12].second,
              "I driftstiden; Effekt: 2,5 W/m²; Varmetilskudd: 100 %\nUtenfor driftstiden; Effekt: "
              "0,0 W/m²; Varmetilskudd: 100 %\nPå helg/feriedager; Effekt: 0,0 W/m²; Varmetilskudd: "
              "100 %\nAntall timer drift pr døgn: 01:00");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
