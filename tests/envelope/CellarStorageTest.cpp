// The cellar in its stored forms: the project document, the older programs' record, project XML, the
// version-7 export with the fill depth, and clipboard text.
#include "GroundElements.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A cellar of 60 m² with walls of 28 m × 2.1 m × 0.35 m of concrete and its own U-value, on clay.
CCellar& FilledCellar(CEnvelopeFixture& f) {
    // The cellar the archive, XML and clipboard tests share. The numbers differ between floor and
    // wall (35 against 55 for heat capacity), so a stored form that mixed the two up would show in
    // the comparison.
    CCellar& cellar = AddCellar(f, "Kjeller");
    cellar.SetDatabaseItem(f.Item(kWallLayerList, "Betong"));
    cellar.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    SetOwnHeatCapacity(cellar, 35.0f);
    // The copy is taken after the items are chosen, because SetInputs writes the whole struct
    // back: a copy from before would undo anything the choice had put there. The flags for own
    // wall layer and own ground are left at 0, so the stored forms name Betong and Leire beside
    // the typed values.
    CCellar::CInputs in = cellar.GetInputs();
    in.wallLength = 28.0f;
    in.wallHeight = 2.1f;
    in.wallThickness = 0.35f;
    in.wall.ownConstruction = 1;
    in.wall.uValue = 0.18f;
    in.wall.heatCapacity = 55.0f;
    in.ground.heatCapacity = 650.0f;
    in.ground.conductivity = 1.9f;
    cellar.SetInputs(in);
    return cellar;
}

// Compares names instead of item pointers, since the two cellars may belong to fixtures with lists
// of their own. The floats are compared exactly, which holds through the text forms too: the
// values have no more decimals than are written, so 0.35 reads back as the same float.
void ExpectSameCellar(const CCellar& expected, const CCellar& actual) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetArea(), expected.GetArea());
    EXPECT_EQ(actual.GetHeatCapacity(), expected.GetHeatCapacity());
    const CCellar::CInputs& a = actual.GetInputs();
    const CCellar::CInputs& e = expected.GetInputs();
    EXPECT_EQ(a.wallLength, e.wallLength);
    EXPECT_EQ(a.wallHeight, e.wallHeight);
    EXPECT_EQ(a.wallThickness, e.wallThickness);
    EXPECT_EQ(a.wall.uValue, e.wall.uValue);
    EXPECT_EQ(a.wall.ownConstruction, e.wall.ownConstruction);
    EXPECT_EQ(a.wall.heatCapacity, e.wall.heatCapacity);
    EXPECT_EQ(a.wall.ownLayer, e.wall.ownLayer);
    EXPECT_EQ(a.ground.heatCapacity, e.ground.heatCapacity);
    EXPECT_EQ(a.ground.conductivity, e.ground.conductivity);
    EXPECT_EQ(a.ground.own, e.ground.own);
    EXPECT_EQ(actual.GetWallLayerName(), expected.GetWallLayerName());
    EXPECT_EQ(actual.GetWallConstructionName(), expected.GetWallConstructionName());
    EXPECT_EQ(actual.GetGroundConditionName(), expected.GetGroundConditionName());
}

TEST(CellarStorage, TheArchiveHoldsTheWallsAndGroundThenTheThreeItems) {
    CEnvelopeFixture f;
    CCellar& cellar = FilledCellar(f);
    CArchive ar;
    cellar.Serialize(ar);
    CArchive expected;
    // The part shared with other constructions is written by the base class itself, so that only
    // the cellar's own fields are spelt out below.
    cellar.CConstrPage::Serialize(expected);
    // The bytes are compared, so order and type both count: the wall's heat capacity 55 comes
    // before its U-value 0.18, and of the three flags the last is the wall's own construction.
    expected << 28.0f << 2.1f << 0.35f << 55.0f << 0.18f << std::int32_t{0} << std::int32_t{0}
             << std::int32_t{1} << 650.0f << 1.9f;
    // The items follow in the order wall layer, wall construction, ground. The construction is
    // written even though the cellar is marked as having its own.
    f.Item(kWallLayerList, "Betong")->Serialize(expected);
    FirstItem(f, kCellarWallConstructionList)->Serialize(expected);
    f.Item(kGroundList, "Leire")->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    CEnvelopeFixture g;
    std::unique_ptr<CObject> object = Load(g, Store(cellar));
    auto* read = dynamic_cast<CCellar*>(object.get());
    ASSERT_NE(read, nullptr);
    ExpectSameCellar(cellar, *read);
    // Reading must bind to the items of the second fixture and count the cellar once. The first
    // layer in the list has no user left, so a default choice made on the way does not linger.
    EXPECT_EQ(g.Item(kWallLayerList, "Betong")->GetUserCount(), 1);
    EXPECT_EQ(FirstItem(g, kWallLayerList)->GetUserCount(), 0);
}

