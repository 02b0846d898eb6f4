// The partition in its stored forms: the project document with its items by value, the older programs'
// record, project XML with its type and facing words, the version-7 export and clipboard text.
#include "EnvelopeFixture.h"

#include "envelope/Partition.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "reference/UnheatedZone.h"
#include "reference/WindowType.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// The database's list numbers for the two kinds of item a partition can refer to besides its
// construction and layer. The same item name is looked up by them in each fixture.
constexpr int kWindowTypeList = 11;
constexpr int kUnheatedZoneList = 19;

// Messages are compared as whole strings, so a change of wording in the reader has to be made here
// too.
constexpr const char* kTypeMessage =
    "Feil ved lesing av xml-fil: Ukjent skillekonstruksjonstype (må være 'vegg', "
    "'vindu', 'himling' eller 'gulv')";
constexpr const char* kFacingMessage =
    "Feil ved lesing av xml-fil: Skillekonstruksjoner må vende mot 'samme sone', "
    "'annen sone' eller 'uoppvarmet sone'";

// Each value differs from its default and from the other five, so that two fields swapped in a
// stored form, or one left unread, show up in the comparison.
CPartitionConditions SomeConditions() {
    CPartitionConditions c;
    c.winterTemp = 15.5f;
    c.summerTemp = 28.0f;
    c.airExchange = 120.5f;
    c.summerHumidity = 70.0f;
    c.winterHumidity = 30.0f;
    c.co2 = 900.0f;
    return c;
}

// A window partition of 6 m² towards "Kaldloft", with the triple pane and a typed U-value
// that is not in force, and conditions of a room defined here.
CPartition& FilledPartition(CEnvelopeFixture& f) {
    CPartition& p = CPartition::Create(&f.document, f.zone, -1);
    p.SetName("Skille");
    // The line break puts the line-based clipboard form to the test: a comment that spilled over
    // into the next line would shift all that is read after it.
    p.SetComment("linje 1\nlinje 2");
    p.SetArea(6.0f);
    p.SetType(PartitionType::kWindow);
    p.SetFacing(PartitionFacing::kUnheated);
    p.SetConditions(SomeConditions());
    // Both items go through the same call, which tells from the item whether it is the window type
    // or the unheated zone.
    p.SetDatabaseItem(f.Item(kWindowTypeList, "Trelags rute"));
    p.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    // Flag 0 leaves the item's factor in force, yet the typed 0.35 is kept and stored beside it.
    p.SetOwnHeatLossFactor(0, 0.35f);
    return p;
}

// Exact comparison is possible because the values used here have exact float forms and lose
// nothing in the decimals the text forms write.
void ExpectSameConditions(const CPartitionConditions& a, const CPartitionConditions& b) {
    EXPECT_EQ(a.winterTemp, b.winterTemp);
    EXPECT_EQ(a.summerTemp, b.summerTemp);
    EXPECT_EQ(a.airExchange, b.airExchange);
    EXPECT_EQ(a.summerHumidity, b.summerHumidity);
    EXPECT_EQ(a.winterHumidity, b.winterHumidity);
    EXPECT_EQ(a.co2, b.co2);
}

// Items are compared by name, not by address, since the partition read back usually refers to the
// database of another fixture. The comment, construction and layer are not compared here.
void ExpectSamePartition(const CPartition& expected, const CPartition& actual) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetArea(), expected.GetArea());
    EXPECT_EQ(actual.GetPartitionType(), expected.GetPartitionType());
    EXPECT_EQ(actual.GetFacing(), expected.GetFacing());
    EXPECT_EQ(actual.GetWindowTypeName(), expected.GetWindowTypeName());
    EXPECT_EQ(actual.GetUnheatedZoneName(), expected.GetUnheatedZoneName());
    EXPECT_EQ(actual.IsOwnHeatLossFactor(), expected.IsOwnHeatLossFactor());
    EXPECT_EQ(actual.GetHeatLossCoeff(), expected.GetHeatLossCoeff());
    EXPECT_EQ(actual.GetPartitionUValue(), expected.GetPartitionUValue());
    ExpectSameConditions(actual.GetConditions(), expected.GetConditions());
}

