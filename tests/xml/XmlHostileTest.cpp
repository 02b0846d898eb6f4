// Hostile input: every text gives a document with a clean status, bounded work and UTF-8 texts.
#include "platform/Text.h"
#include "xml/XmlDoc.h"
#include "xml/XmlParser.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace std::string_literals;

// True when every name, value and item text of the tree is valid UTF-8.
bool AllUtf8(const XmlElem& element) {
    // Both forms of the name are checked, since GetName can return a second one when asked with
    // true.
    bool valid = IsValidUtf8(element.GetName()) && IsValidUtf8(element.GetName(true));
    for (const auto& attribute : element.GetAttributes()) {
        valid = valid && IsValidUtf8(attribute->GetName()) && IsValidUtf8(attribute->GetValue());
    }
    for (const auto& item : element.GetTextItems()) {
        valid = valid && IsValidUtf8(item->GetText());
    }
    for (const auto& item : element.GetComments()) {
        valid = valid && IsValidUtf8(item->GetText());
    }
    for (const auto& child : element.GetChildren()) {
        // Goes down one call per level, so the depth of the tree bounds the recursion. Once
        // something invalid is found, the remaining checks are skipped.
        valid = valid && AllUtf8(*child);
    }
    return valid;
}

std::string Nested(int levels, bool closed) {
    std::string text = "<?xml?>";
    for (int i = 0; i < levels; ++i) {
        text += "<e>";
    }
    // The flag is part of the loop condition, so an open text gets no end tags at all.
    for (int i = 0; closed && i < levels; ++i) {
        text += "</e>";
    }
    return text;
}