TEST(CellarStorage, TheOlderProgramsCellarTakesItsEmbeddedRecordsAsTheUsersOwn) {
    CEnvelopeFixture f;
    // Tells the reading that the archive has the older layout. The flag lives in the context's
    // state, so the archive is given that same context before Serialize.
    f.test.Context().State<COlderProgramImport>().briFile = 1;
    CArchive ar;
    ar << "Gammel kjeller" << std::int32_t{8};
    ar.WriteCount(0);
    ar << 70.0f << 0.0f << 30.0f << 0.2f << std::int32_t{1} << std::int32_t{1} << std::int32_t{2}
       << std::int32_t{5};
    ar << 0.0f << 0.0f << 0.0f;
    ar << "Lag" << 0.0f << 44.0f << std::int32_t{0};
    ar << "Konstruksjon" << 0.33f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    // One float more than the five written today before the three flags. The flags say that only
    // the wall construction is the user's own.
    ar << 34.0f << 2.4f << 0.4f << 9.0f << 99.0f << 0.5f;
    ar << std::int32_t{0} << std::int32_t{0} << std::int32_t{1} << 1.0f << 2.0f;
    // The embedded records win over the numbers above where the flag was 0: 66 becomes the wall's
    // heat capacity, and 720 and 1.7 replace the ground's 1 and 2. Both flags then read as 1.
    ar << "Vegglag" << 0.0f << 66.0f << std::int32_t{0};
    ar << "Veggkonstruksjon" << 0.21f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    ar << "Grunn" << 720.0f << 1.7f;
    const Bytes bytes = ar.GetBytes();
    const CClassRegistry registry = Registry();
    CArchive in(bytes, registry);
    in.SetContext(&f.test.Context());
    CCellar& cellar = CCellar::Create(&f.document, f.zone, -1);
    cellar.Serialize(in);
    // A field of the older layout that was not read would leave bytes here.
    EXPECT_EQ(in.BytesLeft(), 0u);
    const CCellar::CInputs& read = cellar.GetInputs();
    EXPECT_EQ(read.wallLength, 34.0f);
    EXPECT_EQ(read.wallHeight, 2.4f);
    EXPECT_EQ(read.wallThickness, 0.4f);
    EXPECT_EQ(read.wall.ownLayer, 1);
    EXPECT_EQ(read.wall.heatCapacity, 66.0f);
    // The wall construction was already the user's own: its typed U-value stays.
    EXPECT_EQ(read.wall.ownConstruction, 1);
    EXPECT_EQ(read.wall.uValue, 0.5f);
    EXPECT_EQ(read.ground.own, 1);
    EXPECT_EQ(read.ground.heatCapacity, 720.0f);
    EXPECT_EQ(read.ground.conductivity, 1.7f);
}

