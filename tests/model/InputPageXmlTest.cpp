// The part of every element's project XML that the base writes: tag, identity, measure key and
// the children; the version-7 writer; and the base readers of identity and gbXML headers.
#include "TestElements.h"

#include "model/ElementType.h"
#include "model/XmlFields.h"
#include "platform/Numbers.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

// Writes its own attribute after the base's, in each of the two forms.
class CWritingElement : public CTestElement {
public:
    using CTestElement::CTestElement;
    // The marker tells which writer the parent called on its child: "project" here, "v7" in the
    // other override. It shows that the base passes each form down through the matching virtual
    // method.
    std::unique_ptr<XmlElem> WriteXml() override {
        std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
        element->AddAttributeNamed("form", "project");
        return element;
    }
    std::unique_ptr<XmlElem> WriteXmlV7() override {
        std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
        element->AddAttributeNamed("form", "v7");
        return element;
    }
};

// Writes nothing.
class CSilentElement : public CTestElement {
public:
    using CTestElement::CTestElement;
    // A null result means that the parent adds no child element. WriteXmlV7 is not overridden, so
    // the same element still appears in the version-7 form.
    std::unique_ptr<XmlElem> WriteXml() override { return nullptr; }
};

TEST(InputPageXml, BaseWritesTagIdentityMeasureKeyAndChildren) {
    CProjectDocument p;
    CInputPage& zone = AddElement(p.project, ElementType::Zone, "Stue");
    zone.SetComment("to\nlinjer");
    // Built directly, since the child must be of this class for its overrides to run. The zone
    // takes ownership, and -1 appends, so the wall comes before the door.
    zone.AddChild(std::make_unique<CWritingElement>(&p.document, &zone, ElementType::Wall), -1)
        .SetName("Vegg");
    zone.AddChild(std::make_unique<CSilentElement>(&p.document, &zone, ElementType::Door), -1);
    // The key must still be unmade here, or the check after writing would not show that WriteXml
    // makes it.
    ASSERT_EQ(zone.GetStoredKey(), "");

    const std::unique_ptr<XmlElem> element = zone.WriteXml();
    EXPECT_EQ(element->GetName(), "zone");
    EXPECT_EQ(zone.GetStoredKey(), FormatString("sone#%d", zone.GetId())); // made by the writer
    // These are id, name, comment and measure_id, in that order. The last is written even when it
    // is empty, as it is for this zone without a model.
    ASSERT_EQ(element->GetAttributeCount(), 4);
    EXPECT_EQ(element->GetAttributes()[0]->GetName(), "id");
    EXPECT_EQ(ReadXmlString(*element, "id"), zone.GetStoredKey());
    EXPECT_EQ(ReadXmlString(*element, "name"), "Stue");
    EXPECT_EQ(ReadXmlString(*element, "comment"), "to\nlinjer");
    EXPECT_EQ(element->GetAttributes()[3]->GetName(), "measure_id");
    EXPECT_EQ(ReadXmlString(*element, "measure_id"), "");
    // The zone has two children, but the silent one returned null and leaves no gap.
    ASSERT_EQ(element->GetChildCount(), 1);
    EXPECT_EQ(element->GetChild(0)->GetName(), "facade");
    EXPECT_EQ(ReadXmlString(*element->GetChild(0), "form"), "project");

    const std::unique_ptr<XmlElem> v7 = zone.WriteXmlV7();
    ASSERT_EQ(v7->GetChildCount(), 2); // the silent element writes a version-7 element
    EXPECT_EQ(ReadXmlString(*v7->GetChild(0), "form"), "v7");
    EXPECT_EQ(v7->GetChild(1)->GetName(), "door");
}

TEST(InputPageXml, MeasureKeyIsRefreshedFromTheModelAndClearedWithoutOne) {
    CProjectDocument p;
    CInputPage& zone = AddElement(p.project, ElementType::Zone, "Sone");
    CInputPage& measure = AddElement(p.project, ElementType::Measure, "Tiltak");
    CInputPage& copy = AddElement(measure, ElementType::Zone, "Sone (tiltak)");
    copy.LinkToModel(&zone);
    EXPECT_EQ(ReadXmlString(*copy.WriteXml(), "measure_id"), zone.GetKey());
    // Writing also changes the element: the key of the linked model is stored in the copy, not
    // just put into the XML.
    EXPECT_EQ(copy.GetMeasureId(), zone.GetKey());

    // No element here has the number 55, as the ids end at 4. Reading keeps the key as plain text
    // without looking for its element, so it has to be checked before WriteXml, which empties it
    // for want of a linked model.
    const std::string stale = "<?xml version=\"1.0\"?><zone measure_id=\"sone#55\"/>";
    XmlDoc xml;
    xml.LoadText(stale);
    CInputPage& unlinked = AddElement(measure, ElementType::Zone, "Uten modell");
    unlinked.ReadXmlMeasureId(*xml.GetRoot());
    EXPECT_EQ(unlinked.GetMeasureId(), "sone#55");
    EXPECT_EQ(ReadXmlString(*unlinked.WriteXml(), "measure_id"), "");
    EXPECT_EQ(unlinked.GetMeasureId(), "");
}

