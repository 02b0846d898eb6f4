// The partition in the reports: its input table, and the key figures, certificate figures and heat-loss
// sums where only a partition facing an unheated room counts as envelope.
#include "EnvelopeFixture.h"

#include "envelope/EnvelopeFigures.h"
#include "envelope/Partition.h"
#include "model/CertificateRecord.h"
#include "results/MultilineTable.h"
#include "simulation/KeyFigures.h"

#include <gtest/gtest.h>

#include <array>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A partition of `type` and `facing`, 2 m², U 1.2, heat capacity 30 and a typed factor 0.5.
CPartition& ReportedPartition(CEnvelopeFixture& f, int type, int facing) {
    CPartition& p = CPartition::Create(&f.document, f.zone, -1);
    p.SetName("Skille");
    p.SetType(type);
    p.SetFacing(facing);
    p.SetArea(2.0f);
    SetOwnUValue(p, 1.2f);
    SetOwnHeatCapacity(p, 30.0f);
    // The 1 puts the typed factor in force; with 0 it comes from the unheated zone's item instead.
    // Loss figures of this partition are then 2 m² × 1.2 × 0.5 = 1.2 W/K.
    p.SetOwnHeatLossFactor(1, 0.5f);
    return p;
}

// Where one partition type lands: the entry for its area, the entry for its conductance, and its
// slot in the four heat-loss sums.
struct CEntries {
    std::size_t area;
    std::size_t ua;
    std::size_t group;
};

// Runs each of the four types against each of the three facings and compares whole arrays, so that
// a figure added to a wrong entry fails as surely as one that is absent.
TEST(PartitionReports, OnlyAPartitionFacingAnUnheatedRoomIsEnvelope) {
    // By type: wall, window or door, ceiling (as a roof), floor.
    const std::array<CEntries, 4> keyEntries{{{0, 6, 0}, {3, 9, 3}, {1, 7, 1}, {2, 8, 2}}};
    // The types keep the order they have among the key figures, with areas four entries higher and
    // conductances five higher: a floor has 6 and 13 here against 2 and 8 there.
    const std::array<CEntries, 4> certificateEntries{{{4, 11, 0}, {7, 14, 3}, {5, 12, 1}, {6, 13, 2}}};
    for (int type = 0; type < 4; ++type) {
        for (const int facing : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " facing " << facing);
            CEnvelopeFixture f;
            CPartition& p = ReportedPartition(f, type, facing);
            std::array<float, kKeyFigureCount> keys{};
            std::array<float, 100> certificate{};
            std::array<float, 4> sums{};
            // The three calls add to what the arrays hold, which is why these start at zero for
            // every case.
            p.AddKeyFigures(keys, {}, 0);
            p.AddCertificateFigures(f.Label(), certificate, {});
            p.AddUA(sums);
            std::array<float, kKeyFigureCount> expectedKeys{};
            std::array<float, 100> expectedCertificate{};
            std::array<float, 4> expectedSums{};
            const std::size_t t = static_cast<std::size_t>(type);
            if (facing == PartitionFacing::kUnheated) {
                expectedKeys[keyEntries[t].area] = 2.0f;
                expectedKeys[keyEntries[t].ua] = 1.2f;
                expectedCertificate[certificateEntries[t].area] = 2.0f;
                expectedCertificate[certificateEntries[t].ua] = 1.2f;
                // The slots do not follow the type numbers: wall, ceiling, floor and window take
                // 0, 1, 2 and 3, so that a window, type 1, goes to slot 3.
                expectedSums[keyEntries[t].group] = 1.2f;
            }
            // A window partition brings no solar or frame factor, so its area is also entered as
            // area without them. That lets the averages leave it out, as the next test checks.
            if (facing == PartitionFacing::kUnheated && type == PartitionType::kWindow) {
                expectedKeys[KeyFigures::kAreaWithoutWindowFactors] = 2.0f;
                expectedCertificate[CertificateField::kAreaWithoutWindowFactors] = 2.0f;
            }
            // Storage counts whatever the facing, even towards a room with the same temperature: 2
            // m² × 30 Wh/m²K = 60 Wh/K. A window stores nothing.
            if (type != PartitionType::kWindow) {
                expectedKeys[KeyFigures::kHeatCapacity] = 60.0f;
                expectedCertificate[CertificateField::kHeatCapacity] = 60.0f;
            }
            for (std::size_t i = 0; i < keys.size(); ++i) {
                EXPECT_FLOAT_EQ(keys[i], expectedKeys[i]) << "key figure " << i;
            }
            for (std::size_t i = 0; i < certificate.size(); ++i) {
                EXPECT_FLOAT_EQ(certificate[i], expectedCertificate[i]) << "certificate figure " << i;
            }
            // Exact comparison holds because multiplying by 2 and by 0.5 does not round, so the
            // product is 1.2f itself.
            EXPECT_EQ(sums, expectedSums);
        }
    }
}

