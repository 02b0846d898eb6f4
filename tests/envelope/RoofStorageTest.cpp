// The roof in its stored forms: the project document with its skylights, the older programs'
// record, project XML (the sky as eight stepped sectors) and clipboard text (both grids cell by cell).
#include "EnvelopeFixture.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A roof "Nord" of 30 m² facing north at 25°, solar-exposed, with a few hidden cells in each grid
// and a skylight "Takvindu".
CRoof& FilledRoof(CEnvelopeFixture& f) {
    // The roof is built in the fixture's zone and returned by reference, so it lives only as long
    // as the fixture that the caller holds.
    CRoof& roof = f.AddRoof("Nord");
    roof.SetComment("linje 1\nlinje 2");
    // The values differ from those of a new roof (10 m², 180°, 36°, not exposed, absorption 0.8),
    // so a field lost in storage would come back as its default and fail the comparison.
    roof.SetArea(30.0f);
    roof.SetDirection(0.0f);
    roof.SetInclination(25.0f);
    roof.SetSolarExposure(1, 0.65f);
    roof.SetDatabaseItem(f.Item(7, "Kompakt tak"));
    // Cells are numbered band by band with 20 columns to a band, so cell 150 is band 7, column 10.
    // The two grids hide different cells, which makes a swap of the grids visible.
    roof.GetSky().GetNorthern().SetCell(0, 1);
    roof.GetSky().GetNorthern().SetCell(150, 1);
    roof.GetSky().GetSouthern().SetCell(7, 1);
    // Two windows of 1.0 by 1.2 m give the 2.4 m² that ExpectSameRoof looks for.
    f.AddWindow(roof, "Takvindu", 2, 1.0f, 1.2f);
    return roof;
}

// The skylight is compared with the fixed values of FilledRoof rather than with the expected roof,
// so both roofs must stem from there. The sky is left to the callers, which compare it themselves.
void ExpectSameRoof(const CRoof& expected, const CRoof& actual) {
    ExpectSameConstruction(expected, actual);
    EXPECT_EQ(actual.GetDirection(), expected.GetDirection());
    EXPECT_EQ(actual.GetInclination(), expected.GetInclination());
    // The count is asserted before front() is called, since front() on an empty list is undefined.
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(actual.GetChildren().size(), 1u);
    // The cast to a reference throws std::bad_cast if the child is something other than a window.
    const auto& skylight = dynamic_cast<const CWindow&>(*actual.GetChildren().front());
    EXPECT_EQ(skylight.GetNameText(), "Takvindu");
    EXPECT_FLOAT_EQ(skylight.GetArea(), 2.4f);
    // The skylight has to point at the roof that was read, not at the one that was stored.
    EXPECT_EQ(skylight.GetParent(), &actual);
}

TEST(RoofStorage, TheArchiveHoldsTheConstructionThenExposureAnglesAndBothGrids) {
    CEnvelopeFixture f;
    CRoof& roof = FilledRoof(f);
    CArchive ar;
    roof.Serialize(ar);
    CArchive expected;
    // The qualified call bypasses the roof's own override and writes the base part alone, so the
    // lines after it spell out exactly what a roof adds and in which order.
    roof.CConstrPage::Serialize(expected);
    // The exposure flag goes in as a 32-bit integer, then absorption, direction and inclination as
    // floats. A change of type or order here would make stored projects unreadable.
    expected << std::int32_t{1} << 0.65f << 0.0f << 25.0f;
    // The northern grid is written whole before the southern one, 200 cells each. The clipboard
    // text differs: there the two grids alternate.
    for (const CHorizonGrid* grid : {&roof.GetSky().GetNorthern(), &roof.GetSky().GetSouthern()}) {
        for (const std::int32_t cell : grid->GetCells()) {
            expected << cell;
        }
    }
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    // A second fixture has its own document and database, so the link to the item has to be found
    // again there instead of being carried over as a pointer.
    CEnvelopeFixture g;
    std::unique_ptr<CObject> object = Load(g, Store(roof));
    auto* read = dynamic_cast<CRoof*>(object.get());
    ASSERT_NE(read, nullptr);
    ExpectSameRoof(roof, *read);
    EXPECT_EQ(read->GetSky(), roof.GetSky());
    // The count in the second database shows that the read roof has registered as a user of the
    // item, once.
    EXPECT_EQ(g.Item(7, "Kompakt tak")->GetUserCount(), 1);
}

// The older programs' roof of 12 m² facing 135° at 30°, the lowest band of its northern grid hidden.
Bytes LegacyRoof() {
    // The reader takes these values strictly in sequence, so one value too many or too few shifts
    // everything behind it.
    CArchive ar;
    ar << "Gammelt tak" << std::int32_t{5};
    ar.WriteCount(0);
    // Of these values the test finds 12.0 again as the area and 0.18 as the U-value.
    ar << 12.0f << 0.0f << 11.0f << 0.18f << std::int32_t{0} << std::int32_t{1} << std::int32_t{1}
       << std::int32_t{4};
    ar << 0.0f << 0.0f << 0.0f;
    // The 33.0 of this part comes back as the roof's heat capacity.
    ar << "Lag" << 0.0f << 33.0f << std::int32_t{0};
    ar << "Konstruksjon" << 0.4f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    ar << 135.0f << 30.0f;
    // The 400 cells are the northern grid's 200 followed by the southern grid's 200. Cells 0 to 19
    // form the lowest northern band, hence 20 hidden cells in the north and none in the south.
    for (int cell = 0; cell < 400; ++cell) {
        ar << std::int32_t{cell < 20 ? 1 : 0};
    }
    return ar.GetBytes();
}

