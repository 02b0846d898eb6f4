// Room heating and local cooling in the reports: their input tables, their key figures with the
// operating hours they add, and their energy-certificate figures.
#include "RoomUnitTestSupport.h"

#include "model/CertificateRecord.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// The elements do not read the label: a stand-in of its size class will do.
struct CLabelStandIn {
    std::max_align_t bytes{};
    CEnergyMark& Label() { return *reinterpret_cast<CEnergyMark*>(&bytes); }
};

TEST(RoomUnitReports, HeatingInputTable) {
    CUnitZone<CHeating> h;
    h.unit.SetName("Radiator 1.etg");
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        // Values chosen for their rounding: 21.25 is a tie and is shown as 21,2, and the capacity
        // of 55.4 has no decimals in the table and becomes 55. The hours from 7 to 17.5 become
        // 10:30.
        v.setPointOn = 21.25f;
        v.setPointOff = 18.0f;
        v.schedule = Period(7.0f, 17.5f);
        v.summerStrategy = 1;
        // Months count from 0, so 4 is May and 8 is September.
        v.firstSummerMonth = 4;
        v.lastSummerMonth = 8;
        v.summerSchedule = Period(8.0f, 12.0f);
        v.unit = {55.4f, 0.45f, 1, 45.0f, 35.0f, 0.55f};
    });
    // Labels, row order and number formats are compared exactly. The summer set points of 20,0 and
    // 16,0 °C are not set above; they are the element's defaults.
    const CRows expected{
        {"Navn:", "Radiator 1.etg (oppvarming)"},
        {"Settpunkttemperatur i driftstid", "21,2 °C"},
        {"Settpunkttemperatur utenfor driftstiden", "18,0 °C"},
        {"Maks. kapasitet", "55 W/m²"},
        {"Konvektiv andel oppvarming", "0,45"},
        {"Driftstid", "10:30 timer drift pr døgn"},
        {"Annen drifsstrategi i sommermåneder", "Fra Mai til September"},
        {"Settpunkttemperatur i driftstiden (sommer)", "20,0 °C"},
        {"Settpunttemperatur uten driftstiden (sommer)", "16,0 °C"},
        {"Driftstid sommermåneder", "04:00 timer drift pr døgn"},
        {"Vannbårent oppvarmingsanlegg", "Ja"},
        {"Turtemperatur", "45,0 °C"},
        {"Returtemperatur", "35,0 °C"},
        {"Spesifikk pumpeeffekt", "0,55 kW/(l/s)"},
    };
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    h.unit.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(dynamic_cast<CTable&>(*results[0]).GetTitle(), "Inndata oppvarming");
    EXPECT_EQ(TableRows(*results[0]), expected);

    // Without the summer strategy its four rows go, and without water the three rows for
    // temperatures and pump power: 14 − 4 − 3 = 7. The water row itself stays and says no.
    h.Change<CHeatingValues>([](CHeatingValues& v) {
        v.summerStrategy = 0;
        v.unit.waterBorne = 0;
    });
    const CRows rows = TableRows(*h.unit.MakeInputTable());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.back(), (std::pair<std::string, std::string>{"Vannbårent oppvarmingsanlegg", "Nei"}));
}