// Windows of solar factor 1,00 and frame factor 0,20 beside a door and a partition of the window
// kind facing an unheated room: the factors are the windows' own, whatever area the others add
// to the windows and doors.
TEST(PartitionReports, TheWindowFactorsAreMeansOverTheWindowsAlone) {
    // Both rounds expect the same factors and differ only in the area, which shows that the
    // partition does not pull the means down.
    for (const bool withPartition : {false, true}) {
        SCOPED_TRACE(withPartition ? "with the partition" : "without it");
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Vegg");
        // Two windows of 1.0 × 1.5 m make 3 m². With the door's 2 m² the area is 5, and with the
        // partition's 4 m² it is 9.
        CWindow& window = f.AddWindow(wall, "Vindu", 2, 1.0f, 1.5f);
        CWindowInputs inputs = window.GetInputs();
        inputs.shading.ownConstShading = 1;
        inputs.shading.constFactor = 1.0f;
        inputs.size.frameFactor = 0.2f;
        window.SetInputs(inputs);
        f.AddDoor(wall, "Dør", 2.0f);
        if (withPartition) {
            ReportedPartition(f, PartitionType::kWindow, PartitionFacing::kUnheated).SetArea(4.0f);
        }
        std::array<float, kKeyFigureCount> figures{};
        COperatingHours hours{};
        f.zone.AddKeyFigures(figures, hours, 0);
        EXPECT_FLOAT_EQ(figures[KeyFigures::kWindowDoorArea], withPartition ? 9.0f : 5.0f);
        // The zone only adds up its elements, so the means have to be formed after the last
        // addition. Spread over all 9 m², the solar factor would come out as 3 / 9 = 0.33 instead
        // of 1.0.
        KeyFigures::FormAverages(figures);
        EXPECT_FLOAT_EQ(figures[KeyFigures::kWindowSolarFactor], 1.0f);
        EXPECT_FLOAT_EQ(figures[KeyFigures::kWindowFrameShare], 0.2f);
    }
}

// The rows of the partition's input table as "label | value".
std::vector<std::string> Cells(CPartition& p) {
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    p.AddInputReport(results);
    EXPECT_EQ(results.size(), 1u);
    // The reference form of the cast throws if the item is another kind of report, so no cell is
    // read from a wrong type. The table stays owned by the vector, and the cells are therefore
    // copied out as strings.
    const auto& table = dynamic_cast<const CMultilineTable&>(*results.front());
    EXPECT_EQ(table.GetTitle(), "Inndata skillekonstruksjon");
    std::vector<std::string> cells;
    for (std::int32_t row = 1; row < table.GetRows(); ++row) {
        cells.push_back(table.GetCell(row, 0) + " | " + table.GetCell(row, 1));
    }
    return cells;
}

// One partition is taken through several states, because the rows depend on its type and facing.
// The last row is the one that tells what lies behind.
TEST(PartitionReports, TheInputTableDescribesWhatLiesBehind) {
    CEnvelopeFixture f;
    CPartition& p = ReportedPartition(f, PartitionType::kWindow, PartitionFacing::kUnheated);
    EXPECT_EQ(Cells(p), (std::vector<std::string>{
                            "Navn: | Skille (skillekonstruksjon)", "Totalt areal | 2,0 m²",
                            "Konstruksjonstype | Vindu", "Vindustype | Egendefinert\nUverdi: 1,20 W/m²K",
                            "Vendt mot annen sone | Egendefinert sone\nVarmetapsfaktor: 0,50"}));
    p.SetDatabaseItem(f.Item(19, "Kaldloft"));
    // With flag 0 the table shows the item's factor 0,60 and disregards the typed 0.5.
    p.SetOwnHeatLossFactor(0, 0.5f);
    EXPECT_EQ(Cells(p).back(), "Vendt mot annen sone | Kaldloft\nVarmetapsfaktor: 0,60");
    p.SetType(PartitionType::kCeiling);
    p.SetFacing(PartitionFacing::kDefinedHere);
    const std::vector<std::string> ceiling = Cells(p);
    ASSERT_EQ(ceiling.size(), 6u);
    EXPECT_EQ(ceiling[2], "Konstruksjonstype | Tak");
    EXPECT_EQ(ceiling[3], "Innv. akkumulerende sjikt | Egendefinert\nVarmekapasitet 30,0 Wh/m²K");
    EXPECT_EQ(ceiling[4], "Konstruksjon | Egendefinert\nUverdi: 1,20 W/m²K");
    // The test sets no conditions, so these are the values a new partition starts with.
    EXPECT_EQ(ceiling[5], "Vendt mot annen sone | Sone definert her:\nMin. temp vinter: 21,0 °C\nMaks. temp. "
                          "sommer: 25,0 °C\nLuftskifte: 0,0 m³/h\nRel. luftfuktighet vinter: 40 %\nRel. "
                          "luftfuktighet sommer: 60 %\nCO2 nivå: 600 PPM");
    // Towards a room with the same temperature the table has one row fewer, and the facing row
    // moves from index 5 to 4.
    p.SetFacing(PartitionFacing::kSameTemperature);
    const std::vector<std::string> same = Cells(p);
    ASSERT_EQ(same.size(), 5u);
    EXPECT_EQ(same[4], "Vendt mot annen sone | Sone med lik temperatur");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
