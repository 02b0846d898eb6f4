// The door: its defaults and door type, what it gives the zone in a run, validation, measures,
// its stored forms and its reports.
#include "EnvelopeFixture.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "model/ValidationMessages.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/DoorType.h"
#include "results/MultilineTable.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A door "Dør" of 2 m² with a typed U-value of 1.0 in a wall of the fixture's zone.
CDoor& TypedDoor(CEnvelopeFixture& f) {
    CDoor& door = f.AddDoor(f.AddWall("Vegg"), "Dør", 2.0f);
    SetOwnUValue(door, 1.0f);
    return door;
}

// The fixture puts its own items behind the default of each list, so the front of list 10 is the
// default door type. With ownUValue at 0 that type decides, and both the data and GetUValue give
// its 1.9.
TEST(Door, ANewDoorHasTheFirstDoorTypeAndItsUValue) {
    CEnvelopeFixture f;
    CDoor& door = f.AddDoor(f.AddWall("Vegg"), "Dør", 2.5f);
    CDoorData data;
    door.GetDoorData(data);
    EXPECT_EQ(data.doorType, f.database->GetList(10).front().get());
    EXPECT_EQ(data.uValue, kStandardDoorU);
    EXPECT_EQ(data.ownUValue, 0);
    EXPECT_EQ(door.GetUValue(), kStandardDoorU);
    EXPECT_EQ(door.GetDoorTypeName(), "Standard ytterdør");

    // Without a document there is no database to take a door type from. The area of 2.5 m² and the
    // 1.2 in the data are the door's own start values, but GetUValue returns 0, since 1.2 is not
    // marked as typed and no type stands behind it.
    CDoor detached;
    EXPECT_EQ(detached.GetArea(), 2.5f);
    detached.GetDoorData(data);
    EXPECT_EQ(data.uValue, 1.2f);
    EXPECT_EQ(detached.GetUValue(), 0.0f);
}

TEST(Door, ItsUValueAndAreaJoinTheZoneAtEveryRunStart) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Each kind of run gets a fresh fixture, so sums gathered by one run start cannot reach
        // the next one's expected values.
        CEnvelopeFixture f;
        CDoor& door = TypedDoor(f);
        // The wall is made as large as its door. The facade area then has to come out as 2.0 m²,
        // which fails if wall and door are both added in full, giving 4.0.
        dynamic_cast<CWall&>(*door.GetParent()).SetArea(2.0f);
        zone_run::CTestZoneRun run;
        run.kind = kind;
        switch (kind) {
        case RunKind::SummerDay:
            f.zone.InitSummerRun(run);
            break;
        case RunKind::WinterDay:
            f.zone.InitWinterRun(run);
            break;
        default:
            f.zone.InitYearRun(run, 0);
            break;
        }
        // 2 m² × 1.0 W/(m²K) = 2.0 W/K.
        EXPECT_FLOAT_EQ(f.zone.GetNetwork().doorConductance, 2.0f);
        EXPECT_FLOAT_EQ(f.zone.GetRunSums().facadeArea, 2.0f);
    }
}

TEST(Door, TheDoorTypesUserListFollowsTheDoor) {
    CEnvelopeFixture f;
    CDatabaseItem* standard = f.database->GetList(10).front().get();
    CDatabaseItem* tight = f.Item(10, "Tett dør");
    CDoor& door = f.AddDoor(f.AddWall("Vegg"), "Dør", 2.0f);
    // Building the wall and door may already have marked the document, so the flag is cleared to
    // let the next check speak for SetDatabaseItem alone.
    f.document.SetModifiedFlag(false);
    door.SetDatabaseItem(tight);
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(door.GetUValue(), kTightDoorU);
    // Changing the type moves the door from one user list to the other: the old item falls to 0
    // users and the new one rises to 1.
    EXPECT_EQ(standard->GetUserCount(), 0);
    EXPECT_EQ(tight->GetUserCount(), 1);
    f.document.SetModifiedFlag(false);
    // List 4 holds constructions, not door types. The door keeps "Tett dør", yet the document is
    // still marked as modified.
    door.SetDatabaseItem(f.Item(4, "Tung vegg"));
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(door.GetDoorTypeName(), "Tett dør");

    // A null parent puts the copy beside the original under the same wall. The copy signs up as a
    // user of the door type itself, hence 2 users, and removing it brings the count back to 1. The
    // pointer is not used after that.
    CInputPage* copy = door.Clone(nullptr, 0, 0, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), door.GetParent());
    EXPECT_EQ(dynamic_cast<CDoor&>(*copy).GetArea(), 2.0f);
    EXPECT_EQ(tight->GetUserCount(), 2);
    door.GetParent()->RemoveChild(copy);
    EXPECT_EQ(tight->GetUserCount(), 1);

    CDoorData data;
    door.GetDoorData(data);
    // The cast holds because list 10 contains door types. SetDoorData has to move the user
    // registration just as SetDatabaseItem does, or the two counts below would disagree with the
    // door.
    data.doorType = static_cast<CDoorType*>(standard);
    door.SetDoorData(data);
    EXPECT_EQ(standard->GetUserCount(), 1);
    EXPECT_EQ(tight->GetUserCount(), 0);
    // The second argument is the item offered and the third the one it replaces. The door answers
    // with its own address when it takes the item, and with null when the item is of another kind,
    // as the wall construction below.
    EXPECT_EQ(database_test::OfferReplacement(door, *tight, *standard), &door);
    EXPECT_EQ(door.GetDoorTypeName(), "Tett dør");
    EXPECT_EQ(database_test::OfferReplacement(door, *f.Item(4, "Tung vegg"), *tight), nullptr);
    // Puts the door back on the standard type, so that removing the door has a registration to end
    // and the last count can fall from 1 to 0.
    database_test::OfferReplacement(door, *standard, *tight);
    door.GetParent()->RemoveChild(&door);
    EXPECT_EQ(standard->GetUserCount(), 0);
}