TEST(InputPageXml, IdentityAndGbXmlHeaderReaders) {
    CProjectDocument p;
    XmlDoc xml;
    // The name attribute and the Name child differ on purpose, so the result shows which of them
    // each reader uses. The id has no number after a # and is kept as it stands.
    xml.LoadText("<?xml version=\"1.0\"?><Space id=\"sp-1\" name=\"ignored\"><Name>Rom 1 ø</Name>"
                 "<Description>Kontor</Description><Area>12</Area></Space>");
    CInputPage& zone = AddElement(p.project, ElementType::Zone, "Gammel");
    EXPECT_EQ(zone.ReadGbXmlHeader(*xml.GetRoot()), 1);
    EXPECT_EQ(zone.GetStoredKey(), "sp-1");
    EXPECT_EQ(zone.GetNameText(), "Rom 1 ø");
    EXPECT_EQ(zone.GetComment(), "Kontor");

    // The same XML through the project reader: the name now comes from the attribute. There is no
    // comment attribute, so the earlier "Kontor" is cleared rather than left in place.
    zone.ReadXmlIdentity(*xml.GetRoot());
    EXPECT_EQ(zone.GetStoredKey(), "sp-1");
    EXPECT_EQ(zone.GetNameText(), "ignored");
    EXPECT_EQ(zone.GetComment(), "");
}

// Older exports wrote a comment of several lines with its line breaks as they stand; the comment
// keeps them, where a name reads each as a blank. The comment then goes out as references and
// comes back the same.
TEST(InputPageXml, ACommentKeepsTheLineBreaksAFileWroteInItWhereANameReadsBlanks) {
    struct Case {
        const char* written;
        const char* comment;
        const char* name;
    };
    // A raw CR LF or a lone CR is folded to one LF, which the comment keeps and the name turns
    // into a single blank. Breaks written as character references escape both steps, so the fourth
    // row keeps \r\n in the name too. A raw tab becomes a blank in both, so only line breaks are
    // treated specially in comments.
    const Case cases[] = {
        {"Linje en\nLinje to\nLinje tre", "Linje en\nLinje to\nLinje tre", "Linje en Linje to Linje tre"},
        {"Linje en\r\nLinje to", "Linje en\nLinje to", "Linje en Linje to"},
        {"Linje en\rLinje to", "Linje en\nLinje to", "Linje en Linje to"},
        {"Linje en&#13;&#10;Linje to", "Linje en\r\nLinje to", "Linje en\r\nLinje to"},
        {"Kolonne\tto", "Kolonne to", "Kolonne to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        CProjectDocument p;
        XmlDoc xml;
        // The same text goes into both attributes, so any difference between the results comes
        // from how each one is read.
        xml.LoadText(std::string("<?xml version=\"1.0\"?><zone name=\"") + c.written + "\" comment=\"" +
                     c.written + "\"/>");
        // A failed assertion leaves the test at once, before the null root would be dereferenced.
        ASSERT_NE(xml.GetRoot(), nullptr);
        CInputPage& zone = AddElement(p.project, ElementType::Zone, "Gammel");
        zone.ReadXmlIdentity(*xml.GetRoot());
        EXPECT_EQ(zone.GetComment(), c.comment);
        EXPECT_EQ(zone.GetNameText(), c.name);

        std::string text;
        zone.WriteXml()->Export(text, true, true, XmlOutputKind::Memory, nullptr);
        XmlDoc again;
        again.LoadText("<?xml version=\"1.0\"?>" + text);
        ASSERT_NE(again.GetRoot(), nullptr) << text;
        // A fresh element starts without a comment, so what it holds after reading can only come
        // from the exported text.
        CInputPage& copy = AddElement(p.project, ElementType::Zone, "Kopi");
        copy.ReadXmlIdentity(*again.GetRoot());
        // The fourth row depends on the references: its \r\n written raw would come back as \n
        // alone, as the second row shows.
        EXPECT_EQ(copy.GetComment(), c.comment) << text;
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
