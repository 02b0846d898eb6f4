// model/ZoneXml.cpp: the zone in project XML and in the version-7 export: attributes, day strings, children.
#include "model/Zone.h"

#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/TakeXmlItem.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// A word's position is the class number held in the zone's values, both when WordOf writes it and
// when ReadWord looks it up, so "moderat" stands for 1. Reordering a table would change the
// meaning of files already written.
constexpr std::array<std::string_view, 3> kShieldingWords{"ingen", "moderat", "hoy"};
constexpr std::array<std::string_view, 2> kFacadeWords{"en", "flere"};
constexpr std::array<std::string_view, 2> kThermalBridgeWords{"normalisert", "spesifisert"};

// Indexed in step with monthMasks: entry 0 names the attribute for monthMasks[0], and so on for
// all twelve.
constexpr std::array<std::string_view, 12> kMonthAttributes{
    "working_days_jan", "working_days_feb", "working_days_mar", "working_days_apr",
    "working_days_may", "working_days_jun", "working_days_jul", "working_days_aug",
    "working_days_sep", "working_days_oct", "working_days_nov", "working_days_dec"};

// The category names the version-7 export writes on each zone.
constexpr std::array<std::string_view, kBuildingCategoryCount> kVersion7Categories{
    "Småhus",        "Boligblokk",    "Barnehage", "Kontorbygning",      "Skolebygning",
    "Universitets- og høgskolebygning", "Sykehus",       "Sykehjem",  "Hotellbygning",
    "Idrettsbygning", "Forretningsbygning", "Kulturbygning", "Lett industribygning, verksted"};

// The numbers a zone reads, in the order it reads them, with the ranges it accepts. Furniture
// capacities and normalised thermal bridges go up to what the zone page takes, so that every
// project the program writes reads back.
struct CNumberAttribute {
    std::string_view name;
    // A pointer to member, so that one loop in ReadXmlNumbers can fill a different field for each
    // row.
    float CZoneValues::*field;
    float minimum;
    float maximum;
};
// Reading stops at the first bad value, so the rows above it have already been taken into the zone
// by then.
constexpr std::array<CNumberAttribute, 5> kNumberAttributes{{
    {"area", &CZoneValues::floorArea, kZoneFloorAreaRange.minimum, kZoneFloorAreaRange.maximum},
    {"volume", &CZoneValues::volume, kZoneVolumeRange.minimum, kZoneVolumeRange.maximum},
    {"n50", &CZoneValues::leakageN50, kZoneLeakageRange.minimum, kZoneLeakageRange.maximum},
    {"norm_thermal_bridge", &CZoneValues::normThermalBridge, 0.0f, 50.0f},
    {"thermal_cap_furniture", &CZoneValues::furnitureCapacity, 0.0f, 200.0f},
}};

// Every month is written with 31 characters, whatever its real length.
constexpr std::size_t kDayStringLength = 31;
// Limits the shift in DayStringToMask: shifting a 32-bit value by 32 or more is undefined.
constexpr std::size_t kMaskBits = 32;

// The word of a class; the classes are kept to their ranges, so the index is always valid.
template <std::size_t N> std::string_view WordOf(const std::array<std::string_view, N>& words, int value) {
    // With the three shielding words, 5 is clamped to 2 and gives "hoy", and -1 is clamped to 0
    // and gives "ingen".
    return words[static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(N) - 1))];
}

// The class named by the attribute; an absent or unknown word leaves `value` as it was.
template <std::size_t N>
void ReadWord(const XmlElem& element, std::string_view name, const std::array<std::string_view, N>& words,
              int& value) {
    const std::string text = ReadXmlString(element, name);
    // The comparison is exact, including case, so "Moderat" counts as unknown.
    const auto found = std::find(words.begin(), words.end(), text);
    if (found != words.end()) {
        value = static_cast<int>(found - words.begin());
    }
}

