// The document model: names, attributes, items and their text conventions, ownership.
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(XmlModel, ElementBuiltWithoutArgumentsHasEmptyNameAndNothingElse) {
    XmlElem element;
    EXPECT_EQ(element.GetName(), "");
    EXPECT_EQ(element.GetAttributeCount(), 0);
    EXPECT_EQ(element.GetChildCount(), 0);
    EXPECT_EQ(element.GetTextItem(0), nullptr); // callers read item 0 without checking the count
    EXPECT_EQ(element.GetChild(0), nullptr);
}

TEST(XmlModel, ElementFromStartTagTextTakesNameAndAttributes) {
    // A doubled opening bracket, line breaks and tabs between attributes and blanks before the
    // equals sign all fall away, so the name reads zone and the second attribute is found as name.
    XmlElem element("<<zone id=\"Z&amp;1\" \r\n\tname  =\"Kontor\" single='x'>");
    EXPECT_EQ(element.GetName(), "zone");
    ASSERT_EQ(element.GetAttributeCount(), 3);
    EXPECT_EQ(element.GetAttributes()[0]->GetName(), "id");
    // The flag true returns the text as stored, Z&amp;1; without it the entity is decoded to Z&1.
    EXPECT_EQ(element.GetAttributes()[0]->GetValue(true), "Z&amp;1");
    EXPECT_EQ(element.GetAttributes()[0]->GetValue(), "Z&1");
    EXPECT_EQ(element.GetAttributes()[1]->GetName(), "name");
    EXPECT_EQ(element.GetAttributes()[2]->GetValue(), "x");
    EXPECT_EQ(element.GetAttributes()[0]->GetParent(), &element);

    // With the third argument true the text is taken whole as the name: no attributes are looked
    // for, and the bracket is stored without being escaped.
    XmlElem literal("a <b>", nullptr, true);
    EXPECT_EQ(literal.GetName(true), "a <b>");
    EXPECT_TRUE(literal.GetLiteralFlag());
    EXPECT_EQ(literal.GetAttributeCount(), 0);
}

TEST(XmlModel, NamesAndValuesAreStoredEscaped) {
    XmlElem element;
    element.SetName("a<b");
    EXPECT_EQ(element.GetName(true), "a&lt;b");
    EXPECT_EQ(element.GetName(), "a<b");

    // Trailing blanks are cut from the name by the constructor as well as by SetName.
    XmlAttr attribute("width  ", "5 < 6");
    EXPECT_EQ(attribute.GetName(true), "width");
    EXPECT_EQ(attribute.GetValue(true), "5 &lt; 6");
    // The flag says that the value is already escaped, so its ampersand is not escaped again.
    // Stored are the seven characters of a&amp;b; a second escaping would give eleven.
    attribute.SetValue("a&amp;b", true);
    EXPECT_EQ(attribute.GetValue(true).size(), 7u);
    EXPECT_EQ(attribute.GetValue(), "a&b");
    attribute.SetName("   ");
    EXPECT_EQ(attribute.GetName(), "");
    attribute.SetName("\tx\t ");
    EXPECT_EQ(attribute.GetName(), "\tx\t"); // only blanks are trimmed

    // Text given here counts as plain, so a character reference in it is not decoded: its
    // ampersand is escaped, and the reader gets the same five characters back, not a B.
    XmlTextItem text(nullptr, 0, "A&#66;");
    EXPECT_EQ(text.GetText(true), "A&amp;#66;");
    EXPECT_EQ(text.GetText(), "A&#66;");
}

TEST(XmlModel, FindAttributeMatchesTheUnescapedNameExactlyAndCanCreate) {
    XmlElem element;
    element.AddAttribute(std::make_unique<XmlAttr>("name", "Kontor"));
    element.AddAttribute(std::make_unique<XmlAttr>("a&b", "1"));
    EXPECT_EQ(element.FindAttribute("Name"), nullptr);
    EXPECT_EQ(element.FindAttribute("a&b")->GetValue(), "1");
    EXPECT_EQ(element.FindAttribute("name")->GetValue(), "Kontor");

    // The third argument asks for a missing attribute to be added, with the fourth as its plain
    // value; the last one marks it transient. Name and value are escaped on the way in.
    XmlAttr* created = element.FindAttribute("x<y", true, "\"0\"", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(true), "x&lt;y");
    EXPECT_EQ(created->GetValue(true), "&quot;0&quot;");
    EXPECT_TRUE(created->IsTransient());
    EXPECT_EQ(created->GetParent(), &element);
    EXPECT_EQ(element.GetAttributeCount(), 3);
}