// The first half pins the byte layout against a sequence written by hand, and the second reads a
// stored partition into a fresh fixture. A round trip alone would not notice a change made to
// writing and reading alike.
TEST(PartitionStorage, TheArchiveHoldsTheConstructionThenTheValuesAndBothItemsByValue) {
    CEnvelopeFixture f;
    CPartition& p = FilledPartition(f);
    CArchive ar;
    p.Serialize(ar);
    CArchive expected;
    // The qualified call runs the base's version alone, which gives the bytes that must come
    // before the partition's own.
    p.CConstrPage::Serialize(expected);
    const CPartitionConditions c = SomeConditions();
    // Type 1 (window) comes first, then facing 2 (unheated), the six conditions, the factor's flag
    // and the typed factor. Summer comes before winter in both pairs, and documents already stored
    // depend on this order.
    expected << std::int32_t{1} << std::int32_t{2} << c.summerTemp << c.winterTemp << c.airExchange
             << c.summerHumidity << c.winterHumidity << c.co2 << std::int32_t{0} << 0.35f;
    f.Item(kWindowTypeList, "Trelags rute")->Serialize(expected);
    f.Item(kUnheatedZoneList, "Kaldloft")->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    CEnvelopeFixture g;
    std::unique_ptr<CObject> object = Load(g, Store(p));
    auto* read = dynamic_cast<CPartition*>(object.get());
    ASSERT_NE(read, nullptr);
    ExpectSamePartition(p, *read);
    // The loaded partition is the one user of each of its items. The standard zone must end at 0,
    // or the database would go on counting a user that no longer refers to it.
    EXPECT_EQ(g.Item(kWindowTypeList, "Trelags rute")->GetUserCount(), 1);
    EXPECT_EQ(g.Item(kUnheatedZoneList, "Kaldloft")->GetUserCount(), 1);
    EXPECT_EQ(g.Item(kUnheatedZoneList, "Standard uoppvarmet sone")->GetUserCount(), 0);
}

// A type that names other lists takes their items, so that the archive reconciles each item in
// the list it came from and leaves the database as it was.
TEST(PartitionStorage, ATypeOfOtherListsStoresItemsOfThoseLists) {
    // Ceilings and floors share the construction list but have separate layer lists, so both types
    // are tried.
    for (const int type : {PartitionType::kCeiling, PartitionType::kFloor}) {
        SCOPED_TRACE(type);
        CEnvelopeFixture f;
        // The wall's items carry names the ceiling's and floor's lists do not hold.
        f.database->GetList(ConstructionTypeList(2)).front()->SetName("Skillevegg");
        f.database->GetList(LayerTypeList(0)).front()->SetName("Gips");
        CPartition& p = CPartition::Create(&f.document, f.zone, -1);
        // A new partition is a wall and takes the first item of the wall's lists, here the one
        // just renamed.
        EXPECT_EQ(p.GetConstructionName(), "Skillevegg");
        // Changing the type has to replace the construction and the layer together. If the wall's
        // items stayed, they would be stored as items of the ceiling's or floor's lists, where
        // their names are unknown.
        p.SetType(type);
        const int constructionList = ConstructionTypeList(p.GetConstructionType());
        const int layerList = LayerTypeList(p.GetLayerKind());
        EXPECT_EQ(p.GetConstructionName(), f.database->GetList(constructionList).front()->GetName());
        EXPECT_EQ(p.GetLayerName(), f.database->GetList(layerList).front()->GetName());
        CEnvelopeFixture g;
        // The sizes are taken before loading, because an item the list does not know would show as
        // a longer list afterwards.
        const std::size_t constructions = g.database->GetList(constructionList).size();
        const std::size_t layers = g.database->GetList(layerList).size();
        std::unique_ptr<CObject> object = Load(g, Store(p));
        auto* read = dynamic_cast<CPartition*>(object.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetConstructionName(), p.GetConstructionName());
        EXPECT_EQ(read->GetLayerName(), p.GetLayerName());
        EXPECT_EQ(g.database->GetList(constructionList).size(), constructions);
        EXPECT_EQ(g.database->GetList(layerList).size(), layers);
        EXPECT_TRUE(g.Messages().empty());
    }
}

TEST(PartitionStorage, APartitionWithoutItemsStoresThePlaceholderAndLoadsWithoutThem) {
    CPartition bare;
    // Names stand as plain characters in the archive, so the bytes can be searched as text for the
    // placeholder.
    const Bytes bytes = Store(bare);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Standard_database_element"), std::string::npos);
    CEnvelopeFixture f;
    std::unique_ptr<CObject> object = Load(f, bytes);
    auto* read = dynamic_cast<CPartition*>(object.get());
    ASSERT_NE(read, nullptr);
    // The placeholder only fills the item's place in the record. It must not turn into a named
    // item when the partition is read.
    EXPECT_EQ(read->GetWindowTypeName(), "");
    EXPECT_EQ(read->GetUnheatedZoneName(), "");
}

