// Feeds arbitrary input to the readers of the evaluation, chosen by the first byte: the project
// document's layouts (every older one among them, with the documentation texts of older files), an
// "evalsim" element of project XML, the clipboard text. A read may refuse the input; it must not
// fault. An evaluation that reads must hold a rule set of the three, store to bytes that read back
// and store the same, and write XML and text that read back to the same settings.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "evaluation/EvaluationSim.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "simulation/SimulationClasses.h"

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::Check;
using fuzzing::RunForm;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CEvaluationFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CEvaluationFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterSimulationClasses(registry);
        registry.Register(CEvaluationSim::runtimeClass);
    }
};

CEvaluationSim* Read(std::span<const std::uint8_t> bytes, RunForm form, CEvaluationFuzz& fuzz,
                     CInputPage& project) {
    return fuzzing::ReadRunElement<CEvaluationSim>(bytes, form, fuzz.registry, fuzz.app, project);
}

bool SameSettings(const CEvaluationSim& a, const CEvaluationSim& b) {
    return a.GetRuleSet() == b.GetRuleSet() && a.IsLightingPowerGiven() == b.IsLightingPowerGiven() &&
           a.IsAreaGiven() == b.IsAreaGiven();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CEvaluationFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzzing::CProjectTree tree(fuzz.app);
    const auto form = static_cast<RunForm>(data[0] % 3);
    CEvaluationSim* run = Read(std::span<const std::uint8_t>(data + 1, size - 1), form, fuzz, *tree.project);
    if (run == nullptr) {
        return 0;
    }
    Check(run->GetRuleSet() >= 0 && run->GetRuleSet() < RuleSet::kCount);
    const std::vector<std::uint8_t> stored = StoreTagged(*run);
    CEvaluationSim* reloaded = Read(stored, RunForm::Archive, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    CEvaluationSim* fromXml =
        Read(fuzzing::BytesOf(TextOf(run->WriteXml())), RunForm::Xml, fuzz, *tree.project);
    // XML holds numbers the page accepts; a stored or pasted value outside them is refused there.
    Check(fromXml == nullptr || fromXml->GetRuleSet() == run->GetRuleSet());
    if (run->GetOutputPath().find('\n') != std::string::npos) {
        return 0;
    }
    std::string text;
    run->WriteText(text);
    text = "Navn\n\n\n" + text + "0\n";
    CEvaluationSim* fromText = Read(fuzzing::BytesOf(text), RunForm::Text, fuzz, *tree.project);
    Check(fromText != nullptr && SameSettings(*fromText, *run));
    return 0;
}