TEST(RoomUnitReports, CoolingInputTable) {
    CUnitZone<CCooling> c;
    c.unit.SetName("Baffel");
    c.Change<CCoolingValues>([](CCoolingValues& v) {
        v.operativeControl = 1;
        v.setPoint = 24.5f;
        v.schedule = Period(8.0f, 16.25f);
        // The flag says that there is no cooling, while its row asks whether there is, so 1 is
        // shown as "Nei".
        v.noCoolingOnHolidays = 1;
        v.monthWindow = 1;
        // Counted from 0 here as well: 9 is October and 11 is December. The report gives both as
        // the first day of the month.
        v.startMonth = 9;
        v.stopMonth = 11;
    });
    // The capacity, convective share, water temperatures and pump power are the defaults of a new
    // cooling element. The period is one row with two lines in its cell.
    const CRows expected{
        {"Navn:", "Baffel (lokal kjøling)"},
        {"Kjølingen reguleres etter", "Operativ (følt) temperatur"},
        {"Settpunkttemperatur", "24,5 °C"},
        {"Maks, kapasitet", "40 W/m²"},
        {"Konvektiv andel kjøling", "0,50"},
        {"Driftstid", "08:15 timer drift pr døgn"},
        {"Kjøling på helge/feriedager", "Nei"},
        {"Kjøling via vannbårent anlegg", "Ja"},
        {"Turtemperatur", "13,0 °C"},
        {"Returtemperatur", "17,0 °C"},
        {"Spesifikk pumpeeffekt", "0,60 kW/(l/s)"},
        {"Kjølingen er bare aktiv i deler av året", "Startdato: 1. oktober\nStoppdato: 1. desember"},
    };
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    c.unit.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(dynamic_cast<CTable&>(*results[0]).GetTitle(), "Inndata lokal kjøling");
    EXPECT_EQ(TableRows(*results[0]), expected);
}

// 50 m², 08:00–16:00 at 21 °C and 17 °C outside: the set point figure is 50 × (21 × 8 + 17 × 16)
// / 24; with standard values the category's hours, still the element's set points.
TEST(RoomUnitReports, HeatingKeyFigures) {
    for (const int standard : {0, 1}) {
        SCOPED_TRACE(standard);
        CUnitZone<CHeating> h;
        h.Change<CHeatingValues>([](CHeatingValues& v) {
            v.setPointOn = 21.0f;
            v.setPointOff = 17.0f;
            v.schedule = Period(8.0f, 16.0f);
            v.unit.waterBorne = 1;
            v.unit.pumpPower = 0.4f;
        });
        // Zeroed first, because AddKeyFigures adds to what is there, so that a building can sum
        // over its elements.
        std::array<float, kKeyFigureCount> figures{};
        COperatingHours hours{};
        // An hour outside 08:00 to 16:00 set beforehand, as if by another element. It must still
        // be on afterwards, because the element adds its hours and does not overwrite those of
        // others.
        hours[OperatingHours::kHeating][0] = 1;
        h.unit.AddKeyFigures(figures, hours, standard);
        const CDaySchedule schedule =
            standard != 0 ? h.f.project.GetNormHeatingValues().schedule : Period(8.0f, 16.0f);
        const float h24 = GetScheduleHours(schedule);
        CDaySchedule expectedHours = schedule;
        expectedHours[0] = 1;
        EXPECT_EQ(hours[OperatingHours::kHeating], expectedHours);
        EXPECT_EQ(hours[OperatingHours::kCooling], CDaySchedule{});
        // 50 m² × 50 W/m² = 2500 W.
        EXPECT_FLOAT_EQ(figures[20], 2500.0f);
        // With the element's own 8 hours this is 50 × (168 + 272) / 24, about 916.7.
        EXPECT_FLOAT_EQ(figures[21], 50.0f * (21.0f * h24 + (24.0f - h24) * 17.0f) / 24.0f);
        // The pump power weighted by area, 50 × 0.4 = 20. The figure below it is the area it was
        // weighted with.
        EXPECT_FLOAT_EQ(figures[25], 20.0f);
        EXPECT_FLOAT_EQ(figures[48], 50.0f);
        EXPECT_FLOAT_EQ(figures[KeyFigures::kRoomHeatingArea], 50.0f) << "the set point's weight";
    }
    // Heating is not water-borne by default, so it adds neither a pump figure nor the area that
    // goes with it.
    CUnitZone<CHeating> point;
    std::array<float, kKeyFigureCount> figures{};
    point.unit.AddKeyFigures(figures, {}, 0);
    EXPECT_EQ(figures[25], 0.0f);
    EXPECT_EQ(figures[48], 0.0f);
    EXPECT_FLOAT_EQ(figures[KeyFigures::kRoomHeatingArea], 50.0f) << "whether or not water-borne";
}

