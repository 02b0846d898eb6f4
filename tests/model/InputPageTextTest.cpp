// The clipboard text of elements: its frame byte for byte, reading it back, and refusal of bad text.
#include "TestElements.h"

#include "model/ElementType.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

// Checks clipboard text in both directions: what an element writes, and what is built or refused
// when that text is read under a parent. The fixture's ids follow the order of its members, since
// each new element draws the next one: project 0, zone 1, wall 2, measure 3, which makes the
// wall's key fasade#2. Paste takes the type line itself, because an element must exist before
// ReadText can fill it from the remaining lines.
struct CTextProject : CProjectDocument {
    CInputPage& zone = AddElement(project, ElementType::Zone, "Sone");
    CInputPage& wall = AddElement(zone, ElementType::Wall, "Vegg sør");
    CInputPage& measure = AddElement(project, ElementType::Measure, "Tiltak");

    // Builds an element of `type` under `parent` from `text`, as a paste does.
    CInputPage* Paste(CInputPage& parent, const std::string& text) {
        std::string_view rest = text;
        std::string_view typeLine;
        CInputPage::TakeLine(rest, typeLine);
        CInputPage& element = AddElement(parent, std::stoi(std::string(typeLine)), "");
        if (!element.ReadText(rest)) {
            // RemoveChild hands back the ownership, which is dropped here, so the element is
            // destroyed along with the children it had already read.
            parent.RemoveChild(&element);
            return nullptr;
        }
        return &element;
    }
};

TEST(InputPageText, TextFrameCarriesTheCommentOnOneLine) {
    CTextProject p;
    p.wall.SetComment("første\nandre");
    static_cast<CTestElement&>(p.wall).area = 12.5f;
    AddElement(p.wall, ElementType::Window, "Vindu");
    // Line by line: type 3, name, comment, empty measure key, the element's own line (the area),
    // one child, then the child's frame from its type 9 on. \xFE stands for the line break inside
    // the comment. The literal is split after it because a hex escape would otherwise take the "a"
    // of "andre" as a further digit.
    const std::string expected = "3\nVegg sør\nførste\xFE" "andre\n\n12.5\n1\n9\nVindu\n\n\n0\n0\n";
    EXPECT_EQ(p.wall.GetClipboardText(), expected);
    const std::vector<std::uint8_t> block = p.wall.CopyToGlobalMemory();
    ASSERT_EQ(block.size(), expected.size() + 1);
    EXPECT_EQ(block.back(), 0);
}

TEST(InputPageText, PastedSubtreeHasTheSameTextWithNewIds) {
    CTextProject p;
    p.wall.SetComment("første\r\nandre\n");
    AddElement(p.wall, ElementType::Window, "Vindu 1");
    AddElement(p.wall, ElementType::Door, "Dør");
    const std::string text = p.wall.GetClipboardText();
    CInputPage* pasted = p.Paste(p.zone, text);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetComment(), "første\r\nandre\n");
    EXPECT_EQ(ChildNames(*pasted), (std::vector<std::string>{"Vindu 1", "Dør"}));
    EXPECT_GT(pasted->GetId(), p.measure.GetId());
    EXPECT_EQ(pasted->GetChildren()[1]->GetType(), ElementType::Door);
    // The frame holds no ids, so a copy with new ids still gives the same text.
    EXPECT_EQ(pasted->GetClipboardText(), text);
}

TEST(InputPageText, AMeasureKeyLinksOnlyWhenTheProjectHasThatElement) {
    CTextProject p;
    CInputPage& copy = AddElement(p.measure, ElementType::Wall, "Kopi");
    copy.LinkToModel(&p.wall);
    const std::string text = copy.GetClipboardText();
    EXPECT_NE(text.find("\nfasade#2\n"), std::string::npos);

    CInputPage* linked = p.Paste(p.measure, text);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetMeasure(), &p.wall);
    EXPECT_EQ(p.wall.GetMeasureCopies().size(), 2u);
    // Reading sets the link itself and leaves the stored key empty.
    EXPECT_EQ(linked->GetMeasureId(), "");

    CTextProject elsewhere;
    // Both projects number alike, so fasade#2 would find this project's own wall if it stayed. The
    // reference `wall` must not be used after this.
    elsewhere.zone.RemoveChild(&elsewhere.wall);
    CInputPage* unlinked = elsewhere.Paste(elsewhere.measure, text);
    ASSERT_NE(unlinked, nullptr);
    EXPECT_EQ(unlinked->GetMeasure(), nullptr);
}

TEST(InputPageText, MalformedTextIsRefused) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no lines at all", "3\n"},
        {"measure key line missing", "3\nVegg\nmerknad\n"},
        {"own line missing", "3\nVegg\nmerknad\n\n"},
        {"child count missing", "3\nVegg\nmerknad\n\n1\n"},
        {"child count not a number", "3\nVegg\nmerknad\n\n1\nto\n"},
        {"negative child count", "3\nVegg\nmerknad\n\n1\n-1\n"},
        {"fewer children than counted", "3\nVegg\nmerknad\n\n1\n2\n9\nVindu\n\n\n0\n0\n"},
        {"child type not a number", "3\nVegg\nmerknad\n\n1\n1\nx\nVindu\n\n\n0\n0\n"},
        {"child type refused", "3\nVegg\nmerknad\n\n1\n1\n99\nVindu\n\n\n0\n0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTextProject p;
        EXPECT_EQ(p.Paste(p.zone, c.text), nullptr);
        // Only the fixture's wall is left, even where a window had been read before the refusal.
        EXPECT_EQ(ChildNames(p.zone), (std::vector<std::string>{"Vegg sør"}));
    }
}

TEST(InputPageText, DeepNestingIsRefusedAndBadUtf8Replaced) {
    std::string deep = "3\nVegg\n\n\n0\n1\n";
    for (int level = 0; level < 40; ++level) {
        deep += "9\nVindu\n\n\n0\n1\n";
    }
    CTextProject p;
    EXPECT_EQ(p.Paste(p.zone, deep), nullptr);

    // \xC3 opens a two-byte sequence that the line end cuts short, and \xFF is never valid UTF-8;
    // each becomes U+FFFD. \xFE is not valid either, yet must come back as a line break, so it has
    // to be told apart from bad bytes.
    CInputPage* pasted = p.Paste(p.zone, "3\nVegg \xC3\na\xFE" "b\xFF\n\n0\n0\n");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetNameText(), "Vegg \xEF\xBF\xBD");
    EXPECT_EQ(pasted->GetComment(), "a\nb\xEF\xBF\xBD");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