// The four-iterator form of std::equal also compares the lengths, so "VAV" matches but "va" and
// "vav2" do not. Only the argument is lowered, so kVav has to stay in lower case. The cast is
// needed because std::tolower is undefined for negative char values.
bool IsVav(std::string_view type) {
    constexpr std::string_view kVav = "vav";
    return std::equal(type.begin(), type.end(), kVav.begin(), kVav.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The zone is created below its parent first and then filled in place, so choice attributes
// missing from the element keep the values the new zone started with. The result of ReadXml is
// passed on, 0 meaning failure.
int ReadZone(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CZone::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

} // namespace

std::unique_ptr<XmlElem> CZone::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    AddXmlAttributes(*element, false);
    // The bridges live in their own list, so they are appended here explicitly; ReadXmlChildren
    // takes them back by the element name "thermal_bridge".
    for (const auto& bridge : thermalBridges) {
        element->AddChild(bridge->WriteXml());
    }
    return element;
}

std::unique_ptr<XmlElem> CZone::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    const CProject* project = FindProject();
    // The building type is the index into kVersion7Categories, which ties the order of that table
    // to the type's numbering. A zone with no project above it gets an empty text.
    WriteXmlString(*element, "building_type",
                   project != nullptr ? kVersion7Categories[static_cast<std::size_t>(project->GetBuildingType())]
                                      : std::string_view());
    AddXmlAttributes(*element, true);
    for (const auto& bridge : thermalBridges) {
        element->AddChild(bridge->WriteXmlV7());
    }
    return element;
}

// Project XML writes the normalised thermal bridge with the three decimals the zone page takes;
// the version-7 export keeps its two.
void CZone::AddXmlAttributes(XmlElem& element, bool version7) const {
    WriteXmlFloat(element, "area", values.floorArea, "%.1f");
    WriteXmlFloat(element, "volume", values.volume, "%.1f");
    WriteXmlFloat(element, "n50", values.leakageN50, "%.2f");
    // The own-value marker takes the place of the item name; ReadXmlFurniture recognises it and
    // sets ownFurniture again. The capacity below is written in either case.
    WriteXmlString(element, "furniture",
                   values.ownFurniture != 0 ? std::string(kOwnValueXml) : GetFurnitureItemName());
    WriteXmlFloat(element, "thermal_cap_furniture", values.furnitureCapacity, "%.1f");
    WriteXmlString(element, "shielding", WordOf(kShieldingWords, values.shielding));
    // Any value other than 0 becomes "flere", so a stored 2 would read back as 1. The same folding
    // applies to the thermal bridge kind.
    WriteXmlString(element, "facades", WordOf(kFacadeWords, values.facades != 0 ? 1 : 0));
    WriteXmlString(element, "thermal_bridge_type", WordOf(kThermalBridgeWords, values.thermalBridgeKind != 0 ? 1 : 0));
    WriteXmlFloat(element, "norm_thermal_bridge", values.normThermalBridge, version7 ? "%.2f" : "%.3f");
    WriteXmlString(element, "working_days",
                   values.ownOperatingDays != 0 ? std::string(kOwnValueXml) : GetOperatingSchemeName());
    // Without own operating days the masks are not written, and the scheme's name stands for them.
    // The month attributes must therefore remain the last thing this method writes.
    if (values.ownOperatingDays == 0) {
        return;
    }
    for (std::size_t month = 0; month < kMonthAttributes.size(); ++month) {
        WriteXmlString(element, kMonthAttributes[month], MaskToDayString(values.monthMasks[month]));
    }
}

// Returns 1 on success and 0 as soon as the numbers or a child fail; what was read before that
// stays in the zone. The choices must be read before the children, because a thermal bridge child
// overrides the kind read from "thermal_bridge_type".
int CZone::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    if (ReadXmlNumbers(element, context) == 0) {
        return 0;
    }
    ReadXmlChoices(element);
    ReadXmlOperatingDays(element, context);
    ReadXmlFurniture(element, context);
    return ReadXmlChildren(element, context);
}

int CZone::ReadXmlNumbers(const XmlElem& element, CXmlReadContext& context) {
    for (const CNumberAttribute& number : kNumberAttributes) {
        if (ReadXmlFloat(context, element, number.name, values.*number.field, number.minimum, number.maximum,
                         XmlUnit::None) == kXmlBadValue) {
            return 0;
        }
    }
    return 1;
}

void CZone::ReadXmlChoices(const XmlElem& element) {
    ReadWord(element, "shielding", kShieldingWords, values.shielding);
    ReadWord(element, "facades", kFacadeWords, values.facades);
    ReadWord(element, "thermal_bridge_type", kThermalBridgeWords, values.thermalBridgeKind);
}

