// The floor in its stored forms: the project document, the older programs' record, project XML with
// the attributes of its type, the version-7 export with all of them, and clipboard text.
#include "GroundElements.h"

#include "model/ElementItems.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A floor on the ground of 80 m² on clay with a horizontal edge insulation of XPS and the cold
// loft as its unheated zone.
CFloor& FilledFloor(CEnvelopeFixture& f) {
    // The items are set before the inputs are copied, because CInputs holds the item pointers too:
    // a copy taken earlier would put the old items back in SetInputs. The numbers differ from a
    // new floor's, such as 36.5 against 5 for the perimeter and 0.9 against 0.6 for the depth, so
    // a value lost on the way shows up as a default.
    CFloor& floor = AddFloor(f, "Plate");
    floor.SetArea(80.0f);
    floor.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    floor.SetDatabaseItem(f.Item(kEdgeInsulationList, "XPS"));
    floor.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    CFloor::CInputs in = floor.GetInputs();
    in.perimeter = 36.5f;
    in.foundation = 0.25f;
    in.ground.heatCapacity = 600.0f;
    in.ground.conductivity = 1.8f;
    in.edge.vertical = 0;
    in.edge.depth = 0.9f;
    in.edge.conductivity = 0.036f;
    in.edge.thickness = 7.5f;
    // Only the edge insulation is the user's own; the flags of the ground and the unheated zone
    // stay 0. One floor thus covers both cases: typed values in force, and typed values that are
    // stored beside an item which is in force.
    in.edge.own = 1;
    in.unheated.factor = 0.65f;
    floor.SetInputs(in);
    return floor;
}

// Items are compared by name, since the callers hold floors of two fixtures, each with its own
// database. The numbers are compared exactly; for the clipboard text this works because
// FilledFloor's values fit the decimals written there, such as 0.036 with three.
void ExpectSameFloor(const CFloor& expected, const CFloor& actual) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetArea(), expected.GetArea());
    const CFloor::CInputs& a = actual.GetInputs();
    const CFloor::CInputs& e = expected.GetInputs();
    EXPECT_EQ(a.floorType, e.floorType);
    EXPECT_EQ(a.perimeter, e.perimeter);
    EXPECT_EQ(a.foundation, e.foundation);
    EXPECT_EQ(a.ground.heatCapacity, e.ground.heatCapacity);
    EXPECT_EQ(a.ground.conductivity, e.ground.conductivity);
    EXPECT_EQ(a.ground.own, e.ground.own);
    EXPECT_EQ(a.edge.present, e.edge.present);
    EXPECT_EQ(a.edge.vertical, e.edge.vertical);
    EXPECT_EQ(a.edge.depth, e.edge.depth);
    EXPECT_EQ(a.edge.conductivity, e.edge.conductivity);
    EXPECT_EQ(a.edge.thickness, e.edge.thickness);
    EXPECT_EQ(a.edge.own, e.edge.own);
    EXPECT_EQ(a.unheated.factor, e.unheated.factor);
    EXPECT_EQ(a.unheated.own, e.unheated.own);
    EXPECT_EQ(actual.GetGroundConditionName(), expected.GetGroundConditionName());
    EXPECT_EQ(actual.GetEdgeInsulationName(), expected.GetEdgeInsulationName());
    EXPECT_EQ(actual.GetUnheatedZoneName(), expected.GetUnheatedZoneName());
}

// The floor's part of the archive after the construction base, with the given type and edge
// orientation, and the items by value.
CArchive FloorRecord(CFloor& floor, std::int32_t floorType, std::int32_t vertical) {
    CArchive ar;
    // The qualified call bypasses CFloor's override, so just the construction base is written here
    // and the floor's own fields can be spelled out by hand below.
    floor.CConstrPage::Serialize(ar);
    // The order is perimeter, foundation, floor type, the ground's heat capacity and conductivity,
    // then the edge insulation's conductivity and thickness. The values repeat those of
    // FilledFloor and must change together with them.
    ar << 36.5f << 0.25f << floorType << 600.0f << 1.8f << 0.036f << 7.5f;
    // The edge insulation's presence, depth and orientation come first, then three own-value flags
    // of which the middle one, 1, is the edge insulation's, and last the unheated zone's factor.
    // The explicit std::int32_t fixes the width of each flag in the record.
    ar << std::int32_t{1} << 0.9f << vertical << std::int32_t{0} << std::int32_t{1} << std::int32_t{0}
       << 0.65f;
    return ar;
}

