// The wall in the reports: its input table before its doors', its key figures, certificate
// figures and heat-loss sums with those of its doors.
#include "EnvelopeFixture.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "reference/AccLayer.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A south wall "1.etg" of 20 m² with the heavy construction and a door of 2 m² with the
// standard door type.
CWall& ReportedWall(CEnvelopeFixture& f) {
    // The door takes 2 of the 20 m², which leaves the net 18 m² that the figures are checked with.
    // The input table shows the full 20 m².
    CWall& wall = f.AddWall("1.etg");
    wall.SetArea(20.0f);
    wall.SetDirection(180.0f);
    wall.SetDatabaseItem(f.Item(4, "Tung vegg"));
    f.AddDoor(wall, "Dør", 2.0f);
    return wall;
}

TEST(WallReports, TheInputTableShowsNumbersAndNamesWithDecimalCommasThenTheDoors) {
    CEnvelopeFixture f;
    CWall& wall = ReportedWall(f);
    // The layer is renamed with a decimal point, which the report has to turn into a comma even
    // inside a name. The cast relies on list 1 holding layers.
    static_cast<CAccLayer*>(f.database->GetList(1).front().get())->SetName("Lag 2.5 cm");
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    wall.AddInputReport(results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->GetTitle(), "Inndata fasade/yttervegg");
    EXPECT_NE(dynamic_cast<const CMultilineTable*>(results[0].get()), nullptr);
    // There is no absorption row, since the wall is not solar-exposed yet. The sixth row appears
    // further down, once it is.
    EXPECT_EQ(RowsOf(*results[0]),
              (Rows{{"Navn:", "1.etg (fasade)"},
                    {"Totalt areal", "20,0 m²"},
                    {"Retning (0=Nord, 180=Sør)", "180°"},
                    {"Innv. akkumulerende sjikt", "Lag 2,5 cm\nVarmekapasitet 18,0 Wh/m²K"},
                    {"Konstruksjon", "Tung vegg\nUverdi: 0,30 W/m²K"}}));
    EXPECT_EQ(results[1]->GetTitle(), "Inndata ytterdør");

    wall.SetSolarExposure(1, 0.65f);
    SetOwnHeatCapacity(wall, 42.5f);
    // The report adds to the list it is given, so the tables of the first call have to be removed
    // before results[0] can be the new one.
    results.clear();
    wall.AddInputReport(results);
    const Rows rows = RowsOf(*results[0]);
    ASSERT_EQ(rows.size(), 6u);
    // With a capacity of its own the wall no longer shows the layer's name, only that the value is
    // user-defined.
    EXPECT_EQ(rows[3].second, "Egendefinert\nVarmekapasitet 42,5 Wh/m²K");
    EXPECT_EQ(rows[5], (std::pair<std::string, std::string>{"Utvendig absorpsjonskoeffisient", "0,65"}));
}

TEST(WallReports, FiguresCountTheWallsNetAreaWithTheValuesInForceAndTheDoorsAfterIt) {
    CEnvelopeFixture f;
    CWall& wall = ReportedWall(f);
    const float net = 18.0f;
    const float doorUA = 2.0f * kStandardDoorU;

    std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
    // One call on the wall also brings in its door, so the door is never asked separately here.
    wall.AddKeyFigures(keyFigures, {}, 0);
    std::vector<float> expected(kKeyFigureCount, 0.0f);
    expected[KeyFigures::kWallArea] = net;
    // U-values go in multiplied by their area, which lets several elements be added up in the same
    // slot.
    expected[KeyFigures::kWallU] = kHeavyWallU * net;
    expected[KeyFigures::kHeatCapacity] = kStandardCapacity * net;
    expected[KeyFigures::kWindowDoorArea] = 2.0f;
    expected[KeyFigures::kWindowDoorU] = doorUA;
    // The door's area is counted a second time here, besides its place among the windows and
    // doors.
    expected[KeyFigures::kAreaWithoutWindowFactors] = 2.0f;
    // The whole list is compared, so a figure landing in a wrong slot fails as well.
    EXPECT_EQ(keyFigures, expected);

    std::vector<float> numbers(91, 0.0f);
    std::vector<std::string> texts(91);
    // The certificate uses its own slots but is filled on the same principle: net area, U times
    // area, and the door in the same call.
    wall.AddCertificateFigures(f.Label(), numbers, texts);
    std::vector<float> expectedNumbers(91, 0.0f);
    expectedNumbers[CertificateField::kWallArea] = net;
    expectedNumbers[CertificateField::kWallUA] = kHeavyWallU * net;
    expectedNumbers[CertificateField::kHeatCapacity] = kStandardCapacity * net;
    expectedNumbers[CertificateField::kWindowDoorArea] = 2.0f;
    expectedNumbers[CertificateField::kWindowDoorUA] = doorUA;
    expectedNumbers[CertificateField::kAreaWithoutWindowFactors] = 2.0f;
    EXPECT_EQ(numbers, expectedNumbers);

    std::array<float, 4> ua{};
    wall.AddUA(ua);
    // The wall's share stands in the first place and the door's in the last; the two between stay
    // untouched.
    EXPECT_EQ(ua, (std::array<float, 4>{kHeavyWallU * net, 0.0f, 0.0f, doorUA}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
