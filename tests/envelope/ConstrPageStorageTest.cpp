// The construction base in its stored forms: the project document byte for byte with its items,
// the older programs' record, project XML and clipboard text, and the damaged inputs they refuse.
#include "EnvelopeFixture.h"

#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "model/XmlFields.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <utility>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Keeps the attributes as pairs in document order, so a comparison checks names, values and order
// together. The pairs hold their own strings and stay valid after the element is given away.
Attributes AttributesOf(const XmlElem& element) {
    Attributes attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), attribute->GetValue());
    }
    return attributes;
}

// Adds a wall with layer kind 0 and construction type 0, whose default items are the fronts of
// lists 1 and 4. The zone owns the element; the reference is good until the zone removes it.
CConstrPage& AddConstruction(CEnvelopeFixture& f) {
    return f.zone.AddChild(std::make_unique<CConstrPage>(&f.document, &f.zone, ElementType::Wall, 0, 0), -1);
}

// The base element of `f` read from `text` (one element's XML): the reader's result.
int ReadXmlText(CEnvelopeFixture& f, CConstrPage& element, const std::string& text) {
    // The document owns the root element, so it has to live until ReadXml returns. The result is 1
    // for a complete read and 0 when the reader stopped at an error.
    XmlDoc xml;
    xml.LoadText(text);
    CXmlReadContext context = f.Reader();
    return element.ReadXml(*xml.GetRoot(), context);
}

TEST(ConstrPageStorage, TheArchiveHoldsTheValuesTheKindsAndTheItemsByValue) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f);
    element.SetArea(12.5f);
    element.SetDatabaseItem(f.Item(1, "Betong"));
    CArchive ar;
    element.Serialize(ar);

    // The stored heat capacity is the layer's, which the element takes.
    CArchive expected;
    // The qualified call writes just the base class part, where a plain call would run the
    // override under test. The rest is then written by hand to fix the layout.
    element.CInputPage::Serialize(expected);
    // The order is area, heat capacity, U-value. The U-value is still that of the standard
    // construction, because only the layer was replaced.
    expected << 12.5f << kConcreteCapacity << kStandardWallU;
    // Two own flags come first, then the layer kind and the construction type; all are 0 for this
    // wall.
    expected << std::int32_t{0} << std::int32_t{0} << std::int32_t{0} << std::int32_t{0};
    // The items follow in full, layer before construction. Swapping these two lines would describe
    // another file format.
    f.Item(1, "Betong")->Serialize(expected);
    f.database->GetList(4).front()->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());
}

TEST(ConstrPageStorage, ItemsComeBackAsTheInstalledOnesAndAMissingItemAsNone) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f);
    CConstructionData data;
    element.GetConstructionData(data);
    // The record takes a CConstruction pointer while the fixture hands out the base type; the cast
    // holds because list 4 contains constructions.
    data.construction = static_cast<CConstruction*>(f.Item(4, "Tung vegg"));
    // With no layer, the typed 33.0 and its flag are what the element has, so the round trip must
    // keep a null link as well as the typed value.
    data.layer = nullptr;
    data.ownLayer = 1;
    data.heatCapacity = 33.0f;
    element.SetConstructionData(data);
    const Bytes bytes = Store(element);

    CEnvelopeFixture g;
    // Loading into a second fixture shows that the link is found again in the database of the
    // reader: the pointer expected below is the second fixture's item, not the one that was
    // stored.
    std::unique_ptr<CObject> object = Load(g, bytes);
    auto* read = dynamic_cast<CConstrPage*>(object.get());
    ASSERT_NE(read, nullptr);
    CConstructionData readData;
    read->GetConstructionData(readData);
    EXPECT_EQ(readData.construction, g.Item(4, "Tung vegg"));
    EXPECT_EQ(readData.layer, nullptr);
    EXPECT_EQ(readData.ownLayer, 1);
    EXPECT_EQ(readData.heatCapacity, 33.0f);
    // The loaded element must also have registered itself as a user of the item, once.
    EXPECT_EQ(g.Item(4, "Tung vegg")->GetUserCount(), 1);
    EXPECT_TRUE(g.Messages().empty());
}

