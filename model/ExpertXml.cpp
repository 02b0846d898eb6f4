// model/ExpertXml.cpp: the expert values as an element of the project XML and of the version-7 export.
#include "model/Expert.h"

#include "model/ExpertFields.h"
#include "model/XmlFields.h"
#include "xml/XmlElem.h"

namespace {

// `format` is a pointer to a member that picks which format column of the field table is used, so
// both XML forms share names and order and differ only in decimals. The conductance has "%.2f" in
// one and "%.1f" in the other.
std::unique_ptr<XmlElem> WriteValues(const CExpert& expert, std::string_view tag,
                                     const char* CExpertField::*format) {
    auto element = std::make_unique<XmlElem>();
    element->SetName(tag);
    for (const ExpertValue which : kExpertXmlOrder) {
        const CExpertField& field = GetExpertField(which);
        WriteXmlFloat(*element, field.xmlName, expert.Get(which), field.*format);
    }
    return element;
}

} // namespace

std::unique_ptr<XmlElem> CExpert::WriteXml() const {
    return WriteValues(*this, "expert_val", &CExpertField::xmlFormat);
}

std::unique_ptr<XmlElem> CExpert::WriteGlobalXml() const {
    // Must be a named object: it then lives until the return, past the call of WriteValues, where
    // a temporary would end on this line.
    const CExactXmlNumbers exact; // for the version-7 export alone
    return WriteValues(*this, "global_vars", &CExpertField::v7Format);
}

int CExpert::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    for (const ExpertValue which : kExpertXmlOrder) {
        const CExpertField& field = GetExpertField(which);
        // Starting from the present value makes the Set below harmless for an absent attribute.
        float value = Get(which);
        // Unlike the archive records, values outside the limits are refused, not clamped: a wall
        // coefficient of 45 ends the reading here.
        if (ReadXmlFloat(context, element, field.xmlName, value, field.minimum, field.maximum,
                         XmlUnit::None) == kXmlBadValue) {
            return 0;
        }
        Set(which, value);
    }
    return 1;
}