// Comparing whole byte strings catches a changed order or width that a round trip would miss,
// because a writer and a reader that change together still agree with each other.
TEST(FloorStorage, TheArchiveHoldsTheFieldsThenTheThreeItemsByValue) {
    CEnvelopeFixture f;
    CFloor& floor = FilledFloor(f);
    CArchive ar;
    floor.Serialize(ar);
    CArchive expected = FloorRecord(floor, 0, 0);
    f.Item(kGroundList, "Leire")->Serialize(expected);
    f.Item(kEdgeInsulationList, "XPS")->Serialize(expected);
    f.Item(kUnheatedZoneList, "Kaldloft")->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    // The second fixture has its own database, so the stored items have to find their counterparts
    // there.
    CEnvelopeFixture g;
    std::unique_ptr<CObject> object = Load(g, Store(floor));
    auto* read = dynamic_cast<CFloor*>(object.get());
    ASSERT_NE(read, nullptr);
    ExpectSameFloor(floor, *read);
    // The loaded floor counts as one user of the item it names, and no use is left behind on the
    // first item, which a new floor takes by default.
    EXPECT_EQ(g.Item(kGroundList, "Leire")->GetUserCount(), 1);
    EXPECT_EQ(FirstItem(g, kGroundList)->GetUserCount(), 0);
}

TEST(FloorStorage, AStoredFloorTypeOrOrientationOutOfRangeReadsAsTheDefault) {
    struct Case {
        std::int32_t floorType;
        std::int32_t vertical;
        int expectedType;
        int expectedVertical;
    };
    // The first case is within range and reads unchanged. Type 3 and type -1 both become 0, the
    // ground, and orientations 7 and -1 both become 1, vertical. Bad values are replaced one by
    // one and do not make the read fail.
    for (const Case c : {Case{2, 0, 2, 0}, Case{3, 7, 0, 1}, Case{-1, -1, 0, 1}}) {
        SCOPED_TRACE(c.floorType);
        CEnvelopeFixture f;
        CFloor& floor = FilledFloor(f);
        CArchive record = FloorRecord(floor, c.floorType, c.vertical);
        // Three empty items complete the record, since the reader expects one of each after the
        // fields, in this order.
        StoreItem<CGroundCondition>(record, nullptr);
        StoreItem<CEdgeInsulation>(record, nullptr);
        StoreItem<CUnheatedZone>(record, nullptr);
        const Bytes bytes = record.GetBytes();
        const CClassRegistry registry = Registry();
        CArchive ar(bytes, registry);
        ar.SetContext(&f.test.Context());
        CFloor& read = CFloor::Create(&f.document, f.zone, -1);
        read.Serialize(ar);
        // Nothing may be left over: a value out of range is still consumed at its full width, so
        // the fields after it stay aligned.
        EXPECT_EQ(ar.BytesLeft(), 0u);
        // An empty stored item reads as no item at all; the floor does not fall back on the first
        // one in the list.
        EXPECT_EQ(read.GetGroundConditionName(), "");
        EXPECT_EQ(read.GetInputs().floorType, c.expectedType);
        EXPECT_EQ(read.GetInputs().edge.vertical, c.expectedVertical);
    }
}

