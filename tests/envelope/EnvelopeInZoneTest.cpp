// Walls, doors and windows as the zone sees them: its validation of the building body, its project XML,
// clipboard text, copies and input report with them.
#include "EnvelopeFixture.h"

#include "envelope/Partition.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

bool HasMessage(const CErrorList& errors, const CValidationMessage& message) {
    return std::any_of(errors.begin(), errors.end(),
                       [&message](const auto& record) { return record->GetMessageId() == message.id; });
}

// The classes and names of the subtree below `element`, depth first.
std::vector<std::string> Tree(const CInputPage& element) {
    std::vector<std::string> entries;
    for (const auto& child : element.GetChildren()) {
        entries.push_back(std::string(child->GetRuntimeClass()->className) + " " + child->GetNameText());
        for (const std::string& entry : Tree(*child)) {
            entries.push_back("  " + entry);
        }
    }
    return entries;
}

// Two walls, the second with two doors and a window.
void AddEnvelope(CEnvelopeFixture& f) {
    f.AddWall("Nord");
    CWall& south = f.AddWall("Sør");
    south.SetArea(30.0f);
    f.AddDoor(south, "Inngang", 2.2f);
    f.AddDoor(south, "Bod", 1.8f);
    f.AddWindow(south, "Stuevindu", 3, 1.2f, 1.4f);
}

// Reads the project XML of `f` into `g`, in place of g's zone: the reader's result.
int ReadProjectXmlOf(CEnvelopeFixture& f, CEnvelopeFixture& g) {
    XmlDoc xml;
    xml.SetRoot(f.project.WriteXml());
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    XmlDoc read;
    read.LoadText(text);
    CXmlReadContext context = g.Reader();
    g.project.RemoveChild(&g.zone);
    return g.project.ReadXml(read, context);
}

// The zone of `f` pasted into the project of `g` from its clipboard text; null when refused.
CInputPage* PasteZoneOf(CEnvelopeFixture& f, CEnvelopeFixture& g) {
    const std::string text = f.zone.GetClipboardText();
    std::string_view rest = text;
    std::string_view typeLine;
    if (!CInputPage::TakeLine(rest, typeLine)) {
        return nullptr;
    }
    CInputPage* pasted = g.test.Context().State<CElementMakers>().Make(ElementType::Zone, g.project);
    return pasted != nullptr && pasted->ReadText(rest) ? pasted : nullptr;
}

TEST(EnvelopeInZone, WallsAreTheZonesBuildingBodyWithTheirHeatCapacity) {
    CEnvelopeFixture f;
    CErrorList errors;
    f.zone.Validate(errors, 0);
    EXPECT_TRUE(HasMessage(errors, ZoneMessage::kNoBuildingBody));
    EXPECT_TRUE(HasMessage(errors, ZoneMessage::kNoHeatCapacity));

    CWall& wall = f.AddWall("Vegg");
    SetOwnHeatCapacity(wall, 0.0f);
    errors.clear();
    f.zone.Validate(errors, 0);
    EXPECT_FALSE(HasMessage(errors, ZoneMessage::kNoBuildingBody));
    EXPECT_TRUE(HasMessage(errors, ZoneMessage::kNoHeatCapacity));

    SetOwnHeatCapacity(wall, 20.0f);
    errors.clear();
    f.zone.Validate(errors, 0);
    EXPECT_FALSE(HasMessage(errors, ZoneMessage::kNoHeatCapacity));
    // The zone passes the check on to its walls, and they to their doors.
    f.AddDoor(wall, "", 1.0f);
    errors.clear();
    f.zone.Validate(errors, 0);
    EXPECT_TRUE(HasMessage(errors, EnvelopeMessage::kNoDoorName));
}

TEST(EnvelopeInZone, AProjectWithWallsAndDoorsReadsBackFromItsXml) {
    CEnvelopeFixture f;
    AddEnvelope(f);
    CEnvelopeFixture g;
    ASSERT_EQ(ReadProjectXmlOf(f, g), 1);
    EXPECT_TRUE(g.Messages().empty());
    EXPECT_EQ(Tree(g.project), Tree(f.project));
}

TEST(EnvelopeInZone, AZonesClipboardTextAndCopiesCarryItsWallsAndDoors) {
    CEnvelopeFixture f;
    AddEnvelope(f);
    const std::vector<std::string> tree = Tree(f.zone);
    EXPECT_EQ(tree, (std::vector<std::string>{"CWall Nord", "CWall Sør", "  CDoor Inngang", "  CDoor Bod",
                                              "  CWindow Stuevindu"}));

    CEnvelopeFixture g;
    CInputPage* pasted = PasteZoneOf(f, g);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Tree(*pasted), tree);

    CInputPage* copy = f.zone.Clone(nullptr, 0, 0, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Tree(*copy), (std::vector<std::string>{"CWall Sør", "  CWindow Stuevindu", "  CDoor Bod",
                                                     "  CDoor Inngang", "CWall Nord"}));
}

TEST(EnvelopeInZone, TheZonesInputReportIsFollowedByItsWallsAndTheirDoors) {
    CEnvelopeFixture f;
    AddEnvelope(f);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    f.zone.AddInputReport(results);
    std::vector<std::string> titles;
    for (const auto& item : results) {
        titles.push_back(item->GetTitle());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Inndata rom/sone", "Inndata fasade/yttervegg",
                                                "Inndata fasade/yttervegg", "Inndata ytterdør",
                                                "Inndata ytterdør", "Inndata vinduselement"}));
}

// A partition is the zone's building body unless it is a window; the zone's stored forms and its
// input report carry it.
TEST(EnvelopeInZone, PartitionsAreChildrenOfTheZoneInEveryForm) {
    CEnvelopeFixture f;
    CPartition& window = CPartition::Create(&f.document, f.zone, -1);
    window.SetName("Glassvegg");
    window.SetType(PartitionType::kWindow);
    CErrorList errors;
    f.zone.Validate(errors, 0);
    EXPECT_TRUE(HasMessage(errors, ZoneMessage::kNoBuildingBody));
    CPartition& floor = CPartition::Create(&f.document, f.zone, -1);
    floor.SetName("Gulv mot kjeller");
    floor.SetType(PartitionType::kFloor);
    floor.SetFacing(PartitionFacing::kUnheated);
    errors.clear();
    f.zone.Validate(errors, 0);
    EXPECT_FALSE(HasMessage(errors, ZoneMessage::kNoBuildingBody));
    const std::vector<std::string> tree{"CPartition Glassvegg", "CPartition Gulv mot kjeller"};

    CEnvelopeFixture g;
    ASSERT_EQ(ReadProjectXmlOf(f, g), 1);
    EXPECT_EQ(Tree(*g.project.GetChildren().back()), tree);
    CEnvelopeFixture h;
    CInputPage* pasted = PasteZoneOf(f, h);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Tree(*pasted), tree);

    std::vector<std::unique_ptr<CGraphicsItem>> results;
    f.zone.AddInputReport(results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1]->GetTitle(), "Inndata skillekonstruksjon");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