TEST(ConstrPageStorage, AStoredKindWithoutAListIsADamagedRecord) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f);
    CArchive ar;
    // A sound record is stored once and then damaged in copies. The base part is stored separately
    // because its length gives the position of the kinds.
    element.Serialize(ar);
    CArchive base;
    element.CInputPage::Serialize(base);
    // The kinds follow the base part, three floats and two flags.
    const auto kindsAt = static_cast<std::ptrdiff_t>(base.GetBytes().size() + 5 * 4);
    const CClassRegistry registry = Registry();
    // In each pair one kind has no list and the other is the valid 0, so the layer kind and the
    // construction type are each shown to be checked on their own.
    for (const auto& [layerKind, constructionType] : {std::pair{3, 0}, std::pair{0, 7}, std::pair{-1, 0}}) {
        SCOPED_TRACE(std::to_string(layerKind) + "/" + std::to_string(constructionType));
        Bytes bytes = ar.GetBytes();
        CArchive kinds;
        kinds << std::int32_t{layerKind} << std::int32_t{constructionType};
        // Overwrites the eight bytes of the two kinds in place. Length and all other bytes stay as
        // they were, so the exception can only come from the kinds.
        std::copy(kinds.GetBytes().begin(), kinds.GetBytes().end(), bytes.begin() + kindsAt);
        CArchive in(bytes, registry);
        in.SetContext(&f.test.Context());
        CConstrPage loaded;
        EXPECT_THROW(loaded.Serialize(in), CArchiveException);
    }
}

// The older programs' record of a construction with the two flags and values of its own, and
// embedded records of 44 Wh/(m²K) and 0.33 W/(m²K).
Bytes LegacyRecord(std::int32_t ownLayer, std::int32_t ownConstruction) {
    CArchive ar;
    ar << "Gammel" << std::int32_t{7};
    ar.WriteCount(0);
    // After the area of 14 and one more value come the typed heat capacity 11 and U-value 0.9,
    // then the flags that choose between these and the embedded records.
    ar << 14.0f << 99.0f << 11.0f << 0.9f << ownLayer << ownConstruction << std::int32_t{0}
       << std::int32_t{0};
    ar << 1.0f << 2.0f << 3.0f;
    // The heat capacity is the second number of the layer record, while in the construction record
    // the U-value comes first. The numbers around them all differ, so a value read from the wrong
    // place would show.
    ar << "Lag" << 5.0f << 44.0f << std::int32_t{1};
    ar << "Konstruksjon" << 0.33f << 6.0f << 7.0f << 8.0f << std::int32_t{2};
    return ar.GetBytes();
}

TEST(ConstrPageStorage, TheOlderProgramsRecordAlwaysLeavesTypedValues) {
    struct Case {
        std::int32_t ownLayer;
        std::int32_t ownConstruction;
        float heatCapacity; // [Wh/(m²K)]
        float uValue;       // [W/(m²K)]
    };
    const CClassRegistry registry = Registry();
    // A flag of 0 takes the value from the embedded record, a flag of 1 the typed one. The row {1,
    // 0} mixes them: 11 from the typed capacity and 0.33 from the construction record.
    for (const Case& c : {Case{0, 0, 44.0f, 0.33f}, Case{1, 1, 11.0f, 0.9f}, Case{1, 0, 11.0f, 0.33f}}) {
        SCOPED_TRACE(std::to_string(c.ownLayer) + std::to_string(c.ownConstruction));
        CEnvelopeFixture f;
        CConstrPage& element = AddConstruction(f);
        const Bytes bytes = LegacyRecord(c.ownLayer, c.ownConstruction);
        CArchive ar(bytes, registry);
        element.LoadLegacy(ar);
        // The reader must consume the record to its last byte, also the values it has no use for,
        // or whatever follows in an archive would be read from the wrong position.
        EXPECT_EQ(ar.BytesLeft(), 0u);
        CConstructionData data;
        element.GetConstructionData(data);
        EXPECT_EQ(element.GetNameText(), "Gammel");
        EXPECT_EQ(element.GetId(), 7);
        EXPECT_EQ(element.GetArea(), 14.0f);
        // Both flags end as 1 even when the record had 0, since the chosen values are kept as
        // typed ones. The element's link stays on its default construction.
        EXPECT_EQ(data.ownLayer, 1);
        EXPECT_EQ(data.ownConstruction, 1);
        EXPECT_EQ(data.heatCapacity, c.heatCapacity);
        EXPECT_EQ(data.uValue, c.uValue);
        EXPECT_EQ(element.GetConstructionName(), "Standard konstruksjon");
    }
}