TEST(RoofStorage, TheOlderProgramsRoofIsReadOutOfTheSun) {
    CEnvelopeFixture f;
    // The import state is set on the same context that the archive is given below. Both must be in
    // place before Serialize runs.
    f.test.Context().State<COlderProgramImport>().briFile = 1;
    const CClassRegistry registry = Registry();
    const Bytes bytes = LegacyRoof();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    CRoof& roof = CRoof::Create(&f.document, f.zone, -1);
    roof.Serialize(ar);
    // Nothing may be left over: a reader that skipped a field could still get the first values
    // right but would stop short of the end.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    EXPECT_EQ(roof.GetNameText(), "Gammelt tak");
    EXPECT_EQ(roof.GetArea(), 12.0f);
    EXPECT_EQ(roof.GetDirection(), 135.0f);
    EXPECT_EQ(roof.GetInclination(), 30.0f);
    EXPECT_EQ(roof.GetSky().GetNorthern().CountObstructed(), 20);
    EXPECT_EQ(roof.GetSky().GetSouthern().CountObstructed(), 0);
    EXPECT_EQ(roof.GetHeatCapacity(), 33.0f);
    EXPECT_EQ(roof.GetUValue(), 0.18f);
    // Exposure and absorption come out with the values of a new roof, although cells of the
    // horizon are hidden.
    EXPECT_EQ(roof.IsSolarExposed(), 0);
    EXPECT_EQ(roof.GetAbsorption(), 0.8f);
}

TEST(RoofStorage, XmlCarriesTheSkyAsEightSteppedSectorsAndTheSkylights) {
    CEnvelopeFixture f;
    // The element is a temporary that is gone after this statement, so its attributes are kept by
    // value.
    const XmlAttributes fresh = OwnXmlAttributes(*f.AddRoof("Ny").WriteXml());
    // The first five attributes, area to internal_layer in the longer list below, are skipped. A
    // roof that is not solar-exposed writes no ext_absorption_coeff, so direction stands at index
    // 5.
    EXPECT_EQ(XmlAttributes(fresh.begin() + 5, fresh.end()), (XmlAttributes{{"direction", "180"},
                                                                            {"inclination", "36.0"},
                                                                            {"horizon_sector_w", "0"},
                                                                            {"horizon_sector_nw", "0"},
                                                                            {"horizon_sector_n", "0"},
                                                                            {"horizon_sector_ne", "0"},
                                                                            {"horizon_sector_e", "0"},
                                                                            {"horizon_sector_se", "0"},
                                                                            {"horizon_sector_s", "0"},
                                                                            {"horizon_sector_sw", "0"}}));

    CRoof& roof = FilledRoof(f);
    // Multiples of 9° are whole bands, so they survive the way to cells and back: 27° hides three
    // bands of the sector's five columns. The cells hidden by FilledRoof are replaced; if cell 150
    // remained, sector n would read 16 ÷ 5 × 9 = 28.8.
    roof.GetSky().SetHorizonFromSectors({9.0f, 18.0f, 27.0f, 36.0f, 45.0f, 54.0f, 63.0f, 90.0f});
    std::unique_ptr<XmlElem> element = roof.WriteXml();
    EXPECT_EQ(element->GetName(), "roof");
    // The U-value is the item's, which the roof takes.
    EXPECT_EQ(OwnXmlAttributes(*element), (XmlAttributes{{"area", "30.0"},
                                                         {"uvalue", "0.13"},
                                                         {"thermal_cap", "18.0"},
                                                         {"construction", "Kompakt tak"},
                                                         {"internal_layer", roof.GetLayerName()},
                                                         {"ext_absorption_coeff", "0.65"},
                                                         {"direction", "0"},
                                                         {"inclination", "25.0"},
                                                         {"horizon_sector_w", "9"},
                                                         {"horizon_sector_nw", "18"},
                                                         {"horizon_sector_n", "27.000002"},
                                                         {"horizon_sector_ne", "36"},
                                                         {"horizon_sector_e", "45"},
                                                         {"horizon_sector_se", "54.000004"},
                                                         {"horizon_sector_s", "63"},
                                                         {"horizon_sector_sw", "90"}}));
    // The version 7 form has to carry the same attributes of the roof itself, in the same order.
    EXPECT_EQ(OwnXmlAttributes(*roof.WriteXmlV7()), OwnXmlAttributes(*element));
    ASSERT_EQ(element->GetChildCount(), 1);
    EXPECT_EQ(element->GetChild(0)->GetName(), "window");

    CEnvelopeFixture g;
    // The element is moved away here and is null afterwards, so the checks on it must stand above
    // this line.
    ASSERT_EQ(ReadXmlChildText(g, g.zone, XmlText(std::move(element))), 1);
    const auto& read = dynamic_cast<const CRoof&>(*g.zone.GetChildren().front());
    ExpectSameRoof(roof, read);
    // The grids can be compared cell by cell because the angles above were whole bands; an angle
    // between two bands could not be expected to return unchanged.
    EXPECT_EQ(read.GetSky(), roof.GetSky());
    EXPECT_TRUE(g.Messages().empty());
}