// A scheme of that name in the database replaces the zone's scheme and its masks; an unknown
// name keeps them, with a note. Own operating days then take the month attributes, an absent one
// as a month without non-operating days.
void CZone::ReadXmlOperatingDays(const XmlElem& element, CXmlReadContext& context) {
    const std::string name = ReadXmlString(element, "working_days");
    COperatingScheme* taken = TakeXmlItem(&context.app, COperatingScheme().GetListIndex(), name,
                                          operatingScheme, context.itemNotes.Of(*this));
    // The scheme's masks are copied only when the link changes; if the same scheme comes back, the
    // zone's present masks stay.
    if (taken != operatingScheme) {
        UseOperatingScheme(taken);
        TakeSchemeMasks();
    }
    // This follows the scheme's masks on purpose: for own days the loop below then overwrites all
    // twelve, so the order decides which masks win.
    values.ownOperatingDays = IsOwnValueXml(name) ? 1 : 0;
    if (values.ownOperatingDays == 0) {
        return;
    }
    for (std::size_t month = 0; month < kMonthAttributes.size(); ++month) {
        values.monthMasks[month] = DayStringToMask(ReadXmlString(element, kMonthAttributes[month]));
    }
}

void CZone::ReadXmlFurniture(const XmlElem& element, CXmlReadContext& context) {
    const std::string name = ReadXmlString(element, "furniture");
    UseFurnitureItem(TakeXmlItem(&context.app, CThermalCapInterior().GetListIndex(), name, furnitureItem,
                                 context.itemNotes.Of(*this)));
    values.ownFurniture = IsOwnValueXml(name) ? 1 : 0;
}

// The thermal bridges are the zone's own; every other child goes to the reader its class
// registered below zones.
int CZone::ReadXmlChildren(const XmlElem& element, CXmlReadContext& context) {
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        // A child that fails ends the reading at once, and the children after it are not looked
        // at.
        const int read = GetXmlElementName(*child) == "thermal_bridge" ? ReadXmlThermalBridge(*child, context)
                                                                       : ReadXmlChild(*this, *child, context);
        if (read == 0) {
            return 0;
        }
    }
    return 1;
}

int CZone::ReadXmlThermalBridge(const XmlElem& element, CXmlReadContext& context) {
    auto bridge = std::make_unique<CThermalBridge>();
    if (bridge->ReadXml(element, context) == 0) {
        return 0;
    }
    // The bridge joins the zone only after it has been read completely; a failed one is destroyed
    // with its unique_ptr.
    thermalBridges.push_back(std::move(bridge));
    // One bridge is enough to make the kind "spesifisert", even where the attribute said
    // "normalisert".
    values.thermalBridgeKind = 1;
    return 1;
}

// Chooses between two readers registered under one kind by the "type" attribute. Anything that is
// not "vav" in some casing, a missing type included, is read as "cav"; the message appears only if
// no reader is registered for the chosen word.
int CZone::ReadXmlVentilation(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    const std::string_view kind = IsVav(ReadXmlString(element, "type")) ? "vav" : "cav";
    const CElementXmlReader* reader = context.readers.Find(kXmlVentilationKind, kind);
    if (reader == nullptr) {
        context.ShowMessage(FormatString("Feil ved lesing av xml-fil: Ukjent tag ('%s')",
                                         GetXmlElementName(element).c_str()));
        return 0;
    }
    return (*reader)(parent, element, context);
}

// A set bit marks a non-operating day and becomes '0', with bit 0 as the first character. Mask 5
// has bits 0 and 2 set and gives "01011" followed by 26 more ones. Bit 31 is not written.
std::string CZone::MaskToDayString(std::uint32_t mask) {
    std::string text(kDayStringLength, '1');
    for (std::size_t day = 0; day < kDayStringLength; ++day) {
        if ((mask >> day) & 1u) {
            text[day] = '0';
        }
    }
    return text;
}

// The inverse of MaskToDayString: "0110" sets bits 0 and 3 and gives 9. Any character other than
// '0' counts as an operating day, days beyond a short text do too, and characters after the 32nd
// are ignored.
std::uint32_t CZone::DayStringToMask(std::string_view text) {
    std::uint32_t mask = 0;
    for (std::size_t day = 0; day < std::min(text.size(), kMaskBits); ++day) {
        if (text[day] == '0') {
            mask |= std::uint32_t{1} << day;
        }
    }
    return mask;
}

void CZone::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, "zone", &ReadZone);
    // Zones below a measure go through the same reader as those below the project; only the parent
    // handed to ReadZone differs.
    readers.Register(ElementType::Measure, "zone", &ReadZone);
    readers.Register(ElementType::Zone, "ventilation", &CZone::ReadXmlVentilation);
}
