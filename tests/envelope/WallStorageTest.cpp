// The wall in its stored forms: the project document with its doors, the older programs' record,
// project XML (the horizon as four stepped sectors) and clipboard text.
#include "EnvelopeFixture.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A south wall of 20 m² with a drawn horizon, solar-exposed, and a door "Dør" of 2 m².
CWall& FilledWall(CEnvelopeFixture& f) {
    CWall& wall = f.AddWall("Sør");
    // The line break sits inside one value, so a text form that puts each value on its own line
    // has to carry it without shifting the values after it.
    wall.SetComment("linje 1\nlinje 2");
    wall.SetArea(20.0f);
    wall.SetDirection(180.0f);
    wall.SetSolarExposure(1, 0.65f);
    wall.SetDatabaseItem(f.Item(4, "Tung vegg"));
    // Cells 0 and 199 are the ends of the 200-cell grid and 25 lies between them, so a lost, added
    // or shifted cell shows in the comparisons.
    wall.GetHorizon().SetCell(0, 1);
    wall.GetHorizon().SetCell(25, 1);
    wall.GetHorizon().SetCell(199, 1);
    f.AddDoor(wall, "Dør", 2.0f);
    return wall;
}

// Fits only walls built by FilledWall, since the door's name and area are compared with literals
// and not with the expected wall. The horizon is left to the caller, because project XML brings it
// back in steps while the other forms keep the drawn cells.
void ExpectSameWall(const CWall& expected, const CWall& actual) {
    ExpectSameConstruction(expected, actual);
    EXPECT_EQ(actual.GetDirection(), expected.GetDirection());
    // Guards the front() below against an empty list. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(actual.GetChildren().size(), 1u);
    const auto& door = dynamic_cast<const CDoor&>(*actual.GetChildren().front());
    EXPECT_EQ(door.GetNameText(), "Dør");
    EXPECT_EQ(door.GetArea(), 2.0f);
    // The door must hang on the wall that was read, not on the one it was copied from.
    EXPECT_EQ(door.GetParent(), &actual);
}

// The expected bytes are put together by hand, so a change in the order or width of a field fails
// here even if writer and reader were changed alike and the round trip still worked.
TEST(WallStorage, TheArchiveHoldsTheConstructionThenDirectionExposureAndTheCells) {
    CEnvelopeFixture f;
    CWall& wall = FilledWall(f);
    CArchive ar;
    wall.Serialize(ar);
    CArchive expected;
    // The qualified call runs the base class's writer alone, which gives the part that comes
    // before the wall's own fields.
    wall.CConstrPage::Serialize(expected);
    expected << 180.0f << std::int32_t{1} << 0.65f;
    for (const std::int32_t cell : wall.GetHorizon().GetCells()) {
        expected << cell;
    }
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    // A second fixture has its own document and database, so nothing in the loaded wall can lean
    // on objects of the first.
    CEnvelopeFixture g;
    std::unique_ptr<CObject> object = Load(g, Store(wall));
    auto* read = dynamic_cast<CWall*>(object.get());
    ASSERT_NE(read, nullptr);
    ExpectSameWall(wall, *read);
    EXPECT_EQ(read->GetHorizon(), wall.GetHorizon());
    // The loaded wall has found the item in the second database and counts as its one user.
    EXPECT_EQ(g.Item(4, "Tung vegg")->GetUserCount(), 1);
}

// The older programs' wall of 14 m² facing 200° with one door record of two doors of 1 × 2.1 m.
Bytes LegacyWall() {
    CArchive ar;
    ar << "Gammel vegg" << std::int32_t{3};
    // The doors come before the wall's own values: a count, then that many objects.
    ar.WriteCount(1);
    CLegacyDoorWriter door;
    ar.WriteObject(&door);
    ar << 14.0f << 0.0f << 11.0f << 0.9f << std::int32_t{0} << std::int32_t{1} << std::int32_t{0}
       << std::int32_t{0};
    ar << 0.0f << 0.0f << 0.0f;
    ar << "Lag" << 0.0f << 44.0f << std::int32_t{0};
    // The U-value expected after reading is the 0.9 written earlier, not the 0.33 of this part.
    ar << "Konstruksjon" << 0.33f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    ar << 200.0f << std::int32_t{0} << 0.0f << 0.0f;
    // The first 20 of 200 cells are set, which is the count of obstructed cells the test expects.
    for (int cell = 0; cell < 200; ++cell) {
        ar << std::int32_t{cell < 20 ? 1 : 0};
    }
    return ar.GetBytes();
}

