// The zone's clipboard text, pasting it back, text that is refused, and the values a zone takes
// from a measure's copy for a run and gives back.
#include "ZoneTestSupport.h"

#include "model/ValidationMessages.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_zone;

namespace {

// Pastes `text` as the document does: the type line read, a zone made below the project, the
// rest read into it; a zone that refuses the text is removed again. Null when refused.
CZone* Paste(CZoneFixture& f, const std::string& text) {
    // `rest` is a view into `text` that shrinks from the front as lines are taken, so `text` has
    // to outlive the reading. The type code goes first because the document needs it to choose the
    // class; the zone then reads from its name onwards.
    std::string_view rest = text;
    std::string_view typeLine;
    CInputPage::TakeLine(rest, typeLine);
    EXPECT_EQ(typeLine, "2");
    // The zone stands in the project before it reads, so children that look for partners elsewhere
    // in the tree find the other zones.
    CZone& zone = CZone::Create(&f.document, f.project, -1);
    // A refused text may have filled part of the zone. Taking it out keeps it from standing beside
    // the zones of later pastes in the same test, and the reference must not be used afterwards.
    if (!zone.ReadText(rest)) {
        f.project.RemoveChild(&zone);
        return nullptr;
    }
    // Anything left over would mean that writing and reading disagree about the number of lines.
    EXPECT_TRUE(rest.empty());
    return &zone;
}

TEST(ZoneText, TheTextFormOfAZoneWithoutBridgesOrChildren) {
    CZoneFixture f;
    CZone& zone = f.AddZone("S");
    std::string masks;
    // The masks of the zone's default scheme stand in the text as unsigned decimals, one line a
    // month; a mask 0x41 would read 65.
    for (const std::uint32_t mask : kNormSchemes[1].masks) {
        masks += std::to_string(mask) + "\n";
    }
    // The whole text is compared because reading goes by position: a line more or less would shift
    // every later value. The last two zeros are the counts of bridges and children, which are
    // written even when there are none.
    EXPECT_EQ(zone.GetClipboardText(), "2\nS\n\n\n"
                                       "26.0\n12.0\n0\nStandard varmekapasitet interiør\n8.0\n"
                                       "0\n5-dagers uke; ingen ferie\n" +
                                           masks + "1.50\n1\n1\n0\n0.060\n0\n0\n");
}

TEST(ZoneText, APastedZoneHasTheInputsBridgesAndChildrenOfTheOneCopied) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CZoneValues values = zone.GetValues();
    // With the top bit set the mask is beyond a signed 32-bit number, so it shows whether the text
    // carries the full unsigned range.
    values.monthMasks[5] = 0xFFFFFFFFu;
    // This needs the third decimal: with two decimals 0.005 could not survive the trip through the
    // text.
    values.normThermalBridge = 0.005f;
    zone.SetValues(values);
    AddChild(zone, ElementType::Vav, "VAV", 2.5f);
    const std::string text = zone.GetClipboardText();

    CZone* pasted = Paste(f, text);
    ASSERT_NE(pasted, nullptr);
    ExpectSameInputs(zone, *pasted);
    EXPECT_EQ(pasted->GetFurnitureItem(), zone.GetFurnitureItem());
    // The pasted zone finds the item by name and enters itself as a second user beside the zone
    // copied.
    EXPECT_EQ(pasted->GetFurnitureItem()->GetUserCount(), 2);
    EXPECT_EQ(pasted->GetComment(), zone.GetComment());
    EXPECT_EQ(ChildNames(*pasted), (std::vector<std::string>{"A", "B", "C", "VAV"}));
    EXPECT_EQ(pasted->GetChildren()[3]->GetType(), ElementType::Vav);
    EXPECT_EQ(static_cast<const CZoneChild&>(*pasted->GetChildren()[3]).value, 2.5f);
    // Writing the pasted zone again also covers whatever the checks above do not compare one by
    // one.
    EXPECT_EQ(pasted->GetClipboardText(), text);
}