TEST(FloorStorage, TheOlderProgramsFloorTakesItsEmbeddedRecordsAsTheUsersOwn) {
    CEnvelopeFixture f;
    // This flag in the context's state selects the older record layout, and the archive reaches it
    // through SetContext. It has to be set before Serialize runs.
    f.test.Context().State<COlderProgramImport>().kliFile = 1;
    CArchive ar;
    // The construction base in the older layout, with the layer and the construction embedded as
    // records of their own. Of these values the test checks the area, 50.
    ar << "Gammelt gulv" << std::int32_t{3};
    ar.WriteCount(0);
    ar << 50.0f << 0.0f << 40.0f << 0.2f << std::int32_t{1} << std::int32_t{1} << std::int32_t{2}
       << std::int32_t{5};
    ar << 0.0f << 0.0f << 0.0f;
    ar << "Lag" << 0.0f << 44.0f << std::int32_t{0};
    ar << "Konstruksjon" << 0.33f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    // The floor's own fields follow the order of FloorRecord: perimeter 30, foundation 0.4, type
    // 2, then the typed values of ground and edge insulation.
    ar << 30.0f << 0.4f << std::int32_t{2} << 123.0f << 9.0f << 0.04f << 8.0f;
    // This layout stops after the edge insulation's flag; the unheated zone's flag and factor of
    // the current record are not there. The ground's flag is stored as 0 and the edge insulation's
    // as 1, which decides below whose embedded values are taken.
    ar << std::int32_t{1} << 0.5f << std::int32_t{0} << std::int32_t{0} << std::int32_t{1};
    // The ground and the edge insulation are embedded with a name and two values each, where the
    // current record stores the items after the fields.
    ar << "Grunn" << 700.0f << 2.5f << "Kant" << 6.0f << 0.03f;
    const Bytes bytes = ar.GetBytes();
    const CClassRegistry registry = Registry();
    CArchive in(bytes, registry);
    in.SetContext(&f.test.Context());
    CFloor& floor = CFloor::Create(&f.document, f.zone, -1);
    floor.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    const CFloor::CInputs& read = floor.GetInputs();
    EXPECT_EQ(floor.GetArea(), 50.0f);
    EXPECT_EQ(read.perimeter, 30.0f);
    EXPECT_EQ(read.foundation, 0.4f);
    EXPECT_EQ(read.floorType, 2);
    // The flag was stored as 0 but reads as 1: the embedded 700 and 2.5 replace the typed 123 and
    // 9 and are put in force as the user's own values.
    EXPECT_EQ(read.ground.own, 1);
    EXPECT_EQ(read.ground.heatCapacity, 700.0f);
    EXPECT_EQ(read.ground.conductivity, 2.5f);
    // The edge insulation was already the user's own: its typed values stay.
    EXPECT_EQ(read.edge.own, 1);
    // The embedded 6 and 0.03 are passed over here, because the stored flag of 1 already put the
    // typed 0.04 and 8 in force.
    EXPECT_EQ(read.edge.conductivity, 0.04f);
    EXPECT_EQ(read.edge.thickness, 8.0f);
    EXPECT_EQ(read.edge.depth, 0.5f);
    EXPECT_EQ(read.edge.vertical, 0);
    EXPECT_EQ(floor.GetGroundConditionName(), FirstItem(f, kGroundList)->GetName());
}

