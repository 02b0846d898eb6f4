// The roof in the reports: its input table before its skylights', its key figures, certificate
// figures and heat-loss sums with those of its skylights.
#include "EnvelopeFixture.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A roof "Loft" of 20 m² at 27.5° with the compact roof construction, solar-exposed, and a
// skylight of 1 × 2 m.
CRoof& ReportedRoof(CEnvelopeFixture& f) {
    CRoof& roof = f.AddRoof("Loft");
    roof.SetArea(20.0f);
    roof.SetInclination(27.5f);
    // The absorption of 0.7 set here is the one the input table prints in its last row.
    roof.SetSolarExposure(1, 0.7f);
    roof.SetDatabaseItem(f.Item(7, "Kompakt tak"));
    // One skylight of 1 × 2 = 2 m² leaves a net area of 20 − 2 = 18 m², which the figures count,
    // while the input table shows the full 20.
    f.AddWindow(roof, "Takvindu", 1, 1.0f, 2.0f);
    return roof;
}

TEST(RoofReports, TheInputTableShowsTheAnglesWithDecimalCommasThenTheSkylights) {
    CEnvelopeFixture f;
    CRoof& roof = ReportedRoof(f);
    // A typed capacity makes the layer row read "Egendefinert" with the value beneath it, in place
    // of an item's name.
    SetOwnHeatCapacity(roof, 42.5f);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    roof.AddInputReport(results);
    // Checked before the results are indexed. The roof's own table must come first and the
    // skylight's second.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->GetTitle(), "Inndata yttertak");
    EXPECT_NE(dynamic_cast<const CMultilineTable*>(results[0].get()), nullptr);
    // The decimals differ by row: the area has one even when whole, the absorption two, and the
    // angles only those they need, as 180° and 27,5°. A line break inside a cell puts the value
    // under the name.
    EXPECT_EQ(RowsOf(*results[0]),
              (Rows{{"Navn:", "Loft (yttertak)"},
                    {"Totalt areal", "20,0 m²"},
                    {"Retning (0=Nord, 180=Sør)", "180°"},
                    {"Takvinkel", "27,5°"},
                    {"Innv. akkumulerende sjikt", "Egendefinert\nVarmekapasitet 42,5 Wh/m²K"},
                    {"Konstruksjon", "Kompakt tak\nUverdi: 0,13 W/m²K"},
                    {"Utvendig absorpsjonskoeffisient", "0,70"}}));
    EXPECT_EQ(results[1]->GetTitle(), "Inndata vinduselement");
}

TEST(RoofReports, FiguresCountTheRoofsNetAreaWithTheValuesInForceAfterTheSkylights) {
    CEnvelopeFixture f;
    CRoof& roof = ReportedRoof(f);
    const float net = 18.0f;
    std::array<float, 4> skylightUA{};
    // The skylight's share is taken from the skylight alone, so the expected sum below needs no
    // U-value for the window.
    roof.GetChildren().front()->AddUA(skylightUA);

    // The roof adds to what the list already holds, so it has to start at zero and have its full
    // length.
    std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
    roof.AddKeyFigures(keyFigures, {}, 0);
    EXPECT_EQ(keyFigures[KeyFigures::kRoofArea], net);
    EXPECT_FLOAT_EQ(keyFigures[KeyFigures::kRoofU], kCompactRoofU * net);
    EXPECT_FLOAT_EQ(keyFigures[KeyFigures::kHeatCapacity], kStandardCapacity * net);
    EXPECT_FLOAT_EQ(keyFigures[KeyFigures::kWindowDoorArea], 2.0f);
    // The roof's area must not slip into the wall figures; the certificate is checked for the same
    // below.
    EXPECT_EQ(keyFigures[KeyFigures::kWallArea], 0.0f);

    std::vector<float> numbers(91, 0.0f);
    std::vector<std::string> texts(91);
    roof.AddCertificateFigures(f.Label(), numbers, texts);
    EXPECT_EQ(numbers[CertificateField::kRoofArea], net);
    EXPECT_FLOAT_EQ(numbers[CertificateField::kRoofUA], kCompactRoofU * net);
    EXPECT_FLOAT_EQ(numbers[CertificateField::kHeatCapacity], kStandardCapacity * net);
    EXPECT_FLOAT_EQ(numbers[CertificateField::kWindowDoorArea], 2.0f);
    EXPECT_EQ(numbers[CertificateField::kWallArea], 0.0f);

    std::array<float, 4> ua{};
    roof.AddUA(ua);
    // The second entry takes the roof and the fourth its skylight. With the U-value as the table
    // rounds it, the roof's part is 0.13 × 18 = 2.34 W/K.
    EXPECT_EQ(ua, (std::array<float, 4>{0.0f, kCompactRoofU * net, 0.0f, skylightUA[3]}));
    // Without this, a skylight that added nothing would let the comparison above pass.
    EXPECT_GT(skylightUA[3], 0.0f);
    // The heat-loss coefficient of its own takes the U-value in force, not the typed one.
    EXPECT_FLOAT_EQ(roof.GetUA(), kCompactRoofU * net);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
