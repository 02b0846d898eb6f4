// services/EnergyXml.cpp: the energy supply in project XML: one "energy_source" per used carrier with its
// three calculators.
#include "services/Energy.h"

#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

namespace {

constexpr std::string_view kCarrierTag = "energy_source";
// The position is the carrier number, used for writing the name and for finding the carrier on
// reading, so a changed order would put the values of existing files into other carriers. Entries
// are lower case because the name read is lowered first.
constexpr std::array<std::string_view, Carrier::kCount> kCarrierNames{
    "el", "olje", "gass", "fjernvarme", "biobrensel", "varmepumpe", "sol", "annen"};

// Efficiencies and cooling factors reach far above 1 for heat pumps and solar collectors.
constexpr float kMaxEfficiency = 1000.0f;
constexpr float kMaxPrice = 100.0f;
constexpr float kMaxCo2 = 10000.0f;
constexpr float kMaxShare = 100.0f;

using CValueField = float CCarrierValues::*;

// An attribute and the values it sets; the older single keys set several.
struct CXmlCarrierValue {
    std::string_view name;
    std::array<CValueField, 3> fields; // null entries are unused
    float maximum;
    const char* format; // null: only read
};
// Order matters: a combined key stands before the single keys for the same fields, so a single key
// in the same element wins. With efficiency_heating 0.9 and efficiency_tap_water_heating 0.8, room
// heating and heating coil get 0.9 and tap water 0.8. An entry with a format needs a non-null
// first field, as WriteXmlCarrier writes that one.
constexpr std::array<CXmlCarrierValue, 9> kXmlValues{{
    {"efficiency_heating",
     {&CCarrierValues::roomHeating, &CCarrierValues::tapWater, &CCarrierValues::heatingCoil},
     kMaxEfficiency,
     nullptr},
    {"efficiency_room_heating", {&CCarrierValues::roomHeating}, kMaxEfficiency, "%.2f"},
    {"efficiency_tap_water_heating", {&CCarrierValues::tapWater}, kMaxEfficiency, "%.2f"},
    {"efficiency_heating_coil", {&CCarrierValues::heatingCoil}, kMaxEfficiency, "%.2f"},
    {"efficiency_cooling",
     {&CCarrierValues::roomCooling, &CCarrierValues::coolingCoil},
     kMaxEfficiency,
     nullptr},
    {"efficiency_room_cooling", {&CCarrierValues::roomCooling}, kMaxEfficiency, "%.2f"},
    {"efficiency_cooling_coil", {&CCarrierValues::coolingCoil}, kMaxEfficiency, "%.2f"},
    {"energy_price", {&CCarrierValues::price}, kMaxPrice, "%.2f"},
    {"co2_emission", {&CCarrierValues::co2}, kMaxCo2, "%.0f"},
}};
constexpr std::array<std::string_view, Coverage::kCount> kCoverageNames{
    "coverage_room_heating", "coverage_tap_water",    "coverage_heating_coil",
    "coverage_cooling_coil", "coverage_room_cooling", "coverage_el_specific"};
constexpr const char* kCoverageFormat = "%.1f";

bool ReadCarrierValues(const XmlElem& element, const CXmlReadContext& context, CCarrierValues& v) {
    for (const CXmlCarrierValue& value : kXmlValues) {
        float number = 0.0f;
        const int read =
            ReadXmlFloat(context, element, value.name, number, 0.0f, value.maximum, XmlUnit::None);
        if (read == kXmlBadValue) {
            return false;
        }
        // Only a value that was read is stored, so an absent attribute leaves the fields as they
        // were. A bad one stops the reading, and fields set before it keep their new values.
        for (const CValueField field : value.fields) {
            if (read == kXmlRead && field != nullptr) {
                v.*field = number;
            }
        }
    }
    for (std::size_t purpose = 0; purpose < kCoverageNames.size(); ++purpose) {
        if (ReadXmlFloat(context, element, kCoverageNames[purpose], v.coverage[purpose], 0.0f, kMaxShare,
                         XmlUnit::None) == kXmlBadValue) {
            return false;
        }
    }
    v.comment = ReadXmlComment(element, "comment");
    return true;
}

// Each calculator finds its element by name, wherever it stands; other children are no
// calculators of ours and are passed over.
bool ReadCalculators(const XmlElem& element, const CXmlReadContext& context, CCarrierCalculators& calc) {
    const std::array<CCalcEfficiency*, 3> all{&calc.roomHeating, &calc.tapWater, &calc.heatingCoil};
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string tag = GetXmlElementName(*child);
        for (CCalcEfficiency* calculator : all) {
            if (tag == calculator->GetXmlTag() && !calculator->ReadXml(context, *child)) {
                return false;
            }
        }
    }
    return true;
}