TEST(FloorStorage, XmlCarriesWhatTheFloorsTypeUsesAndTheExportCarriesEverything) {
    CEnvelopeFixture f;
    CFloor& floor = FilledFloor(f);
    // These attributes come from the construction base and precede the floor's own in every form
    // below. XmlAttributes is a sequence, so the comparisons fix the order of the attributes as
    // well as their values.
    const XmlAttributes base{{"area", "80.0"},
                             {"uvalue", "0.25"},
                             {"thermal_cap", "18.0"},
                             {"construction", "Standard konstruksjon"},
                             {"internal_layer", "Standard akkumulerende sjikt"}};
    XmlAttributes ground = base;
    // A floor on the ground leaves out everything about the unheated zone. The ground is written
    // as item "Leire" with the typed 1.80 and 600.00 beside it, while the edge insulation, being
    // the user's own, has "egendefinert" in place of the name XPS.
    ground.insert(ground.end(), {{"type", "grunn"},
                                 {"perimeter", "36.50"},
                                 {"foundation", "0.25"},
                                 {"ground_condition", "Leire"},
                                 {"ground_thermal_cond", "1.80"},
                                 {"ground_thermal_cap", "600.00"},
                                 {"edge_insulation_type", "horisontal"},
                                 {"edge_insulation_depth", "0.90"},
                                 {"edge_insulation_thickness", "7.50"},
                                 {"edge_insulation_product", "egendefinert"},
                                 {"edge_insulation_lambda", "0.036"}});
    std::unique_ptr<XmlElem> element = floor.WriteXml();
    EXPECT_EQ(element->GetName(), "floor");
    EXPECT_EQ(OwnXmlAttributes(*element), ground);

    XmlAttributes all = base;
    // The export names the type "floor_type" instead of "type", and states the presence of the
    // edge insulation in an attribute of its own.
    all.insert(all.end(), {{"floor_type", "friluft"},
                           {"perimeter", "36.50"},
                           {"foundation", "0.25"},
                           {"ground_condition", "Leire"},
                           {"ground_thermal_cond", "1.80"},
                           {"ground_thermal_cap", "600.00"},
                           {"edge_insulation", "yes"},
                           {"edge_insulation_type", "horisontal"},
                           {"edge_insulation_depth", "0.90"},
                           {"edge_insulation_thickness", "7.50"},
                           {"edge_insulation_product", "egendefinert"},
                           {"edge_insulation_lambda", "0.036"},
                           {"unheated_zone", "Kaldloft"},
                           {"heat_loss_coeff", "0.65"}});
    // The type is changed to outdoor air before the export, which shows that its ground, edge and
    // unheated-zone attributes do not depend on the type. The ordinary XML of the same floor then
    // has just the type after the base.
    CFloor::CInputs in = floor.GetInputs();
    in.floorType = FloorType::kOutdoorAir;
    floor.SetInputs(in);
    EXPECT_EQ(OwnXmlAttributes(*floor.WriteXmlV7()), all);
    XmlAttributes outdoor = base;
    outdoor.emplace_back("type", "friluft");
    EXPECT_EQ(OwnXmlAttributes(*floor.WriteXml()), outdoor);
    in.floorType = FloorType::kUnheatedZone;
    floor.SetInputs(in);
    XmlAttributes unheated = base;
    unheated.insert(unheated.end(),
                    {{"type", "uoppvarmet"}, {"unheated_zone", "Kaldloft"}, {"heat_loss_coeff", "0.65"}});
    EXPECT_EQ(OwnXmlAttributes(*floor.WriteXml()), unheated);
}

TEST(FloorStorage, EveryTypeReadsBackFromItsXml) {
    for (const int floorType : {FloorType::kGround, FloorType::kOutdoorAir, FloorType::kUnheatedZone}) {
        SCOPED_TRACE(floorType);
        CEnvelopeFixture f;
        CFloor& floor = FilledFloor(f);
        CFloor::CInputs in = floor.GetInputs();
        in.floorType = floorType;
        floor.SetInputs(in);
        CEnvelopeFixture g;
        // The floor is read into another fixture, so nothing can come from the object that was
        // written.
        ASSERT_EQ(ReadXmlChildText(g, g.zone, XmlText(floor.WriteXml())), 1);
        EXPECT_TRUE(g.Messages().empty());
        const auto& read = dynamic_cast<const CFloor&>(*g.zone.GetChildren().front());
        EXPECT_EQ(read.GetInputs().floorType, floorType);
        EXPECT_EQ(read.GetArea(), floor.GetArea());
        // ExpectSameFloor would not do here: over outdoor air, for instance, the perimeter is not
        // in the XML and reads back as the default. Equal UA shows that the values this type's
        // heat loss depends on did survive.
        EXPECT_EQ(read.GetUA(), floor.GetUA());
    }
}

