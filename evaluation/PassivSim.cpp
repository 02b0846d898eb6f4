// evaluation/PassivSim.cpp: the passive-house evaluation: construction with its defaults, what the
// zones ask of the run, and its registration for project XML and clipboard text.
#include "evaluation/PassivSim.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"

namespace {

constexpr std::string_view kDefaultName = "Passivhusevaluering";
constexpr std::string_view kDefaultOutputPath = "passivhusevaluering.tvo";
// Zones, measures and panels prepare with the building category's standard values.
constexpr int kStandardValues = 1;

// The page is added to the parent before its attributes are read, so a failed read returns 0 with
// the page already in place.
int ReadPassivSim(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CPassivSim::Create(parent.GetDocument(), parent).ReadXml(element, context);
}

CInputPage& MakePassivSim(CInputPage& parent) {
    return CPassivSim::Create(parent.GetDocument(), parent);
}

} // namespace

// Creation by class name goes through CreateObject, which is why the class keeps a constructor
// without arguments.
const CRuntimeClass CPassivSim::runtimeClass{"CPassivSim", 1, &CIncludedZoneRun::runtimeClass,
                                             &CreateObject<CPassivSim>};

CPassivSim::CPassivSim() : CPassivSim(nullptr, nullptr) {}

CPassivSim::CPassivSim(IElementDocument* document, CInputPage* parent)
    : CIncludedZoneRun(document, parent, ElementType::PassivSim) {
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
    // The units are taken over once, at construction. With a null parent, as from the default
    // constructor, or one that is not a project, the cast gives null and the units keep their
    // initial value.
    if (const auto* project = dynamic_cast<const CProject*>(parent)) {
        units = project->GetUnits();
    }
}

// The parent takes ownership; the returned reference is good only while the parent keeps the page.
CPassivSim& CPassivSim::Create(IElementDocument* document, CInputPage& parent) {
    return parent.AddChild(std::make_unique<CPassivSim>(document, &parent), -1);
}

CPassivSim::~CPassivSim() = default;

CPassiveStandard CPassivSim::GetStandard() const {
    // The building type is looked up at each call, so a change in the project shows at once;
    // without a project it counts as 0.
    const CProject* project = GetProject();
    return {project != nullptr ? project->GetBuildingType() : 0, level, edition};
}

int CPassivSim::UsesStandardValues() const {
    return 1;
}

float CPassivSim::GetLightingPower() const {
    return lightingPower;
}

int CPassivSim::GetStandardFlag() const {
    return kStandardValues;
}

void CPassivSim::RegisterXmlReader(CElementXmlReaders& readers) {
    // Registered under the project type, so the tag is read as a child of a project.
    readers.Register(ElementType::Project, kElementTypes[ElementType::PassivSim].xmlTag, &ReadPassivSim);
}

void CPassivSim::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::PassivSim, &MakePassivSim);
}