TEST(XmlHostile, MalformedTextGivesACleanStatus) {
    struct Case {
        // A std::string and not a C string, because some cases contain zero bytes that would
        // otherwise cut the text short.
        std::string text;
        int status;
    };
    const Case cases[] = {
        {"<?xml?><a", 0},
        {"<?xml?><a><b>", 2},
        {"<?xml?><a x=\"", 0},
        {"<?xml?><a x=\"1><b/></a>", 2}, // a value whose quote never closes
        {"<?xml?><a><!--", 2},
        {"<?xml?><a><![CDATA[", 2},
        {"<?xml?><a><?pi", 2},
        {"<?xml", 1},
        {"<?xml?><a></b></c></d>", 0},
        {"<?xml?><<<<>>>>", 2},
        {"<?xml?></></>", 0},
        {"<?xml?><a/></a>", 0},
        {"<?xml?><>", 2},
        {"<?xml?><a>\0</a>\0"s, 0},
        {"<?xml?><a \xFF\xFE=\"\xC0\xAF\" \xED\xA0\x80=\"\xF4\x90\x80\x80\">\xE2\x82</a>", 0},
        {"\xFF\xFE<\0a\0/\0>\0"s, 2}, // only files are taken as UTF-16
        {"<?xml?><a b=\"&#1114112;&#xD800;&#99999999999999999999999999999;&#x110000;&#-1;\"/>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        XmlDoc document;
        document.LoadText(c.text);
        EXPECT_EQ(document.GetParseStatus(), c.status);
        // A failed parse may leave no root, and then the status is all there is to check.
        if (const XmlElem* root = document.GetRoot()) {
            EXPECT_TRUE(AllUtf8(*root));
            std::string written;
            document.WriteTo(written, true, XmlOutputKind::Memory);
            XmlDoc again;
            again.LoadText(written);
            // Whatever was accepted from damaged input must be written in a form that does not
            // fail to parse when it is read again.
            EXPECT_NE(again.GetParseStatus(), 2);
        }
    }
}

TEST(XmlHostile, OutOfRangeReferencesStayAsText) {
    XmlDoc document;
    document.LoadText("<?xml?><a b=\"&#1114112;\" c=\"&#999999999999999999999999999999;\">&#xDFFF;</a>");
    XmlElem* a = document.GetRoot();
    // The value is one above the highest code point. It must stay as written, neither wrapped
    // round to another character nor lost.
    EXPECT_EQ(a->FindAttribute("b")->GetValue(), "&#1114112;");
    EXPECT_EQ(a->FindAttribute("c")->GetValue(), "&#999999999999999999999999999999;");
    EXPECT_EQ(a->GetTextItem(0)->GetText(), "&#xDFFF;");
}

TEST(XmlHostile, NestingIsBoundedByTheDepthLimit) {
    struct Case {
        int levels;
        bool closed;
        int status;
        bool tooDeep; // status 2 from the depth, which the document tells apart
    };
    // The limit itself is still allowed and one level more is refused. The last case also has
    // status 2, but because its tags are left open, so it must not be reported as too deep.
    const Case cases[] = {
        {kMaxXmlDepth, true, 0, false}, {kMaxXmlDepth + 1, true, 2, true}, {100000, true, 2, true},
        {100000, false, 2, true},       {kMaxXmlDepth, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + (c.closed ? " closed" : " open"));
        XmlDoc document;
        document.LoadText(Nested(c.levels, c.closed));
        std::size_t position = 0;
        EXPECT_EQ(document.GetParseStatus(&position), c.status);
        EXPECT_EQ(document.GetRoot() != nullptr, c.status == 0);
        EXPECT_EQ(document.IsTooDeep(), c.tooDeep);
        EXPECT_FALSE(document.IsTooLarge());
        if (c.tooDeep) {
            // The opening "<?xml?>" takes 7 characters and each "<e>" takes 3, so the position is
            // the start of the first tag beyond the limit. Parsing stops there however much text
            // follows.
            EXPECT_EQ(position, 7u + 3u * kMaxXmlDepth);
        }
    }
    XmlDoc reloaded;
    reloaded.LoadText(Nested(kMaxXmlDepth + 1, true));
    // Loading a second text into the same document must clear the depth mark left by the first.
    reloaded.LoadText(Nested(1, true));
    EXPECT_FALSE(reloaded.IsTooDeep());
    XmlDoc deepest;
    deepest.LoadText(Nested(kMaxXmlDepth, true));
    const XmlElem* element = deepest.GetRoot();
    while (element->GetChildCount() > 0) {
        element = element->GetChild(0);
    }
    // The root has depth 0, so the innermost of kMaxXmlDepth levels has a depth one lower than the
    // limit.
    EXPECT_EQ(element->GetDepth(), kMaxXmlDepth - 1);
    std::string written;
    // Writing, copying and comparing must all manage the deepest tree that the parser lets
    // through, so raising the limit affects them as well.
    deepest.WriteTo(written, true, XmlOutputKind::Memory);
    EXPECT_EQ(deepest.GetRoot()->Clone(nullptr)->Compare(*deepest.GetRoot()), 0);
}

TEST(XmlHostile, LargeValuesAndManyElementsParseInOnePass) {
    // 10 << 20 is 10 485 760 characters in a single value.
    const std::string value(10 << 20, 'v');
    XmlDoc big;
    big.LoadText("<?xml?><a b=\"" + value + "\" c=\"&amp;\"/>");
    ASSERT_EQ(big.GetParseStatus(), 0);
    EXPECT_EQ(big.GetRoot()->FindAttribute("b")->GetValue().size(), value.size());
    // The short value behind the huge one must still be found and unescaped.
    EXPECT_EQ(big.GetRoot()->FindAttribute("c")->GetValue(), "&");

    std::string wide = "<?xml?><r>";
    for (int i = 0; i < 100000; ++i) {
        // Each round adds an element, an attribute and a text, so 100 000 rounds give the 300 000
        // items mentioned below.
        wide += "<z i=\"" + std::to_string(i) + "\">t</z>";
    }
    wide += "</r>";
    XmlDoc many;
    many.LoadText(wide);
    ASSERT_EQ(many.GetParseStatus(), 0);
    EXPECT_EQ(many.GetRoot()->GetChildCount(), 100000);
    EXPECT_EQ(many.GetRoot()->GetChild(99999)->FindAttribute("i")->GetValue(), "99999");
}

// Each item takes far more memory than the bytes it may be written in: a text holds at most a
// fixed allowance plus one item per kXmlBytesPerItem bytes (a text of 300 000 items in 1.8 MB
// still parses, above).
TEST(XmlHostile, ItemsAreBoundedByTheSizeOfTheText) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        text.reserve(piece.size() * static_cast<std::size_t>(times));
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        int status;
    };
    // The texts are short for the number of items they hold. An empty element takes 4 bytes and an
    // empty attribute 5, while "x<a/>" packs two items into 5 bytes, which makes 800 000 items in
    // about 2 MB.
    const Case cases[] = {
        {"a million empty elements", "<?xml?><r>" + repeated("<a/>", 1000000) + "</r>", 2},
        {"a million empty attributes", "<?xml?><r" + repeated(" b=\"\"", 1000000) + "/>", 2},
        {"texts between the elements", "<?xml?><r>" + repeated("x<a/>", 400000) + "</r>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDoc document;
        document.LoadText(c.text);
        EXPECT_EQ(document.GetParseStatus(), c.status);
        // A text refused for its number of items leaves no partly built tree behind.
        EXPECT_EQ(document.GetRoot() != nullptr, c.status == 0);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
