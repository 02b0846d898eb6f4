// Feeds arbitrary input to the readers of the measure and the profitability run, chosen by the first
// byte ('0' to '3'): a project of project XML (its measures, their copies and links, its runs), the measure's
// and the run's clipboard text below a project, and their layouts of the project document. A read may refuse
// the input; it must not fault. A measure or run that reads must validate, give its XML, clipboard text and
// input table, and store to bytes that read back the same.
#include "FuzzContext.h"

#include "app/AppClasses.h"
#include "evaluation/LonnsomSim.h"
#include "evaluation/Tiltak.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "results/MultilineTable.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct CMeasureFuzz : fuzzing::CFuzzContext {
    CMeasureFuzz() { RegisterProgramObjects(app); }
};

std::vector<std::uint8_t> Store(CInputPage& element) {
    CArchive ar;
    ar.WriteObject(&element);
    return ar.GetBytes();
}

std::unique_ptr<CInputPage> Load(std::span<const std::uint8_t> bytes, CMeasureFuzz& fuzz) {
    CArchive ar(bytes, fuzz.app.State<CClassRegistry>());
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&CInputPage::runtimeClass);
    auto* element = dynamic_cast<CInputPage*>(object.get());
    if (element == nullptr) {
        return nullptr;
    }
    object.release();
    return std::unique_ptr<CInputPage>(element);
}

// What a measure or run that was read must give.
void Exercise(CInputPage& element, CMeasureFuzz& fuzz) {
    CErrorList errors;
    element.Validate(errors, CTiltak::kProfitabilityCheck);
    (void)element.WriteXml();
    (void)element.WriteXmlV7();
    (void)element.GetClipboardText();
    if (auto* measure = dynamic_cast<CTiltak*>(&element)) {
        (void)measure->MakeInputTable();
        (void)measure->InternalRateOfReturn(1000.0f);
        (void)measure->PaybackYears(1000.0f, 4.0f);
    }
    if (auto* run = dynamic_cast<CLonnsomSim*>(&element)) {
        (void)run->GetDiscountRate();
    }
    // The copies' own layouts are their classes' to keep; the measure's and the run's are checked.
    const std::vector<std::uint8_t> stored = Store(element);
    const std::unique_ptr<CInputPage> again = Load(stored, fuzz);
    if (again == nullptr || (!element.HasChildren() && Store(*again) != stored)) {
        std::abort();
    }
}

void ReadText(std::string_view text, int type, CMeasureFuzz& fuzz) {
    CSimpleDocument document;
    document.SetAppContext(&fuzz.app);
    auto& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    CInputPage* element = fuzz.app.State<CElementMakers>().Make(type, project);
    if (element != nullptr && element->ReadText(text)) {
        Exercise(*element, fuzz);
    }
}

void ReadXml(std::string_view text, CMeasureFuzz& fuzz) {
    CSimpleDocument document;
    if (fuzzing::ReadProject(fuzz.app, text, document) == 0) {
        return;
    }
    for (const auto& child : document.GetProject()->GetChildren()) {
        if (child->GetType() == ElementType::Measure || child->GetType() == ElementType::ProfitSim) {
            Exercise(*child, fuzz);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CMeasureFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (data[0] % 4) {
        case 0:
            ReadXml(text, fuzz);
            break;
        case 1:
            ReadText(text, ElementType::Measure, fuzz);
            break;
        case 2:
            ReadText(text, ElementType::ProfitSim, fuzz);
            break;
        default:
            const std::unique_ptr<CInputPage> element = Load(bytes, fuzz);
            if (element != nullptr && (element->GetType() == ElementType::Measure ||
                                       element->GetType() == ElementType::ProfitSim)) {
                Exercise(*element, fuzz);
            }
        }
    } catch (const CArchiveException&) {
    }
    return 0;
}