TEST(ZoneText, ItemNamesTheDatabaseDoesNotHoldLeaveTheZoneWithoutItems) {
    CZoneFixture f;
    CZone& zone = f.AddZone("S");
    std::string text = zone.GetClipboardText();
    text.replace(text.find("Standard varmekapasitet interiør"), 32, "Ukjent");
    text.replace(text.find("5-dagers uke; ingen ferie"), 25, "Ukjent");
    CZone* pasted = Paste(f, text);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetFurnitureItem(), nullptr);
    EXPECT_EQ(pasted->GetOperatingScheme(), nullptr);
    // The failed look-up must not add a user to the item that the first zone still has.
    EXPECT_EQ(zone.GetFurnitureItem()->GetUserCount(), 1);
    CErrorList errors;
    pasted->Validate(errors, 0);
    // The pasted zone has no children either, so further findings may follow. The missing items
    // come first, and the size is asserted before the two are indexed.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0]->GetMessageId(), ZoneMessage::kNoFurniture.id);
    EXPECT_EQ(errors[1]->GetMessageId(), ZoneMessage::kNoOperatingDays.id);
}

// The connections without a partner go under one check of the project.
TEST(ZoneText, APastedZoneConnectionIsKeptOnlyWithAPartner) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Kontor");
    // The two connections without a partner stand next to each other, so removing one while
    // walking the children must not skip the next. The floor after them shows that other children
    // stay.
    AddChild(zone, ElementType::ZoneConnection, "Mot gang");
    AddChild(zone, ElementType::ZoneConnection, "Mot lager");
    AddChild(zone, ElementType::ZoneConnection, "Mot loft");
    AddChild(zone, ElementType::Floor, "Gulv");
    CZone& hall = f.AddZone("Gang");
    AddChild(hall, ElementType::ZoneConnection, "Mot gang"); // the partner of the first only
    const std::string text = zone.GetClipboardText();
    // The copied zone has connections of the same three names. Left in the project, it would give
    // each pasted connection a partner and nothing would be dropped.
    f.project.RemoveChild(&zone);

    const unsigned checks = f.document.GetInputErrors().GetCheckCount();
    CZone* pasted = Paste(f, text);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(ChildNames(*pasted), (std::vector<std::string>{"Mot gang", "Gulv"}));
    // Two connections are dropped, yet the count rises by one: the check runs once after the
    // removals, not once for each.
    EXPECT_EQ(f.document.GetInputErrors().GetCheckCount(), checks + 1);
}

TEST(ZoneText, MalformedTextIsRefusedAndClassesAreKeptToTheirRanges) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    const std::string text = zone.GetClipboardText();
    // The text before line `line` (0 = the type line), and the text with that line replaced.
    const auto upTo = [&text](int line) {
        std::size_t start = 0;
        for (int i = 0; i < line; ++i) {
            start = text.find('\n', start) + 1;
        }
        return text.substr(0, start);
    };
    const auto withLine = [&text, &upTo](int line, const std::string& with) {
        // The head ends where the line starts, so the next break found from there is the line's
        // own; it is kept, and the number of lines does not change.
        const std::string head = upTo(line);
        return head + with + text.substr(text.find('\n', head.size()));
    };
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"cut short", text.substr(0, text.size() / 2)},
        {"a volume that is a word", withLine(4, "stort")},
        {"a volume too large for a float", withLine(4, "1e40")},
        {"a mask beyond 32 bits", withLine(11, "4294967296")},
        {"a negative count of bridges", withLine(28, "-1")},
        {"more bridges than the text holds", withLine(28, "1000000")},
        {"a window directly below the zone", upTo(35) + "1\n9\nVindu\n\n\n0\n0\n"},
        {"a child of no kind", upTo(35) + "1\nabc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Paste(f, c.text), nullptr);
    }
    // A class out of range is pulled to the nearest one, here from 7 to 2, where a malformed
    // number refuses the whole text.
    CZone* clamped = Paste(f, withLine(24, "7")); // the shielding class
    ASSERT_NE(clamped, nullptr);
    EXPECT_EQ(clamped->GetValues().shielding, 2);
    CZone* signedMask = Paste(f, withLine(11, "-1")); // the signed form of every bit
    ASSERT_NE(signedMask, nullptr);
    EXPECT_EQ(signedMask->GetValues().monthMasks[0], 0xFFFFFFFFu);
}

