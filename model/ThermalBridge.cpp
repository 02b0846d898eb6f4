// model/ThermalBridge.cpp: the thermal bridge's archive record and its project XML element.
#include "model/ThermalBridge.h"

#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "xml/XmlElem.h"

#include <utility>

namespace {

// What the reader accepts. The bridge dialog takes psi values down to -0.1 W/(m·K), so a
// project the program wrote reads back.
constexpr float kMaxLength = 100000.0f; // [m]
constexpr float kMinValue = -0.1f;      // [W/(m·K)]
// Wider than the dialog's 20, as the length limit is wider than its 10000 m: a psi value of 50
// reads from a file, but the dialog then refuses OK until it is lowered.
constexpr float kMaxValue = 1000.0f;    // [W/(m·K)]

} // namespace

const CRuntimeClass CThermalBridge::runtimeClass{"CThermalBridge", 1, &CObject::runtimeClass,
                                                 &CreateObject<CThermalBridge>};

CThermalBridge::CThermalBridge(std::string name, float length, float value)
    : name(std::move(name)), length(length), value(value) {}

void CThermalBridge::Set(std::string newName, float newLength, float newValue) {
    name = std::move(newName);
    length = newLength;
    value = newValue;
}

void CThermalBridge::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The order of the fields is the archive format. The reading branch takes them back in the
        // same order, so a field added or moved in one branch must follow in the other.
        ar << name << length << value;
    } else {
        ar >> name >> length >> value;
    }
}

std::unique_ptr<XmlElem> CThermalBridge::WriteXml() const {
    return WriteXmlWith("%.3f");
}

// A psi value of 0.037 goes out as 0.04 here but as 0.037 from WriteXml; the length has two
// decimals in both.
std::unique_ptr<XmlElem> CThermalBridge::WriteXmlV7() const {
    return WriteXmlWith("%.2f");
}

std::unique_ptr<XmlElem> CThermalBridge::WriteXmlWith(const char* valueFormat) const {
    auto element = std::make_unique<XmlElem>();
    element->SetName("thermal_bridge");
    WriteXmlString(*element, "name", name);
    WriteXmlFloat(*element, "length", length, "%.2f");
    WriteXmlFloat(*element, "value", value, valueFormat);
    return element;
}

int CThermalBridge::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    // The name is replaced before any number is checked, so a refused length leaves the new name
    // beside the old psi value.
    name = ReadXmlString(element, "name");
    if (ReadXmlFloat(context, element, "length", length, 0.0f, kMaxLength, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    return ReadXmlFloat(context, element, "value", value, kMinValue, kMaxValue, XmlUnit::None) == kXmlBadValue ? 0
                                                                                                             : 1;
}
