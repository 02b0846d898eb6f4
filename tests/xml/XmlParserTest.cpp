// Parsing text into a document: the tree, item positions, prolog comments and parse statuses.
#include "xml/XmlDoc.h"
#include "xml/XmlParser.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

namespace TERVAK_TEST_UNIT {

namespace {

// Put before a body so that a missing declaration does not turn status 0 into 1. Its 40 bytes,
// line break included, count in the positions the parser reports.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// The names of an element's children, joined by blanks.
std::string ChildNames(const XmlElem& element) {
    std::string names;
    for (const auto& child : element.GetChildren()) {
        // The blank goes in front of a name once something has been collected, so none is left at
        // either end.
        names += names.empty() ? "" : " ";
        names += child->GetName();
    }
    return names;
}

TEST(XmlParser, GivesItemsThePositionOfTheChildrenBeforeThem) {
    XmlDoc document;
    // A position counts the child elements of the same parent that come before the item. The x
    // follows b and gets 1, z follows b and c and gets 2, while y is counted inside c and gets 0.
    document.LoadText(std::string(kDeclaration) + "<a><b/>x<c>y</c>z</a>");
    ASSERT_EQ(document.GetParseStatus(), 0);
    const XmlElem* a = document.GetRoot();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_EQ(ChildNames(*a), "b c");
    ASSERT_EQ(a->GetTextItemCount(), 2);
    EXPECT_EQ(a->GetTextItem(0)->GetText(), "x");
    EXPECT_EQ(a->GetTextItem(0)->GetPosition(), 1);
    EXPECT_EQ(a->GetTextItem(1)->GetText(), "z");
    EXPECT_EQ(a->GetTextItem(1)->GetPosition(), 2);
    const XmlElem* c = a->GetChild(1);
    ASSERT_EQ(c->GetTextItemCount(), 1);
    EXPECT_EQ(c->GetTextItem(0)->GetText(), "y");
    EXPECT_EQ(c->GetTextItem(0)->GetPosition(), 0);
    EXPECT_EQ(c->GetParent(), a);
    EXPECT_TRUE(document.IsValid());
}

TEST(XmlParser, SplitsOffTheDeclarationAndKeepsCommentsWhereTheyStand) {
    XmlDoc document;
    // The byte order mark in front stays part of the declaration, but the line break after it does
    // not. Comments outside the root go to the prolog, with position 0 before the root and 1 after
    // it.
    document.LoadText("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!--før--><r><!--inne--><s/><![CDATA[a<b]]></r><!--etter-->");
    ASSERT_EQ(document.GetParseStatus(), 0);
    EXPECT_EQ(document.GetProlog()->GetDeclaration(), "\xEF\xBB\xBF<?xml version=\"1.0\"?>");
    const auto comments = document.GetProlog()->GetComments();
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0]->GetText(), "før");
    EXPECT_EQ(comments[0]->GetPosition(), 0);
    // A comment in the prolog belongs to no element, so its parent is null.
    EXPECT_EQ(comments[0]->GetParent(), nullptr);
    EXPECT_EQ(comments[1]->GetText(), "etter");
    EXPECT_EQ(comments[1]->GetPosition(), 1);
    const XmlElem* r = document.GetRoot();
    ASSERT_EQ(r->GetCommentCount(), 1);
    EXPECT_EQ(r->GetComments()[0]->GetText(), "inne");
    EXPECT_EQ(r->GetComments()[0]->GetPosition(), 0);
    ASSERT_EQ(r->GetCDataCount(), 1);
    EXPECT_EQ(r->GetCData()[0]->GetText(), "a<b");
    EXPECT_EQ(r->GetCData()[0]->GetPosition(), 1);
}

TEST(XmlParser, TrimsTextAndReadsStartTagsSpreadOverLines) {
    XmlDoc document;
    // Text loses the white space at its ends but keeps what is inside. The content of a is nothing
    // but white space, so no text item is made for it.
    document.LoadText(std::string(kDeclaration) +
                      "<zone\r\n\tid=\"1\"\r\n\tname=\"Kontor\">  hello world  <a>\r\n\t \r\n</a></zone>");
    const XmlElem* zone = document.GetRoot();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetName(), "zone");
    ASSERT_EQ(zone->GetAttributeCount(), 2);
    EXPECT_EQ(zone->GetAttributes()[1]->GetValue(), "Kontor");
    ASSERT_EQ(zone->GetTextItemCount(), 1);
    EXPECT_EQ(zone->GetTextItem(0)->GetText(), "hello world");
    EXPECT_EQ(zone->GetChild(0)->GetTextItemCount(), 0);
}

