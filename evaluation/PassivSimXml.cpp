// evaluation/PassivSimXml.cpp: the passive-house evaluation in project XML, with its included zones as
// "included_zone" children.
#include "evaluation/PassivSim.h"

#include "model/XmlFields.h"
#include "xml/XmlElem.h"

namespace {

// Indexed by the Text enum in both writing and reading, so the order must follow it. A name too
// few would still compile and leave an empty attribute name at the end.
constexpr std::array<std::string_view, CPassivSim::kTextCount> kTextAttributes{"building_id", "construction",
                                                                               "technical", "zoning", "area"};
// Must stay in lower case, since reading compares it with the lower-cased attribute. The edition
// name below is compared exactly as written.
constexpr std::string_view kLowEnergy = "lavenergi";
constexpr std::string_view kEdition2010 = "NS_3700:2010";
// The ranges of the page.
constexpr float kMaxLightingPower = 500.0f; // [W/m²]
constexpr float kMaxUnits = 1000.0f;

} // namespace

std::unique_ptr<XmlElem> CPassivSim::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlString(*element, "type", level != 0 ? kLowEnergy : "passivhus");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        WriteXmlString(*element, kTextAttributes[i], texts[i]);
    }
    WriteXmlFloat(*element, "power_lighting", lightingPower, "%.2f");
    // Rounded to a whole number, so 2.4 units are written as 2.
    WriteXmlFloat(*element, "units", units, "%.0f");
    // Other buildings get no edition attribute. Reading takes anything but the 2010 name as
    // edition 1.
    if (GetStandard().IsResidential()) {
        WriteXmlString(*element, "using_standard", edition != 0 ? "NS_3700:2013" : kEdition2010);
    }
    WriteXmlBool(*element, "rehab_project", rehabilitation);
    includedZones.WriteXmlChildren(*element);
    return element;
}

// An absent number keeps its default; the entries follow the keys once the project is read.
int CPassivSim::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    ReadXmlIdentity(element);
    // Any other type text, not just "passivhus", is read as level 0.
    level = ReadXmlLowerString(element, "type") == kLowEnergy ? 1 : 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = ReadXmlString(element, kTextAttributes[i]);
    }
    // A bad lighting power ends the test before units is read. On this return the level and texts
    // are already taken, while edition, rehabilitation and the zone keys are untouched.
    if (ReadXmlFloat(context, element, "power_lighting", lightingPower, 0.0f, kMaxLightingPower,
                     XmlUnit::None) == kXmlBadValue ||
        ReadXmlFloat(context, element, "units", units, 0.0f, kMaxUnits, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    edition = ReadXmlString(element, "using_standard") == kEdition2010 ? 0 : 1;
    rehabilitation = ReadXmlLowerString(element, "rehab_project") == "yes" ? 1 : 0;
    // Cleared first so that no key from before the reading stays among the included zones.
    includedZones.GetKeys().clear();
    includedZones.ReadXmlChildren(element);
    return 1;
}