// The pump figures count whether or not the cooling is water-borne; standard values count cooling
// all day.
TEST(RoomUnitReports, CoolingKeyFigures) {
    for (const int standard : {0, 1}) {
        SCOPED_TRACE(standard);
        CUnitZone<CCooling> c;
        c.Change<CCoolingValues>([](CCoolingValues& v) {
            v.schedule = Period(8.0f, 16.0f);
            // Turned off on purpose, since the default is on; figures 26 and 49 must come out all
            // the same.
            v.unit.waterBorne = 0;
        });
        std::array<float, kKeyFigureCount> figures{};
        COperatingHours hours{};
        c.unit.AddKeyFigures(figures, hours, standard);
        CDaySchedule allDay;
        allDay.fill(1);
        // Unlike heating, which takes the category's hours for standard values, cooling then
        // counts the whole day.
        EXPECT_EQ(hours[OperatingHours::kCooling], standard != 0 ? allDay : Period(8.0f, 16.0f));
        // The set point is weighted by area alone and takes no account of the hours. The next ones
        // are 50 × 40 = 2000 W of capacity and 50 × 0.6 = 30 of pump power.
        EXPECT_FLOAT_EQ(figures[23], 50.0f * 22.0f);
        EXPECT_FLOAT_EQ(figures[24], 2000.0f);
        EXPECT_FLOAT_EQ(figures[26], 30.0f);
        EXPECT_FLOAT_EQ(figures[46], 50.0f);
        EXPECT_FLOAT_EQ(figures[49], 50.0f);
    }
}

// The heating's kind is added to the text once; a record too short is left alone.
TEST(RoomUnitReports, CertificateFigures) {
    CLabelStandIn label;
    std::vector<float> numbers(91, 0.0f);
    std::vector<std::string> texts(80);
    CUnitZone<CHeating> water;
    water.Change<CHeatingValues>([](CHeatingValues& v) {
        v.schedule = Period(6.0f, 18.0f);
        v.unit.waterBorne = 1;
    });
    CUnitZone<CHeating> point;
    CUnitZone<CCooling> cooling;
    water.unit.AddCertificateFigures(label.Label(), numbers, texts);
    // The same element once more: its numbers must count twice, while its text must not be
    // repeated.
    water.unit.AddCertificateFigures(label.Label(), numbers, texts);
    point.unit.AddCertificateFigures(label.Label(), numbers, texts);
    cooling.unit.AddCertificateFigures(label.Label(), numbers, texts);
    // Built up by hand, with zero wherever no element may write, because the whole record is
    // compared.
    std::vector<float> expected(91, 0.0f);
    // Three heating calls of 50 m² × 50 W/m²: the water-borne element twice and the other one
    // once.
    expected[26] = 3.0f * 2500.0f;
    // Hours weighted by area: 2 × 50 × 12 = 1200 from the water-borne element, plus the other
    // one's area times its default hours.
    expected[33] = 2.0f * 50.0f * 12.0f + 50.0f * GetScheduleHours(point.unit.GetValues().schedule);
    // Pump power and its area come from the two water-borne calls alone: 2 × 50 × 0.5 = 50, with a
    // weight of 100. The third heating element adds nothing to either.
    expected[80] = 2.0f * 50.0f * 0.5f;
    expected[84] = 2.0f * 50.0f;
    expected[30] = 2000.0f;
    expected[81] = 50.0f * 0.6f;
    expected[85] = 50.0f;
    EXPECT_EQ(numbers, expected);
    // The kinds stand in the order in which they were first met. Cooling adds no text here.
    EXPECT_EQ(texts[CertificateField::kHeatingSystem], "Vannbåren oppvarming;Punktoppvarming; ");

    // 20 numbers do not reach the heating entries, which start at 26, and there is no text at all,
    // so nothing may be written.
    std::vector<float> few(20, 0.0f);
    std::vector<std::string> noTexts;
    water.unit.AddCertificateFigures(label.Label(), few, noTexts);
    EXPECT_EQ(few, std::vector<float>(20, 0.0f));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