// A damaged record's type and facing are taken as a wall facing a room with the same temperature.
TEST(PartitionStorage, AStoredTypeOrFacingOutOfRangeBecomesTheFirstChoice) {
    CEnvelopeFixture f;
    CPartition& p = FilledPartition(f);
    CArchive ar;
    // The record is built by hand, since the setters are not the way a stored number gets in. The
    // base's part is genuine, and only the type 9 and the facing -1 lie outside their ranges of 0
    // to 3 and 0 to 2.
    p.CConstrPage::Serialize(ar);
    ar << std::int32_t{9} << std::int32_t{-1};
    for (int i = 0; i < 6; ++i) {
        ar << 1.0f;
    }
    ar << std::int32_t{0} << 0.5f;
    f.Item(kWindowTypeList, "Trelags rute")->Serialize(ar);
    f.Item(kUnheatedZoneList, "Kaldloft")->Serialize(ar);
    const Bytes bytes = ar.GetBytes();
    const CClassRegistry registry = Registry();
    CArchive in(bytes, registry);
    in.SetContext(&f.test.Context());
    CPartition read;
    read.Serialize(in);
    // The record has the same length whatever its type, so a bad type must not stop the reading
    // early. Bytes left over would be taken for the start of the next object in a document.
    EXPECT_EQ(in.BytesLeft(), 0u);
    EXPECT_EQ(read.GetPartitionType(), PartitionType::kWall);
    EXPECT_EQ(read.GetFacing(), PartitionFacing::kSameTemperature);
}

// The older programs' partition: the base's record with both flags 0, then type, facing, the
// six conditions and the embedded window type.
Bytes LegacyPartition(std::int32_t type) {
    CArchive ar;
    ar << "Gammel skille" << std::int32_t{5};
    ar.WriteCount(0);
    ar << 8.0f << 0.0f << 11.0f << 0.9f << std::int32_t{0} << std::int32_t{0} << std::int32_t{0}
       << std::int32_t{2};
    ar << 0.0f << 0.0f << 0.0f;
    // Layer and construction are embedded with their values, here the heat capacity 44 and the
    // U-value 0.33, which the test below expects to find again.
    ar << "Lag" << 0.0f << 44.0f << std::int32_t{0};
    ar << "Konstruksjon" << 0.33f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    ar << type << std::int32_t{1};
    // The conditions stand in the same order as in the present archive. The test checks the first,
    // the summer temperature 26, and the last, CO2 700, so a shift by one field would show.
    ar << 26.0f << 19.0f << 80.0f << 55.0f << 35.0f << 700.0f;
    ar << "Vindu" << 2.6f << 0.0f << 0.0f << 0.0f;
    return ar.GetBytes();
}

// The stored type decides which embedded U-value is taken: type 1 uses the window's 2.6 and type 0
// the construction's 0.33. Type 7 is no choice, becomes a wall and therefore takes 0.33 as well.
TEST(PartitionStorage, TheOlderProgramsRecordLeavesBothValuesTheUsersOwn) {
    struct Case {
        std::int32_t storedType;
        int type;
        float uValue;
    };
    for (const Case c : {Case{1, 1, 2.6f}, Case{0, 0, 0.33f}, Case{7, 0, 0.33f}}) {
        SCOPED_TRACE(c.storedType);
        CEnvelopeFixture f;
        // The same Serialize reads both layouts and goes by this state, so it must be set in the
        // context the archive is given before the partition is read.
        f.test.Context().State<COlderProgramImport>().kliFile = 1;
        const CClassRegistry registry = Registry();
        const Bytes bytes = LegacyPartition(c.storedType);
        CArchive ar(bytes, registry);
        ar.SetContext(&f.test.Context());
        CPartition& p = CPartition::Create(&f.document, f.zone, -1);
        p.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
        EXPECT_EQ(p.GetNameText(), "Gammel skille");
        EXPECT_EQ(p.GetArea(), 8.0f);
        EXPECT_EQ(p.GetPartitionType(), c.type);
        EXPECT_EQ(p.GetFacing(), PartitionFacing::kDefinedHere);
        EXPECT_EQ(p.GetConditions().summerTemp, 26.0f);
        EXPECT_EQ(p.GetConditions().co2, 700.0f);
        CConstructionData data;
        p.GetConstructionData(data);
        // The record holds 0 for both flags, yet both must come out as 1: the values came
        // embedded, not from database items, and would be lost if an item were in force.
        EXPECT_EQ(data.ownConstruction, 1);
        EXPECT_EQ(data.ownLayer, 1);
        EXPECT_EQ(data.uValue, c.uValue);
        // The layer's capacity is kept for the window too, although a window stores no heat in a
        // run.
        EXPECT_EQ(p.GetHeatCapacity(), 44.0f);
    }
}

