// model/ProjectXml.cpp: the project as the root of the project XML file and of the version-7 export.
#include "model/Project.h"

#include "model/ElementDocument.h"
#include "model/ElementXmlReaders.h"
#include "model/Expert.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "xml/XmlDoc.h"

#include <array>
#include <string_view>

namespace {

// The attributes of "input_documentation": the names belong to the text positions.
constexpr std::array<std::string_view, kXmlDocumentationTexts> kDocumentationNames{
    "area_wall",
    "area_roof",
    "area_floor",
    "area_window_door",
    "heated_floor_area",
    "heated_air_volume",
    "uvalue_wall",
    "uvalue_roof",
    "uvalue_floor",
    "uvalue_window_door",
    "percent_window_door",
    "norm_thermal_bridge",
    "internal_thermal_cap",
    "n50_air_leakage",
    "efficiency_exchanger",
    "frost_protection_exchanger",
    "sfp",
    "airflow_on",
    "airflow_off",
    "efficiency_heating",
    "capacity_heating",
    "setpoint_temp_heating",
    "efficiency_cooling",
    "capacity_cooling",
    "setpoint_temp_cooling",
    "spp_room_heating",
    "spp_heating_coil",
    "spp_room_cooling",
    "spp_cooling_coil",
    "op_hours_heating",
    "op_hours_cooling",
    "op_hours_ventilation",
    "op_hours_lighting",
    "op_hours_equipment",
    "op_hours_persons",
    "power_lighting",
    "gain_lighting",
    "power_equipment",
    "gain_equipment",
    "power_hotwater",
    "gain_hotwater",
    "gain_persons",
    "shading_factor",
    "frame_factor",
    "horizon_factor"};

// Taken from the XML kind, so that the name the reader expects is defined in one place.
constexpr std::string_view kProjectTag = kProjectXmlKind.root;
// The range ReadRootAttributes allows for the number of units.
constexpr float kMinUnits = 1.0f;
constexpr float kMaxUnits = 1000.0f;

} // namespace

// Returns 0 as soon as a step fails. The order matters: attributes, then children, then the
// finishing steps, which need the whole tree in place.
int CProject::ReadXml(const XmlDoc& xml, CXmlReadContext& context) {
    const XmlElem* root = xml.GetRoot();
    const std::string rootName = root != nullptr ? GetXmlElementName(*root) : std::string();
    if (rootName != kProjectTag) {
        // Another root name may belong to another format: "gbxml" is registered under
        // kXmlDocumentRoot and leads to ImportGbXml. That reader's result is returned as it is,
        // and the finishing steps below are not run for it.
        if (const CElementXmlReader* reader = context.readers.Find(kXmlDocumentRoot, rootName)) {
            return (*reader)(*this, *root, context);
        }
        context.ShowMessage("Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag");
        return 0;
    }
    // The left side runs first, so a bad root attribute ends the read before a child element is
    // read.
    if (ReadRootAttributes(*root, context) == 0 || ReadChildElements(*root, context) == 0) {
        return 0;
    }
    if (FinishXmlRead() == 0) {
        return 0;
    }
    return ResolveMeasureLinkXml();
}