TEST(ConstrPageStorage, XmlWritesTheFiveAttributesAndReadsThemBack) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f);
    element.SetName("Vegg");
    element.SetArea(12.25f);
    element.SetDatabaseItem(f.Item(4, "Tung vegg"));
    // Typing the capacity sets the layer's own flag, which the XML expresses by the name
    // "egendefinert" in place of a layer name.
    SetOwnHeatCapacity(element, 150.0f);
    std::unique_ptr<XmlElem> xml = element.WriteXml();
    const Attributes attributes = AttributesOf(*xml);
    ASSERT_EQ(attributes.size(), 9u);
    // The first four of the nine attributes are skipped; the five compared are the construction's
    // own. The U-value is written with two decimals and the heat capacity with one.
    EXPECT_EQ(Attributes(attributes.begin() + 4, attributes.end()),
              (Attributes{{"area", "12.25"},
                          {"uvalue", "0.30"}, // Tung vegg's
                          {"thermal_cap", "150.0"},
                          {"construction", "Tung vegg"},
                          {"internal_layer", "egendefinert"}}));
    EXPECT_EQ(AttributesOf(*element.WriteXmlV7()), attributes);

    // Capacities up to 200 read back, as every construction page takes them.
    CEnvelopeFixture g;
    CConstrPage& read = AddConstruction(g);
    // The element is handed over here and must not be used afterwards, which is why its attributes
    // were compared before this point.
    ASSERT_EQ(ReadXmlText(g, read, XmlText(std::move(xml))), 1);
    CConstructionData readData;
    read.GetConstructionData(readData);
    EXPECT_EQ(read.GetNameText(), "Vegg");
    EXPECT_EQ(read.GetArea(), 12.25f);
    EXPECT_EQ(readData.heatCapacity, 150.0f);
    EXPECT_EQ(readData.ownLayer, 1);
    // "egendefinert" names no item, so the layer link stays on the default item of the new wall
    // while the typed 150 is in force.
    EXPECT_EQ(readData.layer, g.database->GetList(1).front().get());
    EXPECT_EQ(readData.construction, g.Item(4, "Tung vegg"));
    // Taking the named construction moves the element from one user list to the other: the named
    // item gains a user and the default one loses it.
    EXPECT_EQ(g.Item(4, "Tung vegg")->GetUserCount(), 1);
    EXPECT_EQ(g.database->GetList(4).front()->GetUserCount(), 0);
    EXPECT_TRUE(g.Messages().empty());
}

// Project XML gives the values an element had when it was written: while it takes them from its
// items the element stores the items' values as the database holds them now, typed ones as read.
TEST(ConstrPageStorage, XmlValuesOfItemsTakenAreTheItemsNow) {
    // The text of each row gives 0.99 and 99.0, which differ from the items' values, so the result
    // tells whether a value came from the text or from the item.
    struct Case {
        const char* text;
        float uValue;
        float heatCapacity;
    };
    const Case cases[] = {
        {R"(<facade uvalue="0.99" thermal_cap="99.0" construction="Tung vegg" internal_layer="Betong"/>)",
         kHeavyWallU, kConcreteCapacity},
        {R"(<facade uvalue="0.99" thermal_cap="99.0" construction="egendefinert" internal_layer="Betong"/>)",
         0.99f, kConcreteCapacity},
        {R"(<facade uvalue="0.99" thermal_cap="99.0" construction="Tung vegg" internal_layer="egendefinert"/>)",
         kHeavyWallU, 99.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEnvelopeFixture f;
        CConstrPage& read = AddConstruction(f);
        ASSERT_EQ(ReadXmlText(f, read, c.text), 1);
        CConstructionData data;
        read.GetConstructionData(data);
        EXPECT_EQ(data.uValue, c.uValue);
        EXPECT_EQ(data.heatCapacity, c.heatCapacity);
    }
}

TEST(ConstrPageStorage, XmlKeepsTheItemOfAnUnknownOrAbsentNameAndStopsAtABadNumber) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f);
    CConstructionData data;
    element.GetConstructionData(data);
    // The flag is set beforehand so that the read has something to clear: XML without a
    // construction name puts the item back in force instead of leaving the typed value.
    data.ownConstruction = 1;
    element.SetConstructionData(data);
    // The area has a decimal comma, which the reader accepts as 3.5. The unknown layer name is no
    // error and leaves the layer link as it was.
    ASSERT_EQ(ReadXmlText(f, element, R"(<facade internal_layer="Ukjent" area="3,5"/>)"), 1);
    element.GetConstructionData(data);
    EXPECT_EQ(data.ownConstruction, 0);
    EXPECT_EQ(data.ownLayer, 0);
    EXPECT_EQ(element.GetConstructionName(), "Standard konstruksjon");
    EXPECT_EQ(element.GetLayerName(), "Standard akkumulerende sjikt");
    EXPECT_EQ(element.GetArea(), 3.5f);

    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"(<facade area="100001"/>)",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'area' (facade) er: 0,00 - 100000,00"},
        {R"(<facade uvalue="tjue"/>)",
         "Feil ved lesing av xml-fil: Verdien 'tjue' for variabelen 'uvalue' (facade) er ikke ett tall"},
        {R"(<facade thermal_cap="200.5" construction="Tung vegg"/>)",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'thermal_cap' (facade) er: 0,00 - "
         "200,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEnvelopeFixture g;
        CConstrPage& read = AddConstruction(g);
        EXPECT_EQ(ReadXmlText(g, read, c.text), 0);
        // Exactly one message is expected, because reading ends at the first bad value.
        EXPECT_EQ(g.Messages(), std::vector<std::string>{c.message});
        // In the last row a known construction accompanies the capacity of 200.5, and it must not
        // be taken once the read has failed.
        EXPECT_EQ(read.GetConstructionName(), "Standard konstruksjon");
    }
}