TEST(Door, ValidationWarnsOfAMissingNameAndAsksForADoorType) {
    CEnvelopeFixture f;
    CDoor& door = f.AddDoor(f.AddWall("Vegg"), "", 2.0f);
    CDoorData data;
    door.GetDoorData(data);
    data.doorType = nullptr;
    door.SetDoorData(data);
    CErrorList errors;
    // Two records are added but the result is 1. The missing name carries the value 1 and is not
    // counted, while the missing door type carries 0 and is.
    EXPECT_EQ(door.Validate(errors, 0), 1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0]->GetMessageId(), EnvelopeMessage::kNoDoorName.id);
    EXPECT_EQ(errors[0]->GetValue(), 1);
    EXPECT_EQ(errors[1]->GetMessageId(), EnvelopeMessage::kNoDoorType.id);
    EXPECT_EQ(errors[1]->GetValue(), 0);
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kNoDoorType.id), "Velg en dørtype i:  %s");
    // A typed U-value makes the door type unnecessary: doorType is still null in these data, and
    // validation now returns 0.
    data.ownUValue = 1;
    door.SetDoorData(data);
    door.SetName("Dør");
    errors.clear();
    EXPECT_EQ(door.Validate(errors, 0), 0);
}

TEST(Door, AMeasureSwapsAreaAndUValueForARun) {
    CEnvelopeFixture f;
    CDoor& door = TypedDoor(f);
    // The copy has a document but no parent, so it stands outside the element tree. Declared after
    // the fixture, it is destroyed before the document and the database item it refers to.
    CDoor copy(&f.document, nullptr);
    copy.SetArea(3.0f);
    copy.SetDatabaseItem(f.Item(10, "Tett dør"));
    door.ApplyMeasure(copy);
    EXPECT_EQ(door.GetArea(), 3.0f);
    EXPECT_EQ(door.GetUValue(), kTightDoorU);
    // Applying again without an undo in between must not overwrite the values set aside the first
    // time. If it did, the undo would give back 3.0 m² instead of 2.0.
    door.ApplyMeasure(copy);
    door.UndoMeasure();
    EXPECT_EQ(door.GetArea(), 2.0f);
    EXPECT_EQ(door.GetUValue(), 1.0f);
    // The door still refers to its first door type behind the typed value, and after the measure
    // that registration is neither lost nor doubled.
    EXPECT_EQ(f.database->GetList(10).front()->GetUserCount(), 1); // the door's own
}