TEST(XmlParser, ClosesByDepthTakesTheLastCompleteTopLevelElementAndFailsOnOneLeftOpen) {
    struct Case {
        const char* name;
        const char* body;
        int status;
        const char* root;     // root name, "" for none
        const char* children; // the root's child names
    };
    // An end tag closes the innermost open element whatever name it carries: in the first case the
    // end tag of c closes b, so d becomes the next child of a. A later top-level element replaces
    // the root if it has an end tag, but a self-closing one does so only when there is no root
    // yet. A start tag cut off before its bracket opens nothing and leaves status 0, while a
    // cut-off end tag leaves its element open and gives 2.
    const Case cases[] = {
        {"mismatched end tag closes the open element", "<a><b></c><d/></a>", 0, "a", "b d"},
        {"self-closing root", "<a/>", 0, "a", ""},
        {"last top-level element with an end wins", "<a></a><b><c/></b>", 0, "b", "c"},
        {"a self-closing one only when first", "<a/><b/>", 0, "a", ""},
        {"stray end tags at the top are ignored", "</x><a><b/></a></y>", 0, "a", "b"},
        {"'>' in a value stays in the value", "<a x=\"1>2\"><b/></a>", 0, "a", "b"},
        {"'>' in a single-quoted value too", "<a x='1>2'><b y='/>'/></a>", 0, "a", "b"},
        {"element without its end", "<a><b></b>", 2, "", ""},
        {"complete element survives a later open one", "<a/><b>", 2, "a", ""},
        {"tag without '>' stops silently", "<a></a><b", 0, "a", ""},
        {"end tag without '>'", "<a>x</a", 2, "", ""},
        {"document type is an element without end", "<!DOCTYPE a><a></a>", 2, "", ""},
        {"unterminated comment inside", "<a><!-- x", 2, "", ""},
        {"unterminated comment outside", "<a/><!-- x", 0, "a", ""},
        {"processing instruction inside an element", "<a><?pi x > y?><b/></a>", 0, "a", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlDoc document;
        document.LoadText(std::string(kDeclaration) + c.body);
        EXPECT_EQ(document.GetParseStatus(), c.status);
        const XmlElem* root = document.GetRoot();
        // When an element is left open and no complete one came before it, there is no root at
        // all, not even the default one, so null must be handled here.
        EXPECT_EQ(root ? root->GetName() : "", c.root);
        EXPECT_EQ(root ? ChildNames(*root) : "", c.children);
    }
}

// XML allows either quote around a value; the other one may stand in it. Values are kept escaped,
// so that a double quote read between single quotes is written back inside double quotes.
TEST(XmlParser, ReadsValuesInSingleAndDoubleQuotes) {
    XmlDoc document;
    // The tag has blanks around one equals sign and goes on to a second line, and both must be
    // passed over. The empty value still makes an attribute, which gives seven.
    document.LoadText(
        std::string(kDeclaration) +
        "<facade name='Vegg \"A\"' area=\"10\" note=\"Bob's\" construction = 'Yttervegg 200 mm isolasjon'"
        "\n\tunit='m&amp;2' cut='a>b' empty=''/>");
    ASSERT_EQ(document.GetParseStatus(), 0);
    const XmlElem* facade = document.GetRoot();
    ASSERT_NE(facade, nullptr);
    const std::pair<const char*, const char*> expected[] = {
        {"name", "Vegg \"A\""}, {"area", "10"},
        {"note", "Bob's"},      {"construction", "Yttervegg 200 mm isolasjon"},
        {"unit", "m&2"},        {"cut", "a>b"},
        {"empty", ""},
    };
    ASSERT_EQ(facade->GetAttributeCount(), static_cast<int>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(facade->GetAttributes()[i]->GetName(), expected[i].first);
        EXPECT_EQ(facade->GetAttributes()[i]->GetValue(), expected[i].second);
    }
    // Writing and reading again shows that both kinds of quote survive, whichever quote the value
    // stood in at first.
    std::string written;
    document.WriteTo(written, true, XmlOutputKind::Memory);
    XmlDoc again;
    again.LoadText(written);
    ASSERT_EQ(again.GetParseStatus(), 0) << written;
    EXPECT_EQ(again.GetRoot()->FindAttribute("name")->GetValue(), "Vegg \"A\"");
    EXPECT_EQ(again.GetRoot()->FindAttribute("note")->GetValue(), "Bob's");
}

// A start tag whose attributes cannot be read stops the parse where it stands, and the document
// tells which tag it was, rather than giving an element without those attributes.
TEST(XmlParser, RefusesAStartTagWhoseAttributesCannotBeRead) {
    struct Case {
        const char* body;
        const char* tag;
    };
    // The cases are a value without quotes, a name without a value, a value without a name, quotes
    // that do not match, a slash parted from the closing bracket, and a bare name in the root's
    // own tag. A value whose quote is never closed does not swallow the rest of the text: the tag
    // reported ends at the next closing bracket.
    const Case cases[] = {
        {"<a><b x=1/></a>", "<b x=1/>"},         {"<a><b x/></a>", "<b x/>"},
        {"<a><b =\"1\"/></a>", "<b =\"1\"/>"},   {"<a><b x=\"1'/></a>", "<b x=\"1'/>"},
        {"<a><b x='1\"></b></a>", "<b x='1\">"}, {"<a><b x=\"1\" / ></b></a>", "<b x=\"1\" / >"},
        {"<a y=\"2\" z></a>", "<a y=\"2\" z>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        XmlDoc document;
        document.LoadText(std::string(kDeclaration) + c.body);
        std::size_t position = 0;
        EXPECT_EQ(document.GetParseStatus(&position), 2);
        // The position is a byte offset into the whole text, declaration included. In the first
        // case the tag starts at offset 3 of the body, so 40 + 3 = 43 is expected.
        EXPECT_EQ(position, std::string(kDeclaration).size() + std::string_view(c.body).find(c.tag));
        EXPECT_EQ(document.GetUnreadableTag(), c.tag);
    }
    XmlDoc document;
    // A long tag is cut after 80 bytes and gets three dots: the five in front of the value and 75
    // of its 100 letters.
    document.LoadText(std::string(kDeclaration) + "<a x=" + std::string(100, 'v') + "></a>");
    EXPECT_EQ(document.GetUnreadableTag(), "<a x=" + std::string(75, 'v') + "...");
    // Here 5 + 74 = 79 bytes come before the æ, which takes two in UTF-8, so the limit of 80 falls
    // in the middle of it. The letter is kept whole and the text becomes 81 bytes long, since half
    // a letter would be broken UTF-8.
    document.LoadText(std::string(kDeclaration) + "<a x=" + std::string(74, 'v') + "æøå></a>");
    EXPECT_EQ(document.GetUnreadableTag(), "<a x=" + std::string(74, 'v') + "æ...") << "cut at a letter";
    // Loading again into the same document must clear the tag kept from the failed load before.
    document.LoadText(std::string(kDeclaration) + "<a x='1'></a>");
    EXPECT_EQ(document.GetUnreadableTag(), "");
}

// XML forbids an attribute given twice: the tag is refused, named with the attribute, rather
// than read with one of the two values.
TEST(XmlParser, RefusesATagThatGivesAnAttributeTwice) {
    struct Case {
        const char* body;
        const char* tag;
        const char* attribute;
    };
    // The two values do not matter: they differ in the first case and are equal in the second. In
    // the third the two b stand apart, with a between them, so comparing neighbours would not be
    // enough.
    const Case cases[] = {
        {"<zone area=\"150\" area=\"160\"/>", "<zone area=\"150\" area=\"160\"/>", "area"},
        {"<a><b x='1' y='2' x='1'></b></a>", "<b x='1' y='2' x='1'>", "x"},
        {"<a c='1' b='2' a='3' b='4'></a>", "<a c='1' b='2' a='3' b='4'>", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        XmlDoc document;
        document.LoadText(std::string(kDeclaration) + c.body);
        EXPECT_EQ(document.GetParseStatus(), 2);
        EXPECT_EQ(document.GetUnreadableTag(), c.tag);
        EXPECT_EQ(document.GetRepeatedAttribute(), c.attribute);
    }
    XmlDoc document;
    // Names are compared exactly as written, so x, X and ns:x count as three attributes.
    document.LoadText(std::string(kDeclaration) + "<a x='1' X='2' ns:x='3'/>");
    EXPECT_EQ(document.GetParseStatus(), 0) << "names differ in case or prefix";
    EXPECT_EQ(document.GetRepeatedAttribute(), "");
}

// A tab or line break written in a value is a blank, as XML normalizes attribute values; one
// written as a character reference is that character, and writing keeps it one. A reader that
// asks (a comment's, which older exports wrote over several lines) gets the line breaks written
// in the value as line breaks, also from a copy.
TEST(XmlParser, ReadsTabsAndLineBreaksInAValueAsBlanksAndKeepsTheBreaksForAReaderThatAsks) {
    struct Case {
        const char* value;
        const char* read;
        const char* withLineBreaks;
    };
    // A carriage return with a line feed is one break: it reads as a single blank, or as one line
    // feed for the reader that asks, and a lone carriage return does the same. A tab is a blank
    // for both readers. Character references are left alone, so &#13; stays a carriage return. In
    // the value with blank, tab, line feed and blank, four blanks are read, and with breaks kept
    // only the third becomes a line feed.
    const Case cases[] = {
        {"Vegg\nnord", "Vegg nord", "Vegg\nnord"},
        {"Vegg\r\nnord", "Vegg nord", "Vegg\nnord"},
        {"Vegg\rnord", "Vegg nord", "Vegg\nnord"},
        {"Vegg\tnord", "Vegg nord", "Vegg nord"},
        {"\n150\n", " 150 ", "\n150\n"},
        {"a&#10;b", "a\nb", "a\nb"},
        {"a&#x9;b&#13;", "a\tb\r", "a\tb\r"},
        {"a \t\n b", "a    b", "a  \n b"},
        {"a&amp;\r\n\r\nb&lt;", "a&  b<", "a&\n\nb<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The rules must hold for either quote, so every value is tried in both.
        for (const char* quote : {"\"", "'"}) {
            XmlDoc document;
            document.LoadText(std::string(kDeclaration) + "<a v=" + quote + c.value + quote + "/>");
            ASSERT_EQ(document.GetParseStatus(), 0);
            EXPECT_EQ(document.GetRoot()->FindAttribute("v")->GetValue(), c.read);
            EXPECT_EQ(document.GetRoot()->FindAttribute("v")->GetValueWithLineBreaks(), c.withLineBreaks);
            // A clone must carry over the form with line breaks, not just the normalized value.
            EXPECT_EQ(document.GetRoot()->Clone(nullptr)->FindAttribute("v")->GetValueWithLineBreaks(),
                      c.withLineBreaks);
            std::string written;
            document.WriteTo(written, true, XmlOutputKind::Memory);
            XmlDoc again;
            again.LoadText(written);
            ASSERT_EQ(again.GetParseStatus(), 0) << written;
            // What is compared after writing is the normalized value. A real line feed, from
            // a&#10;b, must come back as one, while a break that was read as a blank must come
            // back as a blank.
            EXPECT_EQ(again.GetRoot()->FindAttribute("v")->GetValue(), c.read) << written;
        }
    }
    XmlDoc changed;
    changed.LoadText(std::string(kDeclaration) + "<a v='Linje 1\nLinje 2'/>");
    // Setting a value must also drop the line breaks remembered from the parse; otherwise the
    // reader that asks would still get the two old lines.
    changed.GetRoot()->FindAttribute("v")->SetValue("Ny");
    EXPECT_EQ(changed.GetRoot()->FindAttribute("v")->GetValueWithLineBreaks(), "Ny") << "a changed value";
    // A value the program sets, such as a comment of several lines, keeps its breaks in a file.
    XmlDoc document;
    document.LoadText(std::string(kDeclaration) + "<a/>");
    // This value did not come from a parse, so nothing turns its breaks and tab into blanks. They
    // survive a round trip only when written as character references, because written raw they
    // would be read back as blanks.
    document.GetRoot()->AddAttributeNamed("comment", "Linje 1\r\nLinje 2\tslutt");
    std::string written;
    document.WriteTo(written, true, XmlOutputKind::Memory);
    XmlDoc again;
    again.LoadText(written);
    EXPECT_EQ(again.GetRoot()->FindAttribute("comment")->GetValue(), "Linje 1\r\nLinje 2\tslutt") << written;
}

TEST(XmlParser, KeepsTheSlicedBodyOfInstructionsAndDropsItemsOutsideTheRoot) {
    XmlDoc document;
    // Text and character data outside the root are dropped, here text, c and tail, but an
    // instruction outside it is kept among the prolog comments.
    document.LoadText(std::string(kDeclaration) + "text<![CDATA[c]]><?pi?><a>t<?tool run?></a>tail");
    const XmlElem* a = document.GetRoot();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetCommentCount(), 1);
    EXPECT_EQ(a->GetComments()[0]->GetText(), "ol ru"); // four characters off the front, two off the end
    EXPECT_EQ(a->GetTextItemCount(), 1);
    // An instruction is cut like a comment: counted with its closing bracket, it loses four
    // characters in front and three at the end. The twelve of the tool instruction leave five,
    // while the pi instruction has only six, so its item is kept with an empty text.
    ASSERT_EQ(document.GetProlog()->GetCommentCount(), 1);
    EXPECT_EQ(document.GetProlog()->GetComments()[0]->GetText(), "");
}

TEST(XmlParser, TextWithoutDeclarationGivesStatusOneAndTheTree) {
    struct Case {
        const char* text;
        int status;
        const char* root;
    };
    // Status 1 stands for a missing declaration and also for a text without an element. In the
    // latter case the document gets a default element named root, so it is valid and can be used.
    // Empty text gets that root too, but with status 0. Blanks before the declaration do no harm.
    const Case cases[] = {
        {"<a><b/></a>", 1, "a"},
        {"<a>What?></a>", 1, "a"}, // "?>" later in the text is no declaration
        {"  <?xml version=\"1.0\"?><a/>", 0, "a"},
        {"<?xml version=\"1.0\"?>no element", 1, "root"},
        {"plain text", 1, "root"},
        {"", 0, "root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        XmlDoc document;
        document.LoadText(c.text);
        EXPECT_EQ(document.GetParseStatus(), c.status);
        ASSERT_NE(document.GetRoot(), nullptr);
        EXPECT_EQ(document.GetRoot()->GetName(), c.root);
        EXPECT_TRUE(document.IsValid());
    }
    XmlDoc document;
    document.LoadText("<a/>");
    // A text without a declaration is given the default one, with the UTF-8 byte order mark in
    // front.
    EXPECT_EQ(document.GetProlog()->GetDeclaration(), "\xEF\xBB\xBF" + std::string(kDefaultXmlDeclaration));
}

TEST(XmlParser, ReportsWhereTheOpenElementStarts) {
    XmlDoc document;
    // The declaration takes 7 bytes, the element a 4 and the line feed 1, so b starts at offset
    // 12. The closed c inside it is not the one reported, and the complete a stays as root.
    document.LoadText("<?xml?><a/>\n<b><c></c>");
    std::size_t position = 0;
    EXPECT_EQ(document.GetParseStatus(&position), 2);
    EXPECT_EQ(position, 12u);
    EXPECT_EQ(document.GetRoot()->GetName(), "a");
}

TEST(XmlParser, ElementFromTextCopiesACompleteElement) {
    // The element returned belongs to the caller and has no parent, although it was read by way of
    // a text with its own top level.
    const std::unique_ptr<XmlElem> element = ElementFromText("<wall area=\"12.5\"><window/></wall>");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), "wall");
    EXPECT_EQ(element->FindAttribute("area")->GetValue(), "12.5");
    EXPECT_EQ(element->GetChildCount(), 1);
    EXPECT_EQ(element->GetParent(), nullptr);
    // The window is closed but the wall is not, so there is no complete element to return.
    EXPECT_EQ(ElementFromText("<wall><window/>"), nullptr);
}

// A text without any element yields none, not the default root a document gets; a declaration
// and text around the element are dropped.
TEST(XmlParser, ElementFromTextNeedsAnElement) {
    for (const char* text : {"", "ingen element", "<?xml version=\"1.0\"?>", "\xEF\xBB\xBF  "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ElementFromText(text), nullptr);
    }
    // Two of these texts have no declaration. That gives a document status 1, but it does not keep
    // the element from being returned.
    for (const char* text : {"<?xml version=\"1.0\"?>\r\n<wall/>", "foran <wall/> etter", "<wall>x</wall><!-- c -->"}) {
        SCOPED_TRACE(text);
        const std::unique_ptr<XmlElem> element = ElementFromText(text);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetName(), "wall");
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
