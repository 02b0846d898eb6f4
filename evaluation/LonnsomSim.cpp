// evaluation/LonnsomSim.cpp: the profitability run: construction with its defaults, the effective rate,
// its validation and its registration for project XML and clipboard text.
#include "evaluation/LonnsomSim.h"

#include "evaluation/Tiltak.h"
#include "model/ElementDocument.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"

namespace {

// Sets up a profitability run and makes it known to the program: defaults, discount rate, the
// check before a start, and the functions that create it from project XML or by element type. Both
// creation paths go through Create, which hands the new run to its parent and returns a reference
// to it. Validate keeps the number of measures within the fixed arrays that the run fills later.
constexpr std::string_view kDefaultName = "Lønnsomhet tiltak";
constexpr std::string_view kDefaultOutputPath = "lonnsomhet_tiltak.tvo";

int ReadProfitabilityRun(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    // The run is already the parent's child when its fields are read, so a failed read returns 0
    // but leaves the element in place.
    return CLonnsomSim::Create(parent.GetDocument(), parent).ReadXml(element, context);
}

CInputPage& MakeProfitabilityRun(CInputPage& parent) {
    return CLonnsomSim::Create(parent.GetDocument(), parent);
}

} // namespace

const CRuntimeClass CLonnsomSim::runtimeClass{"CLonnsomSim", 1, &CYearSimulation::runtimeClass,
                                              &CreateObject<CLonnsomSim>};

CLonnsomSim::CLonnsomSim() : CLonnsomSim(nullptr, nullptr) {}

CLonnsomSim::CLonnsomSim(IElementDocument* document, CInputPage* parent)
    : CYearSimulation(document, parent, ElementType::ProfitSim) {
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
}

CLonnsomSim& CLonnsomSim::Create(IElementDocument* document, CInputPage& parent) {
    return parent.AddChild(std::make_unique<CLonnsomSim>(document, &parent), -1);
}

// Defined here because the header only declares CTiltak, and destroying the unique_ptr to the
// combined measure needs the complete type.
CLonnsomSim::~CLonnsomSim() = default;

// The figures are percentages, the fractions between them mixed as the rate has always been
// computed; each intermediate is a float.
float CLonnsomSim::GetDiscountRate() const {
    if (detailedRate == 0) {
        return rates.discount;
    }
    const float k = rates.equityShare;
    const float e = rates.energyInflation;
    const float i = rates.inflation;
    const float loan =
        ((((100.0f - rates.taxDeduction) * rates.loanInterest - i) / (i + 100.0f)) - e) / (e + 100.0f);
    const float equity = (((rates.equityInterest * 100.0f - i) / (i + 100.0f)) - e) / (e + 100.0f);
    // The weights add up to 100: at an equity share of 20 the equity term counts 20 and the loan
    // term 80.
    return equity * k + (100.0f - k) * loan;
}

int CLonnsomSim::Validate(CErrorList& errors, int mode) {
    const CProject* project = GetProject();
    // In any other mode nothing is checked and no error is reported, not even the year run's.
    if (project == nullptr || mode != CTiltak::kProfitabilityCheck) {
        return 0;
    }
    std::vector<CInputPage*> measures;
    project->GetMeasures(measures);
    int evaluatedMeasures = 0;
    int acceptedMeasures = 0;
    for (const CInputPage* element : measures) {
        // Each measure that does not have the status kEvaluated counts as accepted; an element
        // that is not a CTiltak falls on the evaluated side.
        const auto* measure = dynamic_cast<const CTiltak*>(element);
        (measure != nullptr && measure->GetStatus() != CTiltak::kEvaluated ? acceptedMeasures
                                                                           : evaluatedMeasures)++;
    }
    int reported = ReportIf(measures.empty(), *this, errors, MeasureMessage::kNoMeasures);
    // The evaluated list keeps one of its 256 places for the combined measure, so 255 evaluated
    // measures pass and 256 do not, while 256 accepted ones still fit.
    reported |= ReportIf(evaluatedMeasures > kMaxEvaluated || acceptedMeasures > kMaxEntries, *this, errors,
                         MeasureMessage::kTooMany);
    return reported;
}

void CLonnsomSim::RegisterXmlReader(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, kElementTypes[ElementType::ProfitSim].xmlTag,
                     &ReadProfitabilityRun);
}

void CLonnsomSim::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::ProfitSim, &MakeProfitabilityRun);
}