TEST(Door, StoredFormsReadBack) {
    CEnvelopeFixture f;
    CDoor& door = f.AddDoor(f.AddWall("Vegg"), "Dør", 2.25f);
    door.SetDatabaseItem(f.Item(10, "Tett dør"));

    CArchive ar;
    door.Serialize(ar);
    CArchive expected;
    // The qualified call bypasses the door's override and writes just the base part, which has to
    // come first in the record.
    door.CInputPage::Serialize(expected);
    // The U-value stored is the 1.9 the door got when it was made: choosing "Tett dør" changes the
    // type but not this number. The 0 is the own-value flag, and the whole door type follows it.
    expected << 2.25f << kStandardDoorU << std::int32_t{0};
    f.Item(10, "Tett dør")->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    std::unique_ptr<XmlElem> xml = door.WriteXml();
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const auto& attribute : xml->GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), attribute->GetValue());
    }
    // The first four attributes belong to the element base. As in the archive, uvalue is the
    // stored 1.90 and not the 1.0 of the type named beside it.
    EXPECT_EQ(std::vector(attributes.begin() + 4, attributes.end()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"area", "2.25"}, {"uvalue", "1.90"}, {"type", "Tett dør"}}));

    std::string text;
    door.WriteText(text);
    // One line each for area, own-value flag, type name and stored U-value.
    EXPECT_EQ(text, "2.25\n0\nTett dør\n1.90\n");

    // Reading goes into a second fixture with a database of its own, so the door type has to be
    // found again there and cannot be the writer's item.
    CEnvelopeFixture g;
    CWall& wall = g.AddWall("Vegg");
    std::unique_ptr<CObject> object = Load(g, Store(door));
    auto* stored = dynamic_cast<CDoor*>(object.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetArea(), 2.25f);
    EXPECT_EQ(stored->GetDoorTypeName(), "Tett dør");
    ASSERT_EQ(ReadXmlChildText(g, wall, XmlText(std::move(xml))), 1);
    const auto& fromXml = dynamic_cast<const CDoor&>(*wall.GetChildren().back());
    EXPECT_EQ(fromXml.GetArea(), 2.25f);
    // The type named in the XML wins over uvalue="1.90", because the value is not marked as typed.
    EXPECT_EQ(fromXml.GetUValue(), kTightDoorU);
    const std::string clipboard = door.GetClipboardText();
    std::string_view rest = clipboard;
    std::string_view typeLine;
    // TakeLine moves rest past the type line, since ReadText expects to begin at the element's
    // name.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "17");
    CInputPage* made = g.test.Context().State<CElementMakers>().Make(ElementType::Door, wall);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->ReadText(rest));
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(dynamic_cast<CDoor&>(*made).GetArea(), 2.25f);
    EXPECT_EQ(dynamic_cast<CDoor&>(*made).GetDoorTypeName(), "Tett dør");
    // The three users are the doors read from the archive, the XML and the clipboard. The first
    // stands outside the tree and counts as long as object keeps it alive.
    EXPECT_EQ(g.Item(10, "Tett dør")->GetUserCount(), 3);
    // A door has no children.
    std::string_view withChild = "Dør\n\n\n2.00\n1\n\n1.00\n1\n17\n";
    // After the door's own lines (area 2.00, flag 1, an empty type name, U-value 1.00) the text
    // announces 1 child of type 17, and ReadText refuses it.
    EXPECT_FALSE(CDoor::Create(&g.document, wall, -1).ReadText(withChild));
}

TEST(Door, XmlWithoutTypeKeepsTheDoorTypeAndEgendefinertMarksTheTypedValue) {
    struct Case {
        const char* text;
        int ownUValue;
        const char* typeName;
    };
    // In the first case 0.8 is read without a type, so the flag stays 0 and the type still
    // decides; the area there has a decimal comma. "egendefinert" sets the flag to 1 and leaves
    // the type alone. An unknown type name keeps the first type, and a known one replaces it.
    const Case cases[] = {
        {R"(<door area="2,0" uvalue="0.8"/>)", 0, "Standard ytterdør"},
        {R"(<door type="egendefinert" uvalue="0.8"/>)", 1, "Standard ytterdør"},
        {R"(<door type="Ukjent"/>)", 0, "Standard ytterdør"},
        {R"(<door type="Tett dør"/>)", 0, "Tett dør"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Vegg");
        ASSERT_EQ(ReadXmlChildText(f, wall, c.text), 1);
        const auto& door = dynamic_cast<const CDoor&>(*wall.GetChildren().front());
        CDoorData data;
        door.GetDoorData(data);
        EXPECT_EQ(data.ownUValue, c.ownUValue);
        EXPECT_EQ(door.GetDoorTypeName(), c.typeName);
    }
    CEnvelopeFixture f;
    // 21 lies above the upper limit of 20, so the reader returns 0 instead of 1 and leaves one
    // message.
    EXPECT_EQ(ReadXmlChildText(f, f.AddWall("Vegg"), R"(<door uvalue="21"/>)"), 0);
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{
                  "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'uvalue' (door) er: "
                  "0,00 - 20,00"});
}