TEST(WallStorage, TheOlderProgramsWallIsReadWithItsDoors) {
    CEnvelopeFixture f;
    // The flag belongs to the context handed to the archive below, so it has to be set before
    // Serialize runs.
    f.test.Context().State<COlderProgramImport>().kliFile = 1;
    const CClassRegistry registry = Registry();
    const Bytes bytes = LegacyWall();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    // The record holds the wall's fields without an object header, so the wall is made in the zone
    // first and then filled. Its door was written with WriteObject and is created by the archive.
    CWall& wall = CWall::Create(&f.document, f.zone, -1);
    wall.Serialize(ar);
    // Nothing may be left over: a reader that skips a field of the older layout could still get
    // the first values right.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    EXPECT_EQ(wall.GetNameText(), "Gammel vegg");
    EXPECT_EQ(wall.GetArea(), 14.0f);
    EXPECT_EQ(wall.GetDirection(), 200.0f);
    EXPECT_EQ(wall.GetHorizon().CountObstructed(), 20);
    EXPECT_EQ(wall.GetHeatCapacity(), 44.0f);
    EXPECT_EQ(wall.GetUValue(), 0.9f);
    ASSERT_EQ(wall.GetChildren().size(), 1u);
    const auto& door = dynamic_cast<const CDoor&>(*wall.GetChildren().front());
    EXPECT_EQ(door.GetDocument(), &f.document);
    // Two doors of 1 × 2.1 m make 4.2 m².
    EXPECT_FLOAT_EQ(door.GetArea(), 4.2f);
    EXPECT_EQ(door.GetUValue(), 1.6f);
}

TEST(WallStorage, XmlCarriesTheHorizonAsFourSteppedSectors) {
    CEnvelopeFixture f;
    CWall& wall = FilledWall(f);
    // Replaces the drawn cells. The sectors are kept in steps of 9°, so 10 and 20 come out as 9
    // and 18, while 45 and 90 are multiples of 9 and stay.
    wall.GetHorizon().SetHorizonFromSectors({10.0f, 20.0f, 45.0f, 90.0f});
    std::unique_ptr<XmlElem> element = wall.WriteXml();
    EXPECT_EQ(element->GetName(), "facade");
    // The U-value is the item's, which the wall takes.
    EXPECT_EQ(OwnXmlAttributes(*element), (XmlAttributes{{"area", "20.0"},
                                                         {"uvalue", "0.30"},
                                                         {"thermal_cap", "18.0"},
                                                         {"construction", "Tung vegg"},
                                                         {"internal_layer", "Standard akkumulerende sjikt"},
                                                         {"ext_absorption_coeff", "0.65"},
                                                         {"direction", "180"},
                                                         {"horizon_sector1", "9"},
                                                         {"horizon_sector2", "18"},
                                                         {"horizon_sector3", "45"},
                                                         {"horizon_sector4", "90"}}));
    EXPECT_EQ(OwnXmlAttributes(*wall.WriteXmlV7()), OwnXmlAttributes(*element));
    ASSERT_EQ(element->GetChildCount(), 1);
    EXPECT_EQ(element->GetChild(0)->GetName(), "door");

    CEnvelopeFixture g;
    // Moving the element empties the pointer, so the checks on it have to come before this line.
    ASSERT_EQ(ReadXmlChildText(g, g.zone, XmlText(std::move(element))), 1);
    ASSERT_EQ(g.zone.GetChildren().size(), 1u);
    const auto& read = dynamic_cast<const CWall&>(*g.zone.GetChildren().front());
    ExpectSameWall(wall, read);
    // The expected grid is built from the sector values as written, 9 and 18, and not from the 10
    // and 20 that were set.
    CHorizonGrid stepped;
    stepped.SetHorizonFromSectors({9.0f, 18.0f, 45.0f, 90.0f});
    EXPECT_EQ(read.GetHorizon(), stepped);
    EXPECT_TRUE(g.Messages().empty());
}