int CProject::ReadRootAttributes(const XmlElem& root, CXmlReadContext& context) {
    ReadXmlIdentity(root);
    person = ReadXmlString(root, "person");
    // Only a bad value ends the read; any other result of ReadXmlFloat is accepted.
    if (ReadXmlFloat(context, root, "units", units, kMinUnits, kMaxUnits, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    // The category is found by its name, the same text WriteXml puts in "building_type". It goes
    // through a local variable, so an unknown name leaves the project's category as it was, though
    // the identity, person and units have already been read.
    const int named = FindBuildingCategory(ReadXmlString(root, "building_type"));
    if (named < 0) {
        context.ShowMessage("Feil ved lesing av xml-fil: Ukjent bygningskategori (variabel 'building_type')");
        return 0;
    }
    category = named;
    return 1;
}

// The documentation and the expert values report their own bad values; they never end the read.
int CProject::ReadChildElements(const XmlElem& root, CXmlReadContext& context) {
    for (const auto& child : root.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string tag = GetXmlElementName(*child);
        if (tag == "input_documentation") {
            ReadInputDocumentation(*child);
        } else if (tag == "expert_val") {
            // The expert values belong to the document, not to the project; a project without a
            // document skips them.
            if (GetDocument() != nullptr) {
                GetDocument()->GetExpert().ReadXml(*child, context);
            }
        } else if (ReadXmlChild(*this, *child, context) == 0) {
            // The first child that fails stops the loop. Nothing here takes back the children read
            // before it, so a caller that gets 0 may hold a partly filled project.
            return 0;
        }
    }
    return 1;
}

namespace {

// The memory of the children of `element` and all below them [bytes].
std::size_t SubtreeMemory(const CInputPage& element) {
    std::size_t memory = 0;
    for (const auto& child : element.GetChildren()) {
        // Each child counts its class's object size plus everything below it: a child of 500 bytes
        // with two childless children of 100 adds 700. Memory the objects hold elsewhere, such as
        // long strings, is not included.
        memory += child->GetRuntimeClass()->GetObjectSize() + SubtreeMemory(*child);
    }
    return memory;
}

} // namespace

std::size_t CProject::GetElementMemory() const {
    // The project object itself is not counted, only what hangs below it.
    return SubtreeMemory(*this);
}

std::unique_ptr<XmlElem> CProject::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlString(*element, "person", person);
    // One decimal, so that every unit count the page accepts (1 to 1000) reads back.
    WriteXmlFloat(*element, "units", units, "%.1f");
    // Written as the category's name, not its number, because ReadRootAttributes looks it up by
    // name.
    WriteXmlString(*element, "building_type", Category().name);
    AddTrailingElements(*element, false);
    return element;
}

std::unique_ptr<XmlElem> CProject::WriteXmlV7() {
    // Never used by name, but it must live until the function returns, so that it spans the base
    // class's writing as well as the trailing elements.
    const CExactXmlNumbers exact;
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    WriteXmlString(*element, "person", person);
    // Unlike WriteXml, this adds neither "units" nor "building_type" before the trailing elements.
    AddTrailingElements(*element, true);
    return element;
}

// "user" and "company", then the document's climate element, its expert values and the
// documentation texts.
void CProject::AddTrailingElements(XmlElem& element, bool version7) {
    IElementDocument* document = GetDocument();
    // Both attributes are written even without a document, then with empty text.
    WriteXmlString(element, "user", document != nullptr ? document->GetUserName() : std::string());
    WriteXmlString(element, "company", document != nullptr ? document->GetCompanyName() : std::string());
    CInputPage* climate = document != nullptr ? document->GetClimate() : nullptr;
    if (climate != nullptr) {
        // The climate may return no element, and then nothing is added.
        if (std::unique_ptr<XmlElem> written = version7 ? climate->WriteXmlV7() : climate->WriteXml()) {
            element.AddChild(std::move(written));
        }
    }
    if (document != nullptr) {
        const CExpert& expert = document->GetExpert();
        // Version 7 takes the global form of the expert values.
        element.AddChild(version7 ? expert.WriteGlobalXml() : expert.WriteXml());
    }
    element.AddChild(WriteInputDocumentation());
}

std::unique_ptr<XmlElem> CProject::WriteInputDocumentation() const {
    auto element = std::make_unique<XmlElem>();
    element->SetName("input_documentation");
    // Names and texts are paired by position, here and in ReadInputDocumentation. Moving a name in
    // the table without its text would put the text under the wrong attribute, and files already
    // saved would read back shifted.
    for (std::size_t i = 0; i < kDocumentationNames.size(); ++i) {
        WriteXmlString(*element, kDocumentationNames[i], documentationTexts[i]);
    }
    return element;
}

void CProject::ReadInputDocumentation(const XmlElem& element) {
    for (std::size_t i = 0; i < kDocumentationNames.size(); ++i) {
        // Every text is overwritten when the element is present; a file without the element leaves
        // them all as they were.
        documentationTexts[i] = ReadXmlString(element, kDocumentationNames[i]);
    }
}
