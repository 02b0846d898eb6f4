// Floors and cellars in the reports: their input tables by kind, and the floor's key figures and
// certificate figures with the transmission figure of its kind.
#include "GroundElements.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Returns columns 0 and 1 of the element's single report table from row 1 on, so index 0 of the
// result is table row 1. EXPECT does not stop the function, which is why an empty report returns
// before results[0] is reached.
Rows ReportRows(CInputPage& element, const std::string& title) {
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    element.AddInputReport(results);
    EXPECT_EQ(results.size(), 1u);
    if (results.empty()) {
        return {};
    }
    EXPECT_EQ(results[0]->GetTitle(), title);
    // The cast to a reference throws std::bad_cast if the report is another kind of item, which
    // also fails the test.
    const auto& table = dynamic_cast<const CMultilineTable&>(*results[0]);
    Rows rows;
    for (std::int32_t row = 1; row < table.GetRows(); ++row) {
        rows.emplace_back(table.GetCell(row, 0), table.GetCell(row, 1));
    }
    return rows;
}

// Writes the floor's current inputs back with the kind alone changed, so earlier edits, such as a
// removed edge insulation, are kept.
void SetFloorType(CFloor& floor, int floorType) {
    CFloor::CInputs in = floor.GetInputs();
    in.floorType = floorType;
    floor.SetInputs(in);
}

TEST(GroundReports, TheFloorsTableShowsWhatItsKindUses) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Plate");
    floor.SetArea(80.0f);
    floor.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    // The zone is chosen while the floor still lies on the ground, where the table does not show
    // it. It appears only after the later switch, so the choice has to survive the change of kind.
    floor.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    const std::string title = "Inndata gulv mot friluft/kryprom/grunn";
    // The tables of all three kinds end with these two rows, so they are appended to each expected
    // list.
    const Rows construction{
        {"Innv. akk. sjikt gulv", "Standard akkumulerende sjikt\nVarmekapasitet 18,0 Wh/m²K"},
        {"Gulvkonstruksjon", "Standard konstruksjon\nUverdi: 0,25 W/m²K"}};
    Rows ground{{"Navn:", "Plate (gulv)"},
                {"Oppvarmet gulvareal", "80,0 m²"},
                {"Gulvtype", "Gulv på grunn"},
                {"Utvendig omkrets", "5,00 m"},
                {"Tykkelse grunnmur", "0,30 m"},
                {"Grunnforhold", "Leire\nVarmekapasitet: 800 Wh/m³K\nVarmeledningsevne: 1,20 W/mK"},
                {"Ekstra kantisolering",
                 "Type: Vertikal\nNavn: Standard kantisolasjon\nHøyde/bredde: 0,60 m\n"
                 "Tykkelse: 5,0 cm\nVarmeledningsevne: 0,05 W/mK"}};
    ground.insert(ground.end(), construction.begin(), construction.end());
    EXPECT_EQ(ReportRows(floor, title), ground);

    // Row 6 is the edge insulation, after name, area, kind, perimeter, foundation and ground at 0
    // to 5. With present = 0 the row stays and its text shrinks to "Nei".
    CFloor::CInputs in = floor.GetInputs();
    in.edge.present = 0;
    floor.SetInputs(in);
    EXPECT_EQ(ReportRows(floor, title)[6],
              (std::pair<std::string, std::string>{"Ekstra kantisolering", "Nei"}));

    // Against outdoor air the perimeter, foundation, ground and edge rows all go, leaving three
    // rows before the construction.
    SetFloorType(floor, FloorType::kOutdoorAir);
    Rows outdoor{
        {"Navn:", "Plate (gulv)"}, {"Oppvarmet gulvareal", "80,0 m²"}, {"Gulvtype", "Gulv mot friluft"}};
    outdoor.insert(outdoor.end(), construction.begin(), construction.end());
    EXPECT_EQ(ReportRows(floor, title), outdoor);

    SetFloorType(floor, FloorType::kUnheatedZone);
    Rows unheated{{"Navn:", "Plate (gulv)"},
                  {"Oppvarmet gulvareal", "80,0 m²"},
                  {"Gulvtype", "Gulv mot uoppvarmet sone"},
                  {"Uoppvarmet sone", "Kaldloft\nVarmetapsfaktor: 0,60"}};
    unheated.insert(unheated.end(), construction.begin(), construction.end());
    EXPECT_EQ(ReportRows(floor, title), unheated);
    in = floor.GetInputs();
    // The inputs are read again first, because the earlier copy still holds the ground kind and
    // would switch the floor back. With own = 1 the inputs' factor of 0.80 replaces Kaldloft's
    // 0.60.
    in.unheated.own = 1;
    floor.SetInputs(in);
    EXPECT_EQ(ReportRows(floor, title)[3].second, "Egendefinert sone\nVarmetapsfaktor: 0,80");
}