TEST(WallStorage, XmlWithoutAbsorptionLeavesTheWallOutOfTheSunAndAbsentSectorsClear) {
    CEnvelopeFixture f;
    ASSERT_EQ(ReadXmlChildText(f, f.zone, R"(<facade direction="270" horizon_sector2="45"/>)"), 1);
    const auto& read = dynamic_cast<const CWall&>(*f.zone.GetChildren().front());
    EXPECT_EQ(read.IsSolarExposed(), 0);
    EXPECT_EQ(read.GetDirection(), 270.0f);
    EXPECT_EQ(read.GetHorizon().GetHorizonSectors(), (CHorizonGrid::Sectors{0.0f, 45.0f, 0.0f, 0.0f}));
    // Ten attributes are the eleven of the exposed wall less the absorption: a wall out of the sun
    // writes none, so reading it again leaves it out of the sun.
    EXPECT_EQ(OwnXmlAttributes(*dynamic_cast<CWall&>(*f.zone.GetChildren().front()).WriteXml()).size(), 10u);
}

TEST(WallStorage, XmlStopsAtABadValueOrAnUnknownChild) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The numbers lie just outside their ranges, such as 361 against 360. In the last two cases a
    // valid door follows the bad child, and the message must still be the one for the first fault
    // met.
    const Case cases[] = {
        {R"(<facade ext_absorption_coeff="1.5"/>)", "Feil ved lesing av xml-fil: Tillatt intervall for "
                                                    "variabelen 'ext_absorption_coeff' (facade) er: 0,00 - "
                                                    "1,00"},
        {R"(<facade direction="361"/>)", "Feil ved lesing av xml-fil: Tillatt intervall for variabelen "
                                         "'direction' (facade) er: 0,00 - 360,00"},
        {R"(<facade horizon_sector4="-1"/>)", "Feil ved lesing av xml-fil: Tillatt intervall for variabelen "
                                              "'horizon_sector4' (facade) er: 0,00 - 90,00"},
        {R"(<facade><roof/><door/></facade>)", "Feil ved lesing av xml-fil: Ukjent tag ('roof')"},
        {R"(<facade><door area="10001"/><door/></facade>)",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'area' (door) er: 0,00 - 10000,00"},
    };
    for (const Case& c : cases) {
        ExpectXmlRefused(c.text, c.message);
    }
}

TEST(WallStorage, ClipboardTextCarriesTheDrawnHorizonAndTheDoors) {
    CEnvelopeFixture f;
    CWall& wall = FilledWall(f);
    std::string own;
    wall.WriteText(own);
    // Compares the tail of the text from the direction on. The 1 after 180.0 is cell 0, so the
    // loop starts at cell 1 and adds the other 199, of which 25 and 199 are set. If the direction
    // were not found, substr would throw and fail the test.
    EXPECT_EQ(
        own.substr(own.find("\n180.0\n")), "\n180.0\n1\n" + [] {
            std::string cells;
            for (int cell = 1; cell < 200; ++cell) {
                cells += cell == 25 || cell == 199 ? "1\n" : "0\n";
            }
            return cells;
        }());

    // Pasting into another fixture shows that the text alone is enough to rebuild the wall, its
    // door and its item.
    CEnvelopeFixture g;
    auto* read = dynamic_cast<CWall*>(Paste(g, g.zone, wall.GetClipboardText(), ElementType::Wall));
    ASSERT_NE(read, nullptr);
    ExpectSameWall(wall, *read);
    EXPECT_EQ(read->GetHorizon(), wall.GetHorizon());

    // A wall holds doors and windows only.
    EXPECT_EQ(Paste(g, g.zone, WithChildOfType(wall, ElementType::Roof), ElementType::Wall), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