TEST(ConstrPageStorage, ClipboardTextHasElevenLinesAndReadsBackWithTheItems) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f);
    element.SetArea(12.25f);
    element.SetDatabaseItem(f.Item(1, "Betong"));
    element.SetSolarExposure(1, 0.65f);
    std::string text;
    element.WriteText(text);
    // The order is area, construction type, own flag, construction name, U-value, layer kind, own
    // flag, layer name, heat capacity, solar flag, absorption. The area has one decimal, so 12.25
    // is stored as 12.2 and comes back as 12.2.
    EXPECT_EQ(text, "12.2\n0\n0\nStandard konstruksjon\n0.25\n0\n0\nBetong\n60.0\n1\n0.65\n"); // Betong's

    CEnvelopeFixture g;
    CConstrPage& read = AddConstruction(g);
    // ReadText expects three lines, starting with name and comment, that WriteText does not write,
    // so they are put in front here. The word at the end stands for the next content on the
    // clipboard.
    const std::string full = "Navn\nKommentar\n\n" + text + "neste";
    std::string_view rest = full;
    ASSERT_TRUE(read.ReadText(rest));
    // The reader moves the view past the lines it used, so the caller can go on from there. The
    // view points into the string above, which has to outlive it.
    EXPECT_EQ(rest, "neste");
    EXPECT_EQ(read.GetNameText(), "Navn");
    EXPECT_EQ(read.GetArea(), 12.2f);
    EXPECT_EQ(read.GetLayerName(), "Betong");
    EXPECT_EQ(read.GetConstructionName(), "Standard konstruksjon");
    EXPECT_EQ(read.IsSolarExposed(), 1);
    EXPECT_EQ(read.GetAbsorption(), 0.65f);
    EXPECT_EQ(g.Item(1, "Betong")->GetUserCount(), 1);
    EXPECT_EQ(g.database->GetList(1).front()->GetUserCount(), 0);
}

TEST(ConstrPageStorage, ClipboardTextWithUnknownNamesLeavesNoItemsAndDamagedTextIsRefused) {
    CEnvelopeFixture f;
    CConstrPage& read = AddConstruction(f);
    // The construction name is unknown and the layer name empty. Unlike the XML reader, which
    // keeps the current item, this one clears both links and leaves the user lists.
    std::string_view text = "N\n\n\n10.0\n0\n0\nUkjent\n0.25\n0\n0\n\n18.0\n0\n0.80\n";
    ASSERT_TRUE(read.ReadText(text));
    EXPECT_EQ(read.GetConstructionName(), "");
    EXPECT_EQ(read.GetLayerName(), "");
    EXPECT_EQ(f.database->GetList(4).front()->GetUserCount(), 0);

    // The four texts have, in turn, construction type 9, layer kind 3, an area that is no number,
    // and an end before the layer name.
    for (const char* damaged :
         {"N\n\n\n10.0\n9\n0\n\n0.25\n0\n0\n\n18.0\n0\n0.80\n",
          "N\n\n\n10.0\n0\n0\n\n0.25\n3\n0\n\n18.0\n0\n0.80\n",
          "N\n\n\nti\n0\n0\n\n0.25\n0\n0\n\n18.0\n0\n0.80\n", "N\n\n\n10.0\n0\n0\n\n0.25\n0\n0\n"}) {
        SCOPED_TRACE(damaged);
        std::string_view rest = damaged;
        EXPECT_FALSE(read.ReadText(rest));
    }
    // The same element went through all the refused texts, so its kinds must still be the 0 it was
    // created with, not the 9 or the 3.
    EXPECT_EQ(read.GetConstructionType(), 0);
    EXPECT_EQ(read.GetLayerKind(), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
