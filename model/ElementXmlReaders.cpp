// model/ElementXmlReaders.cpp: registering and finding the element readers of project XML.
#include "model/ElementXmlReaders.h"

#include "model/InputPage.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"

void CElementXmlReaders::Register(int parentType, std::string_view tag, CElementXmlReader reader) {
    readers.insert_or_assign({parentType, std::string(tag)}, std::move(reader));
}

const CElementXmlReader* CElementXmlReaders::Find(int parentType, std::string_view tag) const {
    const auto found = readers.find({parentType, std::string(tag)});
    return found == readers.end() ? nullptr : &found->second;
}

int ReadXmlChild(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    const std::string tag = GetXmlElementName(element);
    if (const CElementXmlReader* reader = context.readers.Find(parent.GetType(), tag)) {
        return (*reader)(parent, element, context);
    }
    context.ShowMessage(FormatString("Feil ved lesing av xml-fil: Ukjent tag ('%s')", tag.c_str()));
    return 0;
}