TEST(ZoneMeasure, ApplyThenUndoRestoresEveryValueExactly) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Kontor");
    zone.SetComment("Før tiltak");
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Eget", 7.0f, 0.3f));
    // The address is kept because the undo must bring back this very bridge, not an equal one.
    const CThermalBridge* ownBridge = zone.GetThermalBridges()[0].get();
    CInputPage& measure = testing_model::AddElement(f.project, ElementType::Measure, "Tiltak");
    CZone& copy = FilledZone(f, "Kontor etter tiltak");
    // The measure gets a copy without children, as a measure replaces a zone's inputs and not its
    // parts.
    copy.Clone(&measure, 0, 1, 1);
    CZone& held = static_cast<CZone&>(*measure.GetChildren()[0]);
    // Without its source the measure's copy is the one remaining user of its furniture item, which
    // gives the count of 1 expected below.
    f.project.RemoveChild(&copy);

    const CZoneValues before = zone.GetValues();
    CDatabaseItem* furniture = zone.GetFurnitureItem();
    CDatabaseItem* scheme = zone.GetOperatingScheme();
    zone.ApplyMeasure(held);
    EXPECT_EQ(zone.GetNameText(), "Kontor etter tiltak");
    ExpectSameInputs(held, zone);
    EXPECT_EQ(zone.GetFurnitureItem(), held.GetFurnitureItem());
    EXPECT_EQ(furniture->GetUserCount(), 1); // the user lists stay as they were
    EXPECT_EQ(held.GetFurnitureItem()->GetUserCount(), 1);

    zone.UndoMeasure();
    EXPECT_EQ(zone.GetNameText(), "Kontor");
    EXPECT_EQ(zone.GetComment(), "Før tiltak");
    EXPECT_EQ(zone.GetValues(), before);
    EXPECT_EQ(zone.GetFurnitureItem(), furniture);
    EXPECT_EQ(zone.GetOperatingScheme(), scheme);
    ASSERT_EQ(zone.GetThermalBridges().size(), 1u);
    EXPECT_EQ(zone.GetThermalBridges()[0].get(), ownBridge);
    // The measure's copy must still have both bridges after the undo, or a later run could not
    // apply it again.
    EXPECT_EQ(held.GetThermalBridges().size(), 2u);
    EXPECT_EQ(furniture->GetUserCount(), 1);
}

TEST(ZoneMeasure, ASecondApplyKeepsTheZonesOwnValues) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Kontor");
    const CZoneValues before = zone.GetValues();
    CZone& first = FilledZone(f, "Første");
    CZone& second = f.AddZone("Andre");
    CZoneValues values = second.GetValues();
    values.leakageN50 = 0.6f;
    second.SetValues(values);
    // The zone's own values are set aside at the first apply. If the second one saved again, the
    // undo would bring back the values of `first`.
    zone.ApplyMeasure(first);
    zone.ApplyMeasure(second);
    EXPECT_EQ(zone.GetValues().leakageN50, 0.6f);
    // `first` has two bridges and `second` none: a second apply replaces the bridges and does not
    // add to them.
    EXPECT_TRUE(zone.GetThermalBridges().empty());
    zone.UndoMeasure();
    EXPECT_EQ(zone.GetValues(), before);
    zone.UndoMeasure(); // nothing applied: the zone's values stay
    EXPECT_EQ(zone.GetValues(), before);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