TEST(CellarStorage, XmlCarriesWallsAndGroundAndTheExportTheFillDepth) {
    CEnvelopeFixture f;
    CCellar& cellar = FilledCellar(f);
    XmlAttributes attributes{{"area", "60.0"},
                             {"uvalue", "0.25"},
                             {"thermal_cap", "35.0"},
                             {"construction", "Standard konstruksjon"},
                             {"internal_layer", "egendefinert"},
                             {"wall_length", "28.00"},
                             {"wall_height", "2.10"},
                             {"wall_thickness", "0.35"},
                             {"wall_uvalue", "0.18"},
                             {"wall_thermal_cap", "55.0"},
                             {"wall_construction", "egendefinert"},
                             {"wall_internal_layer", "Betong"},
                             {"ground_condition", "Leire"},
                             {"ground_thermal_cond", "1.90"},
                             {"ground_thermal_cap", "650.00"}};
    std::unique_ptr<XmlElem> element = cellar.WriteXml();
    EXPECT_EQ(element->GetName(), "cellar");
    EXPECT_EQ(OwnXmlAttributes(*element), attributes);
    // Attributes are compared in order. Index 7 puts the fill depth between wall_height and
    // wall_thickness; for this cellar it equals the wall height, 2.10.
    attributes.insert(attributes.begin() + 7, {"fill_depth", "2.10"});
    EXPECT_EQ(OwnXmlAttributes(*cellar.WriteXmlV7()), attributes);

    CEnvelopeFixture g;
    ASSERT_EQ(ReadXmlChildText(g, g.zone, XmlText(std::move(element))), 1);
    EXPECT_TRUE(g.Messages().empty());
    ExpectSameCellar(cellar, dynamic_cast<const CCellar&>(*g.zone.GetChildren().front()));
    EXPECT_EQ(g.Item(kWallLayerList, "Betong")->GetUserCount(), 1);
}

// What the page takes reads back: walls up to 10000 m high and 200 Wh/(m²K); past it the reading fails.
TEST(CellarStorage, XmlTakesTheWallValuesThePageTakes) {
    struct Case {
        const char* text;
        int result;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {R"(<cellar wall_height="10000" wall_thermal_cap="200"/>)", 1, {}},
        {R"(<cellar wall_height="10000.5"/>)",
         0,
         {"Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'wall_height' (cellar) er: 0,00 - "
          "10000,00"}},
        {R"(<cellar wall_thermal_cap="200.5"/>)",
         0,
         {"Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'wall_thermal_cap' (cellar) er: 0,00 "
          "- "
          "200,00"}},
        {R"(<cellar ground_thermal_cond="-1"/>)",
         0,
         {"Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'ground_thermal_cond' (cellar) er: "
          "0,00 - 100,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh fixture for each case, so that messages from one do not count in the next.
        CEnvelopeFixture f;
        EXPECT_EQ(ReadXmlChildText(f, f.zone, c.text), c.result);
        EXPECT_EQ(f.Messages(), c.messages);
    }
    CEnvelopeFixture f;
    // The loop sees only result and messages; the first case is read again to check that the
    // limits themselves arrive in the cellar.
    ASSERT_EQ(ReadXmlChildText(f, f.zone, cases[0].text), 1);
    const auto& read = dynamic_cast<const CCellar&>(*f.zone.GetChildren().front());
    EXPECT_EQ(read.GetInputs().wallHeight, 10000.0f);
    EXPECT_EQ(read.GetInputs().wall.heatCapacity, 200.0f);
}

TEST(CellarStorage, ClipboardTextKeepsTheWallsHeatCapacityApartFromTheFloors) {
    CEnvelopeFixture f;
    CCellar& cellar = FilledCellar(f);
    std::string own;
    cellar.WriteText(own);
    // The cellar's own lines start at the wall length. Ground, construction and layer each have
    // their flag before the name, and the wall's heat capacity comes last, well away from the
    // floor's. If the line is missing, substr throws and the test fails.
    EXPECT_EQ(
        own.substr(own.find("\n28.00\n")),
        "\n28.00\n2.10\n0.35\n0\nLeire\n650.00\n1.90\n1\nStandard konstruksjon\n0.18\n0\nBetong\n55.00\n");

    const std::string text = cellar.GetClipboardText();
    CEnvelopeFixture g;
    std::string_view rest = text;
    std::string_view typeLine;
    // The type line must be taken off first, as ReadText expects only the element's own lines. It
    // moves rest forward as it reads, so an empty rest means that nothing was left over.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "6");
    CInputPage* made = g.test.Context().State<CElementMakers>().Make(ElementType::Cellar, g.zone);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->ReadText(rest));
    EXPECT_TRUE(rest.empty());
    ExpectSameCellar(cellar, dynamic_cast<CCellar&>(*made));
    EXPECT_EQ(g.Item(kWallLayerList, "Betong")->GetUserCount(), 1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