TEST(PartitionStorage, ANewPartitionWritesOnlyItsTypeAndFacingAfterTheConstruction) {
    CEnvelopeFixture f;
    CPartition& p = CPartition::Create(&f.document, f.zone, -1);
    const std::unique_ptr<XmlElem> element = p.WriteXml();
    EXPECT_EQ(element->GetName(), "partition");
    const XmlAttributes attributes = OwnXmlAttributes(*element);
    // The construction writes five attributes, and the partition adds its type and facing. Towards
    // a room with the same temperature it has nothing more to tell.
    ASSERT_EQ(attributes.size(), 7u);
    EXPECT_EQ(XmlAttributes(attributes.begin() + 5, attributes.end()),
              (XmlAttributes{{"type", "vegg"}, {"facing", "samme_sone"}}));
}

TEST(PartitionStorage, XmlWritesWhatTheTypeAndFacingUse) {
    CEnvelopeFixture f;
    CPartition& p = FilledPartition(f);
    XmlAttributes attributes = OwnXmlAttributes(*p.WriteXml());
    // Index 5 is the first attribute after the construction's. The U-value 0.25 is that of the
    // window item in force, while the factor is the typed 0.35 even though its flag is 0.
    EXPECT_EQ(XmlAttributes(attributes.begin() + 5, attributes.end()),
              (XmlAttributes{{"type", "vindu"},
                             {"facing", "uoppvarmet_sone"},
                             {"window_uvalue", "0.25"},
                             {"window_type", "Trelags rute"},
                             {"unheated_zone", "Kaldloft"},
                             {"heat_loss_coeff", "0.35"}}));
    // The partition still holds its unheated zone and factor, but what is written follows the
    // present type and facing, so those attributes give way to the six conditions. CO2 is written
    // without decimals, the others here with one.
    p.SetType(PartitionType::kCeiling);
    p.SetFacing(PartitionFacing::kDefinedHere);
    attributes = OwnXmlAttributes(*p.WriteXml());
    EXPECT_EQ(XmlAttributes(attributes.begin() + 5, attributes.end()),
              (XmlAttributes{{"type", "himling"},
                             {"facing", "annen_sone"},
                             {"summer_temp", "28.0"},
                             {"winter_temp", "15.5"},
                             {"summer_humidity", "70.0"},
                             {"winter_humidity", "30.0"},
                             {"co2", "900"},
                             {"air_exchange", "120.5"}}));
}

// The version-7 export writes what lies behind whatever the facing, and no window attributes.
TEST(PartitionStorage, TheVersion7ExportWritesEveryConditionAndNoWindow) {
    CEnvelopeFixture f;
    CPartition& p = FilledPartition(f);
    p.SetFacing(PartitionFacing::kSameTemperature);
    const std::unique_ptr<XmlElem> element = p.WriteXmlV7();
    std::vector<std::string> names;
    for (const auto& attribute : element->GetAttributes()) {
        names.push_back(attribute->GetName());
    }
    // The construction's attributes come first, so only the last ten names are the partition's
    // own. The conditions and the unheated zone both appear, though the facing uses neither.
    const std::vector<std::string> tail(names.end() - 10, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"type", "facing", "summer_temp", "winter_temp",
                                              "summer_humidity", "winter_humidity", "co2", "air_exchange",
                                              "unheated_zone", "heat_loss_coeff"}));
    // The partition is still of the window type, so the attribute is absent because of the format
    // and not for want of a window. The whole list is searched, as it could also stand before the
    // tail.
    EXPECT_EQ(std::count(names.begin(), names.end(), "window_uvalue"), 0);
}