TEST(RoofStorage, XmlSectorsLeftOutAreClear) {
    CEnvelopeFixture f;
    // Every other attribute is missing, so the roof keeps its own defaults for them. The 27° in
    // the south become 3 bands × 5 columns = 15 hidden cells.
    ASSERT_EQ(ReadXmlChildText(f, f.zone, R"(<roof horizon_sector_s="27"/>)"), 1);
    auto& read = dynamic_cast<CRoof&>(*f.zone.GetChildren().front());
    EXPECT_EQ(read.IsSolarExposed(), 0);
    EXPECT_EQ(read.GetInclination(), 36.0f);
    EXPECT_EQ(read.GetSky().GetNorthern().CountObstructed(), 0);
    EXPECT_EQ(read.GetSky().GetSouthern().CountObstructed(), 15);
    const XmlAttributes written = OwnXmlAttributes(*read.WriteXml());
    // Index 13 counts five construction attributes, direction, inclination and the six sectors
    // before s. The odd last digit comes from float arithmetic when the cells are turned back into
    // degrees.
    EXPECT_EQ(written[13], (std::pair<std::string, std::string>{"horizon_sector_s", "27.000002"}));
}

TEST(RoofStorage, XmlStopsAtABadValueOrAChildThatIsNoWindow) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text has a single fault, so the message can be tied to it. The last one puts the door
    // before a window that would be accepted, to show that reading ends at the unknown tag.
    const Case cases[] = {
        {R"(<roof ext_absorption_coeff="1.5"/>)",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen "
         "'ext_absorption_coeff' (roof) er: 0,00 - 1,00"},
        {R"(<roof direction="-1"/>)",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'direction' (roof) er: 0,00 - 360,00"},
        {R"(<roof inclination="91"/>)", "Feil ved lesing av xml-fil: Tillatt intervall for variabelen "
                                        "'inclination' (roof) er: 0,00 - 90,00"},
        {R"(<roof horizon_sector_nw="x"/>)",
         "Feil ved lesing av xml-fil: Verdien 'x' for variabelen 'horizon_sector_nw' (roof) er ikke ett tall"},
        {R"(<roof><door/><window/></roof>)", "Feil ved lesing av xml-fil: Ukjent tag ('door')"},
    };
    for (const Case& c : cases) {
        ExpectXmlRefused(c.text, c.message);
    }
}

TEST(RoofStorage, MeasuresReadRoofsWithTheirSkylights) {
    CEnvelopeFixture f;
    // The measure hangs directly under the project, so the roof is read here without a zone as its
    // parent.
    CInputPage& measure =
        f.project.AddChild(std::make_unique<CInputPage>(&f.document, &f.project, ElementType::Measure), -1);
    ASSERT_EQ(ReadXmlChildText(f, measure, R"(<roof inclination="12.5"><window number="2"/></roof>)"), 1);
    const auto& read = dynamic_cast<const CRoof&>(*measure.GetChildren().front());
    EXPECT_EQ(read.GetInclination(), 12.5f);
    ASSERT_EQ(read.GetChildren().size(), 1u);
    // The skylight must keep its own input as well, not just exist as a child.
    EXPECT_EQ(dynamic_cast<const CWindow&>(*read.GetChildren().front()).GetInputs().size.number, 2);
}

TEST(RoofStorage, ClipboardTextCarriesTheAnglesBothGridsAndTheSkylights) {
    CEnvelopeFixture f;
    CRoof& roof = FilledRoof(f);
    std::string own;
    roof.WriteText(own);
    // The position is found by the two angles, which stand right before the grids. The pattern is
    // 10 characters long, hence the offset of 10 in the checks below.
    const std::size_t angles = own.find("\n0.0\n25.0\n");
    ASSERT_NE(angles, std::string::npos);
    // The cells alternate between north and south, so the leading 1 is northern cell 0. Southern
    // cell 7 comes as the sixteenth number, beyond these ten.
    EXPECT_EQ(own.substr(angles + 10, 20), "1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    // 400 cells of one digit and a line break make 800 characters, and nothing of the roof's own
    // text follows them.
    EXPECT_EQ(own.size() - angles - 10, 800u);

    CEnvelopeFixture g;
    auto* read = dynamic_cast<CRoof*>(Paste(g, g.zone, roof.GetClipboardText(), ElementType::Roof));
    ASSERT_NE(read, nullptr);
    ExpectSameRoof(roof, *read);
    EXPECT_EQ(read->GetSky(), roof.GetSky());

    // A roof holds windows only.
    EXPECT_EQ(Paste(g, g.zone, WithChildOfType(roof, ElementType::Door), ElementType::Roof), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
