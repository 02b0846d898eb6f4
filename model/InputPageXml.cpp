// model/InputPageXml.cpp: the part of every element's project XML that the base writes and reads.
#include "model/InputPage.h"

#include "model/ElementType.h"
#include "model/XmlFields.h"
#include "xml/XmlElem.h"

// Passing its own member pointer makes WriteXmlWith write the children by the same method, so the
// V7 form stays V7 below this element.
std::unique_ptr<XmlElem> CInputPage::WriteXml() {
    return WriteXmlWith(&CInputPage::WriteXml);
}

std::unique_ptr<XmlElem> CInputPage::WriteXmlV7() {
    return WriteXmlWith(&CInputPage::WriteXmlV7);
}

std::unique_ptr<XmlElem> CInputPage::WriteXmlWith(std::unique_ptr<XmlElem> (CInputPage::*writeChild)()) {
    auto element = std::make_unique<XmlElem>();
    element->SetName(GetElementTypeInfo(type).xmlTag);
    WriteXmlString(*element, "id", GetKey());
    WriteXmlString(*element, "name", name);
    WriteXmlString(*element, "comment", comment);
    // The stored key is renewed from the link, and becomes empty without one. A measureId that was
    // read but not yet resolved is therefore lost if the element is written first.
    measureId = modelElement != nullptr ? modelElement->GetKey() : std::string();
    WriteXmlString(*element, "measure_id", measureId);
    for (const auto& child : children) {
        // A child that returns null is left out of the XML.
        if (std::unique_ptr<XmlElem> written = ((*child).*writeChild)()) {
            element->AddChild(std::move(written));
        }
    }
    return element;
}

// The "id" of the XML is the key, not the number in id. Its number is reserved once the key is
// set, since ReserveKeyNumber reads it from there.
void CInputPage::ReadXmlIdentity(const XmlElem& element) {
    key = ReadXmlString(element, "id");
    ReserveKeyNumber();
    name = ReadXmlString(element, "name");
    comment = ReadXmlComment(element, "comment");
}

// Only the key is kept here; ResolveMeasureLinkXml makes the link by searching from the root, so
// the elements must be in the tree by then.
void CInputPage::ReadXmlMeasureId(const XmlElem& element) {
    measureId = ReadXmlString(element, "measure_id");
}

int CInputPage::ReadGbXmlHeader(const XmlElem& element) {
    key = ReadXmlString(element, "id");
    ReserveKeyNumber();
    // Of repeated names or descriptions the last one wins; a missing one leaves the field
    // unchanged.
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string childName = GetXmlElementName(*child);
        if (childName == "name") {
            name = ReadXmlContentText(*child, 0);
        } else if (childName == "description") {
            comment = ReadXmlContentText(*child, 0);
        }
    }
    return 1;
}