// The project's own energy supply reads the element, so that an import into a new project,
// which comes with one, does not end with two.
int ReadProjectEnergy(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    // The static cast relies on this reader being registered for project parents only. If the
    // project has no supply of this class, one is created before reading.
    auto* supply = dynamic_cast<CEnergy*>(static_cast<CProject&>(parent).GetEnergySupply());
    if (supply == nullptr) {
        supply = &CEnergy::Create(parent.GetDocument(), parent, -1);
    }
    return supply->ReadXmlList(element, context);
}

int ReadMeasureEnergy(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CEnergy::Create(parent.GetDocument(), parent, -1).ReadXmlList(element, context);
}

} // namespace

std::unique_ptr<XmlElem> CEnergy::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    for (int c = 0; c < Carrier::kCount; ++c) {
        // Unused carriers are left out, along with whatever values they hold. ReadXmlList matches
        // this by treating a carrier missing from the file as unused.
        if (GetCarrier(c).used != 0) {
            element->AddChild(WriteXmlCarrier(c));
        }
    }
    return element;
}

std::unique_ptr<XmlElem> CEnergy::WriteXmlV7() {
    return nullptr;
}

// Writes the carrier whether it is used or not; that check is the caller's.
std::unique_ptr<XmlElem> CEnergy::WriteXmlCarrier(int c) const {
    const CCarrierValues& v = GetCarrier(c);
    auto element = std::make_unique<XmlElem>();
    element->SetName(kCarrierTag);
    WriteXmlString(*element, "name", kCarrierNames[static_cast<std::size_t>(c)]);
    for (const CXmlCarrierValue& value : kXmlValues) {
        // The combined keys have no format and are not written; the single keys cover all of their
        // fields. Values are rounded by the format, so a CO2 factor of 17.6 is stored as 18.
        if (value.format != nullptr) {
            WriteXmlFloat(*element, value.name, v.*value.fields[0], value.format);
        }
    }
    for (std::size_t purpose = 0; purpose < kCoverageNames.size(); ++purpose) {
        WriteXmlFloat(*element, kCoverageNames[purpose], v.coverage[purpose], kCoverageFormat);
    }
    WriteXmlString(*element, "comment", v.comment);
    const CCarrierCalculators& calc = GetCalculators(c);
    for (const CCalcEfficiency* calculator :
         std::array<const CCalcEfficiency*, 3>{&calc.roomHeating, &calc.tapWater, &calc.heatingCoil}) {
        element->AddChild(calculator->WriteXml());
    }
    return element;
}

// Name and comment stay the element's own; the key and the measure key come from the file.
int CEnergy::ReadXmlList(const XmlElem& element, CXmlReadContext& context) {
    // Both are saved before ReadXmlIdentity, which may set them from the file, and put back right
    // after it.
    const std::string ownName = GetNameText();
    const std::string ownComment = GetComment();
    ReadXmlIdentity(element);
    SetName(ownName);
    SetComment(ownComment);
    ReadXmlMeasureId(element);
    // The flags are cleared first, since the file lists only the used carriers; ReadXmlCarrier
    // sets them again one by one. The other values of a carrier not in the file are kept.
    for (CCarrierValues& v : carriers) {
        v.used = 0;
    }
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string tag = GetXmlElementName(*child);
        // Unlike in ReadCalculators, an unknown child is refused here, with a message. Carriers
        // read before it keep their new values.
        if (tag != kCarrierTag) {
            context.ShowMessage(FormatString("Feil ved lesing av xml-fil: Ukjent tag ('%s')", tag.c_str()));
            return 0;
        }
        if (ReadXmlCarrier(*child, context) == 0) {
            return 0;
        }
    }
    return 1;
}

int CEnergy::ReadXmlCarrier(const XmlElem& element, CXmlReadContext& context) {
    // Case does not matter: "El" finds "el". A name that is not in the list ends the reading with
    // 0.
    const std::string name = ReadXmlLowerString(element, "name");
    const auto* found = std::find(kCarrierNames.begin(), kCarrierNames.end(), name);
    if (found == kCarrierNames.end()) {
        return 0;
    }
    const auto c = static_cast<std::size_t>(found - kCarrierNames.begin());
    // The flag is set before the values are read, so it stays set when one of them is refused. A
    // second element with the same name overwrites the values it carries.
    carriers[c].used = 1;
    // The calculators are read only when the values were accepted; the same index leads to both
    // arrays.
    return ReadCarrierValues(element, context, carriers[c]) &&
                   ReadCalculators(element, context, calculators[c])
               ? 1
               : 0;
}

void CEnergy::RegisterXmlReaders(CElementXmlReaders& readers) {
    const std::string_view tag = GetElementTypeInfo(ElementType::Energy).xmlTag;
    // One tag, two readers: a project reuses the supply it has, while a measure gets a new one for
    // each element.
    readers.Register(ElementType::Project, tag, &ReadProjectEnergy);
    readers.Register(ElementType::Measure, tag, &ReadMeasureEnergy);
}