TEST(FloorStorage, XmlWordsAreReadInAnyCaseAndAnUnknownOrMissingTypeFails) {
    struct Case {
        const char* text;
        int result;
        int floorType;
        int vertical;
        std::vector<std::string> messages;
    };
    const std::string unknownType =
        "Feil ved lesing av xml-fli: Ukjent gulvtype; må være 'Grunn', 'Friluft' eller 'Uoppvarmet'";
    const std::string unknownEdge =
        "Feil ved lesing av xml-fli: Ukjent kantisolasjon; må være 'Vertikal', eller 'Horisontal'";
    // The three numbers are the reader's result, the floor type and the orientation. "UOPPVARMET"
    // with "Horisontal" gives 1, 2 and 0. A missing type is reported just like an unknown one, and
    // a perimeter of 10001 is refused because the range ends at 10000.
    const Case cases[] = {
        {R"(<floor type="Grunn"/>)", 1, 0, 1, {}},
        {R"(<floor type="Friluft"/>)", 1, 1, 1, {}},
        {R"(<floor type="UOPPVARMET" edge_insulation_type="Horisontal"/>)", 1, 2, 0, {}},
        {R"(<floor/>)", 0, 0, 1, {unknownType}},
        {R"(<floor type="kjeller"/>)", 0, 0, 1, {unknownType}},
        {R"(<floor type="grunn" edge_insulation_type="skrå"/>)", 0, 0, 1, {unknownEdge}},
        {R"(<floor type="grunn" perimeter="10001"/>)",
         0,
         0,
         1,
         {"Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'perimeter' (floor) er: 0,00 - "
          "10000,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEnvelopeFixture f;
        EXPECT_EQ(ReadXmlChildText(f, f.zone, c.text), c.result);
        EXPECT_EQ(f.Messages(), c.messages);
        // A refused floor still hangs in the zone, so it can be examined after a result of 0. It
        // then has the defaults, type 0 and orientation 1.
        const auto& read = dynamic_cast<const CFloor&>(*f.zone.GetChildren().front());
        EXPECT_EQ(read.GetInputs().floorType, c.floorType);
        EXPECT_EQ(read.GetInputs().edge.vertical, c.vertical);
    }
}

TEST(FloorStorage, EdgeInsulationIsPresentInXmlExactlyWhenItsDepthOrThicknessIsGiven) {
    struct Case {
        const char* text;
        int present;
    };
    // Being given is what counts, not the number: a depth of "0" makes the insulation present.
    // Orientation and conductivity alone do not, and they even clear the presence that a new floor
    // starts with.
    const Case cases[] = {
        {R"(<floor type="grunn" edge_insulation_type="vertikal" edge_insulation_lambda="0.04"/>)", 0},
        {R"(<floor type="grunn" edge_insulation_depth="0"/>)", 1},
        {R"(<floor type="grunn" edge_insulation_thickness="12"/>)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEnvelopeFixture f;
        ASSERT_EQ(ReadXmlChildText(f, f.zone, c.text), 1);
        EXPECT_EQ(dynamic_cast<const CFloor&>(*f.zone.GetChildren().front()).GetInputs().edge.present,
                  c.present);
    }
}

// The typed ground values are read, but without "egendefinert" the item's are in force.
TEST(FloorStorage, XmlGroundValuesStandBesideTheNamedItem) {
    CEnvelopeFixture f;
    // The result is 1 in spite of the unknown unheated zone, since an unknown item name is no
    // error in XML.
    ASSERT_EQ(ReadXmlChildText(f, f.zone,
                               R"(<floor type="grunn" ground_condition="Leire" ground_thermal_cond="3.5"
                                         ground_thermal_cap="900" unheated_zone="Ukjent"/>)"),
              1);
    const auto& read = dynamic_cast<const CFloor&>(*f.zone.GetChildren().front());
    EXPECT_EQ(read.GetInputs().ground.conductivity, 3.5f);
    EXPECT_EQ(read.GetInputs().ground.GetConductivity(), kClayConductivity);
    EXPECT_EQ(read.GetInputs().ground.GetHeatCapacity(), kClayCapacity);
    EXPECT_EQ(read.GetGroundConditionName(), "Leire");
    // A name the database does not know keeps the item.
    EXPECT_EQ(read.GetUnheatedZoneName(), FirstItem(f, kUnheatedZoneList)->GetName());
    // Naming an item in the XML moves the floor's use from the first item to that one.
    EXPECT_EQ(f.Item(kGroundList, "Leire")->GetUserCount(), 1);
    EXPECT_EQ(FirstItem(f, kGroundList)->GetUserCount(), 0);
}

// What the page takes reads back: an edge insulation up to 1000 cm thick.
TEST(FloorStorage, XmlTakesTheEdgeInsulationThicknessThePageTakes) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Gulv");
    CFloor::CInputs in = floor.GetInputs();
    // The limit itself is allowed. The own-value flag stays 0, so the typed thickness is written
    // and read even while the item's is in force.
    in.edge.thickness = 1000.0f;
    floor.SetInputs(in);
    CEnvelopeFixture g;
    ASSERT_EQ(ReadXmlChildText(g, g.zone, XmlText(floor.WriteXml())), 1);
    EXPECT_EQ(dynamic_cast<const CFloor&>(*g.zone.GetChildren().front()).GetInputs().edge.thickness, 1000.0f);

    CEnvelopeFixture h;
    // One hundredth above the limit is enough to be refused.
    EXPECT_EQ(ReadXmlChildText(h, h.zone, R"(<floor type="grunn" edge_insulation_thickness="1000.01"/>)"), 0);
    EXPECT_EQ(h.Messages(),
              std::vector<std::string>{"Feil ved lesing av xml-fil: Tillatt intervall for "
                                       "variabelen 'edge_insulation_thickness' (floor) er: 0,00 - "
                                       "1000,00"});
}

TEST(FloorStorage, ClipboardTextCarriesEveryValueAndTheItemsByName) {
    CEnvelopeFixture f;
    CFloor& floor = FilledFloor(f);
    std::string own;
    floor.WriteText(own);
    // The search skips the lines of the construction base and starts at the type and perimeter.
    // From there each group has its flag before its item name: 0, Leire, 600.00, 1.80 for the
    // ground; 1, 0, 0.90 for presence, orientation and depth; then 1, XPS, 0.036, 7.50 for the
    // edge insulation.
    EXPECT_EQ(
        own.substr(own.find("\n0\n36.50\n")),
        "\n0\n36.50\n0.25\n0\nLeire\n600.00\n1.80\n1\n0\n0.90\n1\nXPS\n0.036\n7.50\n0\nKaldloft\n0.65\n");

    const std::string text = floor.GetClipboardText();
    CEnvelopeFixture g;
    std::string_view rest = text;
    std::string_view typeLine;
    // The first line holds the element type and must be taken off before ReadText, which expects
    // the element's own lines. It also tells a paste which maker to call.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "5");
    CInputPage* made = g.test.Context().State<CElementMakers>().Make(ElementType::Floor, g.zone);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->ReadText(rest));
    // ReadText moves the view forward as it reads, so an empty rest proves that each line was
    // used. The view points into `text`, which has to outlive it.
    EXPECT_TRUE(rest.empty());
    ExpectSameFloor(floor, dynamic_cast<CFloor&>(*made));
    EXPECT_EQ(g.Item(kEdgeInsulationList, "XPS")->GetUserCount(), 1);
    EXPECT_EQ(FirstItem(g, kEdgeInsulationList)->GetUserCount(), 0);
}

TEST(FloorStorage, ClipboardTextMendsTheTypeAndOrientationAndLosesUnknownItems) {
    CEnvelopeFixture f;
    std::string text = FilledFloor(f).GetClipboardText();
    // Each count is the length of the text searched for, here 9, so exactly that piece is
    // replaced. The neighbouring perimeter and depth make the bare 0 lines unambiguous. A pattern
    // that is not found makes replace throw, so a changed format cannot pass unnoticed.
    text.replace(text.find("\n0\n36.50\n"), 9, "\n9\n36.50\n");
    text.replace(text.find("\nLeire\n"), 7, "\nSand\n");
    text.replace(text.find("\n0\n0.90\n"), 8, "\n4\n0.90\n");
    CEnvelopeFixture g;
    std::string_view rest = text;
    std::string_view typeLine;
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    CFloor& read = CFloor::Create(&g.document, g.zone, -1);
    ASSERT_TRUE(read.ReadText(rest));
    EXPECT_EQ(read.GetInputs().floorType, FloorType::kGround);
    EXPECT_EQ(read.GetInputs().edge.vertical, 1);
    // An unknown name leaves the floor without an item here, whereas XML keeps the item the floor
    // already had. The default item loses its user as well.
    EXPECT_EQ(read.GetGroundConditionName(), "");
    EXPECT_EQ(FirstItem(g, kGroundList)->GetUserCount(), 0);

    // A text that ends early is refused.
    std::string shortText = FilledFloor(f).GetClipboardText();
    // The cut drops the last two lines, the unheated zone's name and factor.
    shortText.resize(shortText.rfind("Kaldloft"));
    rest = shortText;
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_FALSE(CFloor::Create(&g.document, g.zone, -1).ReadText(rest));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