// An absent word is refused with the same message as an unknown one. The last case shows that a
// value is checked against its range even when the facing does not use it: co2 50 lies below 100
// and stops the reading.
TEST(PartitionStorage, XmlReadsTheWordsInAnyCaseAndRefusesOthersWithTheirMessages) {
    struct Case {
        std::string attributes;
        int result;
        std::string message;
    };
    const std::vector<Case> cases{
        {R"(type="Vindu" facing="Annen_Sone")", 1, ""},
        {R"(type="door" facing="annen_sone")", 0, kTypeMessage},
        {R"(facing="annen_sone")", 0, kTypeMessage},
        {R"(type="gulv" facing="ute")", 0, kFacingMessage},
        {R"(type="gulv")", 0, kFacingMessage},
        {R"(type="gulv" facing="samme_sone" co2="50")", 0,
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'co2' (partition) er: 100,00 - "
         "10000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CEnvelopeFixture f;
        // The reader answers 1 for an element taken in and 0 for one refused.
        EXPECT_EQ(ReadXmlChildText(f, f.zone, "<partition " + c.attributes + "/>"), c.result);
        const std::vector<std::string> messages = f.Messages();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            // Comparing the whole list also makes sure that a refusal gives a single message, with
            // no second one following from the first.
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
        }
    }
}

// A ceiling takes construction type 6, whose list is the floors' too.
TEST(PartitionStorage, XmlTypeWordsSetTheKinds) {
    struct Case {
        std::string word;
        int type;
        int layerKind;
        int constructionType;
    };
    // The layer kind is not the type number: a ceiling is type 2 with layer kind 1, and a floor
    // type 3 with layer kind 2. Code that needs a list has to go through the kind.
    for (const Case& c : {Case{"vegg", 0, 0, 2}, Case{"himling", 2, 1, 6}, Case{"gulv", 3, 2, 6}}) {
        SCOPED_TRACE(c.word);
        CEnvelopeFixture f;
        ASSERT_EQ(ReadXmlChildText(f, f.zone, "<partition type=\"" + c.word + "\" facing=\"samme_sone\"/>"),
                  1);
        // The element just read is the zone's last child.
        const auto& p = dynamic_cast<const CPartition&>(*f.zone.GetChildren().back());
        EXPECT_EQ(p.GetPartitionType(), c.type);
        EXPECT_EQ(p.GetLayerKind(), c.layerKind);
        EXPECT_EQ(p.GetConstructionType(), c.constructionType);
    }
}