TEST(GroundReports, TheCellarsTableShowsFloorWallsAndGround) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "U.etg");
    // An item of the wall layer list has to change the wall's row only; the floor's layer keeps
    // its standard text.
    cellar.SetDatabaseItem(f.Item(kWallLayerList, "Betong"));
    CCellar::CInputs in = cellar.GetInputs();
    // own = 1 makes the ground row show the cellar's inputs instead of a database item. Only the
    // heat capacity is set here, so the conductivity of 2.00 is what the inputs already held.
    in.ground.own = 1;
    in.ground.heatCapacity = 600.0f;
    cellar.SetInputs(in);
    EXPECT_EQ(
        ReportRows(cellar, "Inndata kjellerelement"),
        (Rows{{"Navn:", "U.etg (kjeller)"},
              {"Oppvarmet gulvareal", "60,0 m²"},
              {"Kjellervegger", "Lengde: 30,00 m\nHøyde: 1,50m\nTykkelse: 0,30 m"},
              {"Innv. akk. sjikt gulv", "Standard akkumulerende sjikt\nVarmekapasitet 18,0 Wh/m²K"},
              {"Gulvkonstruksjon", "Standard konstruksjon\nUverdi: 0,25 W/m²K"},
              {"Akkumulerende sjikt vegg", "Betong\nVarmekapasitet 60,0 Wh/m²K"},
              {"Veggkonstruksjon", "Standard konstruksjon\nUverdi: 0,25 W/m²K"},
              {"Grunnforhold", "Egendefinert\nVarmekapasitet: 600 Wh/m³K\nVarmeledningsevne: 2,00 W/mK"}}));
}

// GetUA() is taken as given: the test checks that its figure reaches the right slots for each
// kind, not how large it is.
TEST(GroundReports, TheFloorsFiguresTakeTheTransmissionFigureOfItsKind) {
    for (const int floorType : {FloorType::kGround, FloorType::kOutdoorAir, FloorType::kUnheatedZone}) {
        SCOPED_TRACE(floorType);
        CEnvelopeFixture f;
        CFloor& floor = AddFloor(f, "Gulv");
        floor.SetArea(80.0f);
        SetFloorType(floor, floorType);
        const float ua = floor.GetUA();
        // A figure of 0 would match the zeros of the expected lists and hide a slot that was never
        // filled.
        EXPECT_GT(ua, 0.0f);

        std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
        floor.AddKeyFigures(keyFigures, {}, 0);
        std::vector<float> expected(kKeyFigureCount, 0.0f);
        expected[KeyFigures::kFloorsArea] = 80.0f;
        // This slot takes the same GetUA() figure as kFloorUA below, with no division by the area.
        expected[KeyFigures::kFloorU] = ua;
        expected[KeyFigures::kHeatCapacity] = kStandardCapacity * 80.0f;
        // The whole list is compared, so a figure in a wrong slot fails just as a missing one
        // does.
        EXPECT_EQ(keyFigures, expected);

        std::vector<float> numbers(91, 0.0f);
        std::vector<std::string> texts(91);
        floor.AddCertificateFigures(f.Label(), numbers, texts);
        // Area, transmission figure and heat capacity are the only numbers a floor may fill,
        // whatever its kind.
        std::vector<float> expectedNumbers(91, 0.0f);
        expectedNumbers[CertificateField::kFloorArea] = 80.0f;
        expectedNumbers[CertificateField::kFloorUA] = ua;
        expectedNumbers[CertificateField::kHeatCapacity] = kStandardCapacity * 80.0f;
        EXPECT_EQ(numbers, expectedNumbers);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