TEST(XmlModel, ItemsKeepThePositionTheyWereAddedAt) {
    XmlElem element;
    element.AddChild(std::make_unique<XmlElem>("b"));
    // The caller chooses the position. Passing the child count places the text after the children
    // present so far, here after b. The result is not the position: adding at 0 and at 7 also
    // returns 1.
    EXPECT_EQ(element.AddTextItemText("x & y", element.GetChildCount()), 1);
    EXPECT_EQ(element.AddCommentText("a -- <b>", 0), 1);
    // A position beyond the last child is kept as given, not cut down to the child count.
    EXPECT_EQ(element.AddCDataText("<raw>", 7), 1);
    // Inserting a child does not renumber the items. The text keeps position 1, so it now stands
    // between a and b instead of after b.
    element.InsertChildAt(0, std::make_unique<XmlElem>("a"));

    EXPECT_EQ(element.GetTextItem(0)->GetPosition(), 1);
    EXPECT_EQ(element.GetTextItem(0)->GetText(true), "x &amp; y");
    EXPECT_EQ(element.GetTextItem(0)->GetParent(), &element);
    EXPECT_EQ(element.GetComments()[0]->GetText(), "a -- <b>");
    EXPECT_EQ(element.GetCData()[0]->GetPosition(), 7);
    EXPECT_EQ(element.GetCData()[0]->GetText(), "<raw>");
    EXPECT_EQ(element.GetChild(1)->GetParent(), &element);
}

TEST(XmlModel, DocumentOwnsRootAndPrologAndDetachLeavesRoot) {
    XmlDoc document;
    EXPECT_FALSE(document.IsValid());
    auto root = std::make_unique<XmlElem>();
    root->SetName("tervak_project");
    document.SetRoot(std::move(root));
    document.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    EXPECT_TRUE(document.IsValid());

    // The caller becomes owner of the old root, and a new element named root takes its place, so
    // GetRoot gives no null after a detach.
    const std::unique_ptr<XmlElem> detached = document.DetachRoot();
    EXPECT_EQ(detached->GetName(), "tervak_project");
    ASSERT_NE(document.GetRoot(), nullptr);
    EXPECT_EQ(document.GetRoot()->GetName(), "root");
}

TEST(XmlModel, AssignCopiesPrologAndRootWithoutFileNameOrStatus) {
    XmlDoc source;
    // The text has no declaration, hence status 1, but the tree is built all the same.
    source.LoadText("<a x=\"1\"><b>t</b><!--c--></a>");
    ASSERT_EQ(source.GetParseStatus(), 1);
    XmlDoc copy;
    copy.Assign(source);
    EXPECT_EQ(copy.GetParseStatus(), 0);
    EXPECT_EQ(copy.GetFileName(), "");
    // Compare returns 0 for equal content and leaves the parse status out: it is 1 in the source
    // and 0 in the copy.
    EXPECT_EQ(copy.Compare(source), 0);
    EXPECT_NE(copy.GetRoot(), source.GetRoot());
    // The copy has its own elements all the way down, so a renamed child must not show in the
    // source.
    copy.GetRoot()->GetChild(0)->SetName("changed");
    EXPECT_EQ(copy.Compare(source), 1);
    EXPECT_EQ(source.GetRoot()->GetChild(0)->GetName(), "b");
}

TEST(XmlModel, PrologKeepsDeclarationAndComments) {
    XmlProlog prolog;
    EXPECT_EQ(prolog.GetDeclaration(), "");
    // The position passed to AddComment replaces the one the item was built with: 3 becomes 0, as
    // the clone shows below.
    prolog.AddComment(std::make_unique<XmlCommentItem>(nullptr, 3, "før"), 0);
    prolog.AddComment(std::make_unique<XmlCommentItem>(nullptr, 0, "etter"), 1);
    // With no declaration present, setting the encoding builds a complete one around it.
    prolog.SetEncoding("UTF-16");
    EXPECT_EQ(prolog.GetDeclaration(), "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\" ?>");
    const std::unique_ptr<XmlProlog> copy = prolog.Clone();
    EXPECT_EQ(copy->Compare(prolog), 0);
    EXPECT_EQ(copy->GetComments()[0]->GetPosition(), 0);
    // The result is the number of comments left. Index 5 does not exist, so nothing is removed and
    // 2 remain; removing index 0 then leaves 1.
    EXPECT_EQ(copy->RemoveCommentAt(5), 2);
    EXPECT_EQ(copy->RemoveCommentAt(0), 1);
    EXPECT_EQ(copy->Compare(prolog), 1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
