// model/ElementXmlReaders.cpp: registering and finding the element readers of project XML.
#include "model/ElementXmlReaders.h"

#include "model/InputPage.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"

#include <algorithm>

void CElementXmlReaders::Register(int parentType, std::string_view tag, CElementXmlReader reader) {
    readers.insert_or_assign({parentType, std::string(tag)}, std::move(reader));
}

const CElementXmlReader* CElementXmlReaders::Find(int parentType, std::string_view tag) const {
    const auto found = readers.find({parentType, std::string(tag)});
    return found == readers.end() ? nullptr : &found->second;
}

namespace {

// Charges the children that `parent` gained past `before` to the context's memory budget: false,
// with the message shown, when they do not fit.
bool ChargeNewChildren(const CInputPage& parent, std::size_t before, CXmlReadContext& context) {
    const auto& children = parent.GetChildren();
    for (std::size_t i = before; i < children.size(); ++i) {
        const std::size_t size = children[i]->GetRuntimeClass()->GetObjectSize();
        if (size > context.memoryBudget - std::min(context.memoryUsed, context.memoryBudget)) {
            context.ShowMessage(std::string(kXmlTooLargeText));
            return false;
        }
        context.memoryUsed += size;
    }
    return true;
}

} // namespace

int ReadXmlChild(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    const std::string tag = GetXmlElementName(element);
    if (const CElementXmlReader* reader = context.readers.Find(parent.GetType(), tag)) {
        const std::size_t before = parent.GetChildren().size();
        const int read = (*reader)(parent, element, context);
        return read != 0 && ChargeNewChildren(parent, before, context) ? read : 0;
    }
    context.ShowMessage(FormatString("Feil ved lesing av xml-fil: Ukjent tag ('%s')", tag.c_str()));
    return 0;
}