// What XML keeps: the window's values only for a window, the conditions only towards a room
// defined here, the unheated zone and its factor only towards an unheated room.
TEST(PartitionStorage, XmlRoundTripsWhatTheFacingUses) {
    struct Case {
        int type;
        int facing;
        int ownFactor;
    };
    // The cases cover a window towards an unheated room with the item's and with a typed factor, a
    // wall towards a room defined here, and a floor towards a room with the same temperature.
    for (const Case c : {Case{1, 2, 0}, Case{1, 2, 1}, Case{0, 1, 0}, Case{3, 0, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " facing " << c.facing << " own " << c.ownFactor);
        CEnvelopeFixture f;
        CPartition& p = FilledPartition(f);
        p.SetType(c.type);
        p.SetFacing(c.facing);
        p.SetOwnHeatLossFactor(c.ownFactor, 0.35f);
        const bool window = c.type == PartitionType::kWindow;
        // A window is left alone here, because a typed U-value would take the place of the triple
        // pane whose return is checked below.
        if (!window) {
            SetOwnUValue(p, 1.7f);
        }
        CEnvelopeFixture g;
        // Reading into a second fixture means that a value can only match if the text carried it
        // or if it is a new partition's default.
        ASSERT_EQ(ReadXmlChildText(g, g.zone, XmlText(p.WriteXml())), 1);
        const auto& read = dynamic_cast<const CPartition&>(*g.zone.GetChildren().back());
        EXPECT_EQ(read.GetPartitionType(), c.type);
        EXPECT_EQ(read.GetFacing(), c.facing);
        EXPECT_EQ(read.GetPartitionUValue(), window ? kTriplePaneU : 1.7f);
        // Without a window the text names no window type, and the partition read keeps the first
        // item of the list it was created with.
        EXPECT_EQ(read.GetWindowTypeName(),
                  window ? "Trelags rute" : g.database->GetList(kWindowTypeList).front()->GetName());
        const bool unheated = c.facing == PartitionFacing::kUnheated;
        // A typed factor writes "egendefinert" in place of the item, which the reader then keeps.
        const bool item = unheated && c.ownFactor == 0;
        EXPECT_EQ(read.GetUnheatedZoneName(), item ? "Kaldloft" : "Standard uoppvarmet sone");
        EXPECT_EQ(read.IsOwnHeatLossFactor(), unheated ? c.ownFactor : 0);
        // When the factor is not written, the partition read keeps the 0.8 it was created with,
        // and the 0.35 is lost.
        EXPECT_FLOAT_EQ(read.GetHeatLossCoeff(), unheated ? 0.35f : 0.8f);
        // The conditions too fall back to their defaults unless the partition faces a room defined
        // here, so XML does not keep what a user typed for a facing not in use.
        ExpectSameConditions(read.GetConditions(), c.facing == PartitionFacing::kDefinedHere
                                                       ? SomeConditions()
                                                       : CPartitionConditions{});
    }
}

TEST(PartitionStorage, TheClipboardTextHasTwelveLinesAfterTheConstructionAndReadsBack) {
    CEnvelopeFixture f;
    CPartition& p = FilledPartition(f);
    std::string base;
    p.CConstrPage::WriteText(base);
    std::string text;
    p.WriteText(text);
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // base's text is a prefix. The comparison of the remainder relies on it.
    ASSERT_EQ(text.rfind(base, 0), 0u);
    // The order differs from the archive's: facing 2 comes before type 1, and winter before summer
    // in both pairs. Then follow the flag, the unheated zone's name, the typed factor and the
    // window type's name.
    EXPECT_EQ(text.substr(base.size()),
              "2\n1\n15.50\n28.00\n30.00\n70.00\n120.50\n900.00\n0\nKaldloft\n0.35\n"
              "Trelags rute\n");

    const std::string clipboard = p.GetClipboardText();
    CEnvelopeFixture g;
    std::string_view rest = clipboard;
    std::string_view typeLine;
    // The clipboard text opens with the element type's number, 7 for a partition. It has to be
    // taken off first, because ReadText expects to begin after it.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "7");
    auto* read = dynamic_cast<CPartition*>(
        g.test.Context().State<CElementMakers>().Make(ElementType::Partition, g.zone));
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->ReadText(rest));
    // Nothing may remain, since a line too many would be read as part of whatever follows the
    // partition.
    EXPECT_TRUE(rest.empty());
    ExpectSamePartition(p, *read);
    // The new partition started with the standard zone, so reading must release that item and take
    // the named one, each exactly once.
    EXPECT_EQ(g.Item(kUnheatedZoneList, "Kaldloft")->GetUserCount(), 1);
    EXPECT_EQ(g.Item(kUnheatedZoneList, "Standard uoppvarmet sone")->GetUserCount(), 0);
}

// Facing and type outside their choices become 0; names the database does not hold leave no item.
TEST(PartitionStorage, ClipboardTextOutOfRangeOrWithUnknownNames) {
    CEnvelopeFixture f;
    CPartition& p = FilledPartition(f);
    std::string base;
    p.CConstrPage::WriteText(base);
    // After the base's lines come facing 5 and type -2, both out of range, the conditions, and a
    // name missing from both lists. The final 0 is the number of children.
    const std::string text =
        "7\nSkille\n\n\n" + base +
        "5\n-2\n15.50\n28.00\n30.00\n70.00\n120.50\n900.00\n0\nUkjent\n0.35\nUkjent\n0\n";
    std::string_view rest = text;
    std::string_view typeLine;
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    CPartition& read = CPartition::Create(&f.document, f.zone, -1);
    ASSERT_TRUE(read.ReadText(rest));
    EXPECT_EQ(read.GetFacing(), PartitionFacing::kSameTemperature);
    EXPECT_EQ(read.GetPartitionType(), PartitionType::kWall);
    // An unknown name clears the item the partition was created with. Keeping the standard zone
    // would pass off another item as the one named in the text.
    EXPECT_EQ(read.GetUnheatedZoneName(), "");
    EXPECT_EQ(read.GetWindowTypeName(), "");
    // A text cut short, or one that gives the partition children, is refused.
    for (const std::string& bad :
         {text.substr(0, text.size() - 8), text.substr(0, text.size() - 2) + "1\n"}) {
        // The first text loses its last eight characters and ends within the window type's name,
        // with no line for the children. The second has its final 0 replaced by 1 and so announces
        // a child, which a partition cannot have.
        std::string_view badRest = bad;
        ASSERT_TRUE(CInputPage::TakeLine(badRest, typeLine));
        // Each refused text gets a new partition, so that nothing left by an earlier reading can
        // influence the result.
        CPartition& other = CPartition::Create(&f.document, f.zone, -1);
        EXPECT_FALSE(other.ReadText(badRest));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