TEST(Door, TheOlderProgramsRecordGivesTheAreaOfAPlainDoorAndTypedValues) {
    struct Case {
        const char* name;
        std::int32_t ownUValue;
        float glazedShare;
        float typeGlazedShare;
        float area;   // [m²]
        float uValue; // [W/(m²K)]
    };
    // The own-value flag picks both the U-value (1.6 typed, 2.0 from the type) and the glazed
    // share that counts. In the first case the type's 0.4 is ignored because the flag is 1, in the
    // second the door's own 0.4 because it is 0. A plain door gets 2 × 2.1 m × 1.0 m = 4.2 m².
    const Case cases[] = {
        {"typed", 1, 0.0f, 0.4f, 4.2f, 1.6f},
        {"the door type's values", 0, 0.4f, 0.0f, 4.2f, 2.0f},
        {"glazed by its type", 0, 0.0f, 0.4f, 2.5f, 2.0f},
        {"glazed", 1, 0.3f, 0.0f, 2.5f, 1.6f},
    };
    const CClassRegistry registry = Registry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        // Has to be set before the door is read, in the same context the archive is given below.
        f.test.Context().State<COlderProgramImport>().briFile = 1;
        CLegacyDoorWriter record;
        record.ownUValue = c.ownUValue;
        record.glazedShare = c.glazedShare;
        record.typeGlazedShare = c.typeGlazedShare;
        CArchive out;
        record.Serialize(out);
        CArchive in(out.GetBytes(), registry);
        in.SetContext(&f.test.Context());
        CDoor& door = CDoor::Create(&f.document, f.AddWall("Vegg"), -1);
        door.Serialize(in);
        // The door must also consume the fields it has no use for, such as shading and fins, or
        // whatever follows it in a project file would be read from the wrong place.
        EXPECT_EQ(in.BytesLeft(), 0u);
        EXPECT_EQ(door.GetNameText(), "Gammel dør");
        EXPECT_FLOAT_EQ(door.GetArea(), c.area);
        EXPECT_EQ(door.GetUValue(), c.uValue);
        // The type embedded in the record is not taken over. Its 2.0 can differ from the standard
        // type's 1.9 because the door holds it as its own value.
        EXPECT_EQ(door.GetDoorTypeName(), "Standard ytterdør");
        // A glazed door keeps its default area and goes to the import as a window.
        auto& replacements = f.test.Context().State<COlderProgramImport>().replacements;
        EXPECT_EQ(replacements.size(), c.area == 2.5f ? 1u : 0u);
        replacements.clear();
    }
}

TEST(Door, ReportsShowTheDoorWithDecimalCommasAndAddItsFigures) {
    CEnvelopeFixture f;
    CDoor& door = f.AddDoor(f.AddWall("Vegg"), "Hoveddør", 2.5f);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    door.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    const auto& table = dynamic_cast<const CMultilineTable&>(*results.front());
    EXPECT_EQ(table.GetTitle(), "Inndata ytterdør");
    EXPECT_EQ(table.GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(RowsOf(table), (Rows{{"Navn:", "Hoveddør (ytterdør)"},
                                   {"Areal inkl. karm/ramme", "2,5 m²"},
                                   {"Dørtype", "Standard ytterdør\nUverdi: 1,90 W/m²K"}}));

    std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
    door.AddKeyFigures(keyFigures, {}, 0);
    // Comparing the whole record also shows that no other field was touched. The field
    // kWindowDoorU holds area times U-value, 2.5 × 1.9 = 4.75 W/K, not a plain U-value.
    std::vector<float> expected(kKeyFigureCount, 0.0f);
    expected[KeyFigures::kWindowDoorArea] = 2.5f;
    expected[KeyFigures::kWindowDoorU] = 2.5f * kStandardDoorU;
    expected[KeyFigures::kAreaWithoutWindowFactors] = 2.5f;
    EXPECT_EQ(keyFigures, expected);

    std::vector<float> numbers(91, 0.0f);
    std::vector<std::string> texts(91);
    door.AddCertificateFigures(f.Label(), numbers, texts);
    std::vector<float> expectedNumbers(91, 0.0f);
    expectedNumbers[CertificateField::kWindowDoorArea] = 2.5f;
    expectedNumbers[CertificateField::kAreaWithoutWindowFactors] = 2.5f;
    expectedNumbers[CertificateField::kWindowDoorUA] = 2.5f * kStandardDoorU;
    EXPECT_EQ(numbers, expectedNumbers);

    std::array<float, 4> ua{};
    door.AddUA(ua);
    // The door adds its 4.75 W/K to the last of the four sums.
    EXPECT_EQ(ua, (std::array<float, 4>{0.0f, 0.0f, 0.0f, 2.5f * kStandardDoorU}));
    // A record too short for the figures is left alone.
    std::vector<float> shortRecord(4, 0.0f);
    door.AddKeyFigures(shortRecord, {}, 0);
    // The figures are checked one by one against the record's length: the area at index 3 still
    // fits and is written, while those with higher indices are dropped.
    EXPECT_EQ(shortRecord, (std::vector<float>{0.0f, 0.0f, 0.0f, 2.5f}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
