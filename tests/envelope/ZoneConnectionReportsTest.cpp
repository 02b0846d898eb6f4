// The zone connection in the reports: its input table by type, and the heat capacity it adds to the
// key figures and the certificate.
#include "ZoneConnectionFixture.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "results/GraphicsItem.h"

#include <gtest/gtest.h>

#include <array>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Exactly one graphics item is expected. That check does not stop the test, so an empty result
// gives empty rows instead of an index past the end, and the caller's own comparison then fails.
Rows InputRows(CZoneConnection& connection) {
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    connection.AddInputReport(results);
    EXPECT_EQ(results.size(), 1u);
    return results.empty() ? Rows{} : RowsOf(*results[0]);
}

TEST(ZoneConnectionReports, AnOpaqueConnectionShowsItsLayerAndConstruction) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("Dør");
    SetOwnHeatCapacity(a, 30.0f);
    SetOwnUValue(a, 0.5f);
    // The transfer is read, changed and set back whole, so the fields not named here keep their
    // values. With overflow at 1 the report ends with the three transfer rows, and direction 1
    // reads as air out of this zone.
    CZoneConnection::CTransfer transfer = a.GetTransfer();
    transfer.overflow = 1;
    transfer.direction = 1;
    a.SetTransfer(transfer);
    const Rows rows = InputRows(a);
    const Rows expected{
        {"Navn:", "Dør (sonekobling)"},
        {"Koblet sone", "B"},
        {"Totalt areal", "10,0 m²"},
        {"Konstruksjonstype", "Vegg"},
        {"Innv. akkumulerende sjikt", "Egendefinert\nVarmekapasitet 30,0 Wh/m²K"},
        {"Konstruksjon", "Egendefinert\nUverdi: 0,50 W/m²K"},
        {"Infiltrasjon mellom soner", "25,0 m³/h"},
        {"Luftskifte gjennom store åpninger",
         "Åpningsareal: 2,0 m²\nÅpningshøyde: 2,0 m\nDriftstimer: 12:00\nProsent åpen i driftstiden: 25 %"},
        {"Ubalansert luftskifte mellom soner", "Luft ut av sonen"},
        {"Luftmengde", "I driftstiden: 100 m³/h\nUtenfor driftstiden: 0 m³/h\nHelg/feriedager: 0 m³/h"},
        {"Antall timer drift pr døgn", "12:00"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(ZoneConnectionReports, AWindowShowsItsWindowTypeAndNoLayer) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("Glass");
    a.SetType(CZoneConnection::kWindow);
    a.SetDatabaseItem(f.Item(11, "Trelags rute"));
    const Rows rows = InputRows(a);
    // Seven rows are the wall's eleven without the three transfer rows, and with one window row
    // for the layer and construction rows. A wrong count stops the test before rows 3 and 4 are
    // indexed.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"Konstruksjonstype", "Vindu"}));
    EXPECT_EQ(rows[4],
              (std::pair<std::string, std::string>{"Vindustype", "Trelags rute\nUverdi: 0,80 W/m²K"}));
    // An own U-value replaces both the name and the value of the database item chosen above.
    SetOwnUValue(a, 1.5f);
    EXPECT_EQ(InputRows(a)[4].second, "Egendefinert\nUverdi: 1,50 W/m²K");
}

TEST(ZoneConnectionReports, OnlyOpaqueConnectionsAddTheirHeatCapacity) {
    for (const int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        CConnectionFixture f;
        CZoneConnection& a = f.Insert("K");
        a.SetType(type);
        SetOwnHeatCapacity(a, 30.0f);
        // Both arrays start at zero, so what is read afterwards is this connection's contribution
        // alone.
        std::array<float, kKeyFigureCount> keyFigures{};
        a.AddKeyFigures(keyFigures, {}, 0);
        std::array<float, 91> numbers{};
        a.AddCertificateFigures(f.Label(), numbers, {});
        // 30 Wh/m²K over 10 m² gives 300 Wh/K. The window has the same own heat capacity set and
        // still adds nothing.
        const float expected = type == CZoneConnection::kWindow ? 0.0f : 300.0f;
        EXPECT_EQ(keyFigures[KeyFigures::kHeatCapacity], expected);
        EXPECT_EQ(numbers[CertificateField::kHeatCapacity], expected);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
