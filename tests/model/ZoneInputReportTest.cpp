// The documentation of the zone's inputs in a report, followed by its children's.
#include "ZoneReportDoubles.h"

#include "results/MultilineTable.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace zone_report;

namespace {

// A child that documents itself with one table named after it.
class CDocumentedChild : public CChildDouble {
public:
    CDocumentedChild() : CChildDouble(ElementType::Wall) {}
    void AddInputReport(CResultList& results) override { results.push_back(MarkedTable("Inndata " + GetNameText())); }
};

// Label and cell of every row under the header.
std::vector<std::pair<std::string, std::string>> Rows(const CTable& table) {
    const std::vector<std::string> cells = Cells(table);
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t i = 2; i + 1 < cells.size(); i += 2) {
        rows.emplace_back(cells[i], cells[i + 1]);
    }
    return rows;
}

TEST(ZoneInputReport, TableDocumentsEveryInputWithDecimalCommas) {
    CBoxZone box;
    CZoneValues values = box.zone.GetValues();
    values.normThermalBridge = 0.05f;
    values.leakageN50 = 1.5f;
    values.shielding = 2;
    values.facades = 0;
    values.monthMasks.fill(0);
    values.monthMasks[0] = 1u | (1u << 30);  // 1 and 31 January
    values.monthMasks[1] = (1u << 28) - 1u;  // every day of February
    values.monthMasks[2] = 0xF0000000u;      // 29 to 31 March, and a bit beyond the month
    box.zone.SetValues(values);
    const std::unique_ptr<CMultilineTable> table = box.zone.MakeInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata rom/sone");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Oppvarmet gulvareal", "25,0 m²"},
        {"Oppvarmet luftvolum", "60,0 m³"},
        {"Normalisert kuldebroverdi", "0,05 W/(m²K)"},
        {"Varmekapasitet møbler/interiør", "10,0 Wh/m² (Egendefinert)"},
        {"Lekkasjetall (luftskifte v. 50 Pa)", "1,50 oms./h"},
        {"Skjerming i terrenget", "Skjermet"},
        {"Fasadesituasjon", "En eksponert fasade"},
        {"Driftsdager i Januar", "29"},
        {"Driftsdager i Februar", "0"},
        {"Driftsdager i Mars", "28"},
        {"Driftsdager i April", "30"},
        {"Driftsdager i Mai", "31"},
        {"Driftsdager i Juni", "30"},
        {"Driftsdager i Juli", "31"},
        {"Driftsdager i August", "31"},
        {"Driftsdager i September", "30"},
        {"Driftsdager i Oktober", "31"},
        {"Driftsdager i November", "30"},
        {"Driftsdager i Desember", "31"}};
    EXPECT_EQ(Rows(*table), expected);
}

// A list of bridges gives one two-line row per bridge, and none without bridges; the comma
// replaces a point of a name too.
TEST(ZoneInputReport, ThermalBridgesOfTheListHaveARowEach) {
    struct Case {
        std::size_t bridges;
    };
    for (const Case c : {Case{0}, Case{3}}) {
        SCOPED_TRACE(c.bridges);
        CBoxZone box;
        CZoneValues values = box.zone.GetValues();
        values.thermalBridgeKind = 1;
        box.zone.SetValues(values);
        for (std::size_t i = 0; i < c.bridges; ++i) {
            box.zone.GetThermalBridges().push_back(
                std::make_unique<CThermalBridge>("Hjørne " + std::to_string(i + 1) + ".etg", 2.5f, 0.06f));
        }
        std::vector<std::pair<std::string, std::string>> bridges;
        for (const auto& row : Rows(*box.zone.MakeInputTable())) {
            if (row.first.find("uldebro") != std::string::npos) {
                bridges.push_back(row);
            }
        }
        ASSERT_EQ(bridges.size(), c.bridges);
        for (std::size_t i = 0; i < c.bridges; ++i) {
            EXPECT_EQ(bridges[i].first, "Kuldebro");
            EXPECT_EQ(bridges[i].second,
                      "Beskrivelse: Hjørne " + std::to_string(i + 1) + ",etg\nLengde: 2,50m; Kuldebroverdi: 0,06 W/mK");
        }
    }
}

TEST(ZoneInputReport, FurnitureOfTheDatabaseShowsTheItemsCapacityAndName) {
    CBoxZone box;
    box.zone.SetDatabaseItem(box.fixture.Item(0, "Tunge møbler"));
    CZoneValues values = box.zone.GetValues();
    values.ownFurniture = 0;
    box.zone.SetValues(values);
    const auto rows = Rows(*box.zone.MakeInputTable());
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[3].second, "12,0 Wh/m² (Tunge møbler)");
}

// The zone's table first, then each child's in the order of the children; a child without
// inputs to document adds nothing.
TEST(ZoneInputReport, ChildrenFollowTheZoneInTheirOrder) {
    CBoxZone box;
    AddDouble<CDocumentedChild>(box.zone).SetName("Vegg nord");
    AddDouble<CWindowDouble>(box.zone);
    AddDouble<CDocumentedChild>(box.zone).SetName("Vegg sør");
    CResultList results;
    box.zone.AddInputReport(results);
    EXPECT_EQ(Outline(results), (std::vector<std::string>{"CMultilineTable: Inndata rom/sone",
                                                          "CTable: Inndata Vegg nord", "CTable: Inndata Vegg sør"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
