// Floors and cellars as the zone sees them: building bodies with their heat capacity, and part of the
// project's XML and the zone's clipboard text.
#include "GroundElements.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Each entry joins the runtime class name and the element's name, as in "CFloor Plate", in child
// order. Comparing two lists checks class, name and order at once, but no inputs and nothing below
// the direct children.
std::vector<std::string> Children(const CInputPage& element) {
    std::vector<std::string> entries;
    for (const auto& child : element.GetChildren()) {
        entries.push_back(std::string(child->GetRuntimeClass()->className) + " " + child->GetNameText());
    }
    return entries;
}

// Each type gets its own fixture, since a floor left from the first pass could satisfy the zone
// and hide a failing cellar.
TEST(GroundInZone, AFloorOrACellarIsTheZonesBuildingBody) {
    for (const int type : {ElementType::Floor, ElementType::Cellar}) {
        SCOPED_TRACE(type);
        CEnvelopeFixture f;
        CInputPage* element = f.test.Context().State<CElementMakers>().Make(type, f.zone);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetType(), type);
        CErrorList errors;
        f.zone.Validate(errors, 0);
        // Other messages may appear; only those on a missing building body and a missing heat
        // capacity count here.
        EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), [](const auto& record) {
            return record->GetMessageId() == ZoneMessage::kNoBuildingBody.id ||
                   record->GetMessageId() == ZoneMessage::kNoHeatCapacity.id;
        }));
    }
}

TEST(GroundInZone, AProjectWithFloorsAndACellarReadsBackFromItsXmlAndItsZonesText) {
    CEnvelopeFixture f;
    AddFloor(f, "Plate");
    CFloor& loft = AddFloor(f, "Over kaldloft");
    CFloor::CInputs in = loft.GetInputs();
    in.floorType = FloorType::kUnheatedZone;
    loft.SetInputs(in);
    AddCellar(f, "Kjeller");
    const std::vector<std::string> children{"CFloor Plate", "CFloor Over kaldloft", "CCellar Kjeller"};
    ASSERT_EQ(Children(f.zone), children);

    XmlDoc xml;
    xml.SetRoot(f.project.WriteXml());
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    CEnvelopeFixture g;
    XmlDoc read;
    read.LoadText(text);
    CXmlReadContext context = g.Reader();
    // The fixture's own zone goes first, so that the single child counted below, and taken with
    // front(), is the one read from the XML.
    g.project.RemoveChild(&g.zone);
    ASSERT_EQ(g.project.ReadXml(read, context), 1);
    EXPECT_TRUE(g.Messages().empty());
    ASSERT_EQ(g.project.GetChildren().size(), 1u);
    const CInputPage& zone = *g.project.GetChildren().front();
    EXPECT_EQ(Children(zone), children);
    // Children() does not show the floor's kind, so it is checked separately. Index 1 is the loft,
    // the floor whose kind was changed.
    EXPECT_EQ(dynamic_cast<const CFloor&>(*zone.GetChildren()[1]).GetInputs().floorType,
              FloorType::kUnheatedZone);

    const std::string clipboard = f.zone.GetClipboardText();
    // rest only views clipboard, which must outlive it. The type line is taken off first, because
    // ReadText gets the text after it and Make has already been given the type.
    std::string_view rest = clipboard;
    std::string_view typeLine;
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    CEnvelopeFixture h;
    CInputPage* pasted = h.test.Context().State<CElementMakers>().Make(ElementType::Zone, h.project);
    ASSERT_NE(pasted, nullptr);
    ASSERT_TRUE(pasted->ReadText(rest));
    EXPECT_EQ(Children(*pasted), children);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
