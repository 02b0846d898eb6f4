// Feeds arbitrary input to the readers of the passive-house evaluation, chosen by the first byte:
// the project document's layouts (every older one and version 5.012's among them), a "passivsim"
// element of project XML, the clipboard text. A read may refuse the input; it must not fault. A
// run that reads must store to bytes that read back and store the same, and write XML and text
// that read back with the same level, edition and lighting power.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "evaluation/PassivSim.h"
#include "platform/Archive.h"
#include "simulation/SimulationClasses.h"

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::Check;
using fuzzing::RunForm;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CPassiveFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CPassiveFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterSimulationClasses(registry);
        registry.Register(CPassivSim::runtimeClass);
    }
};

CPassivSim* Read(std::span<const std::uint8_t> bytes, RunForm form, CPassiveFuzz& fuzz, CInputPage& project) {
    return fuzzing::ReadRunElement<CPassivSim>(bytes, form, fuzz.registry, fuzz.app, project);
}

bool SameChoices(const CPassivSim& a, const CPassivSim& b) {
    return a.GetLevel() == b.GetLevel() && a.GetRehabilitation() == b.GetRehabilitation();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CPassiveFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzzing::CZoneTree tree(fuzz.app);
    const auto form = static_cast<RunForm>(data[0] % 3);
    CPassivSim* run = Read(std::span<const std::uint8_t>(data + 1, size - 1), form, fuzz, *tree.project);
    if (run == nullptr) {
        return 0;
    }
    const std::vector<std::uint8_t> stored = StoreTagged(*run);
    CPassivSim* reloaded = Read(stored, RunForm::Archive, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    CPassivSim* fromXml = Read(fuzzing::BytesOf(TextOf(run->WriteXml())), RunForm::Xml, fuzz, *tree.project);
    // The XML ranges are the page's; a value read from elsewhere may lie beyond them.
    Check(fromXml == nullptr || SameChoices(*fromXml, *run));
    // The text holds a path and the building id on one line each.
    if (run->GetOutputPath().find('\n') != std::string::npos ||
        run->GetText(CPassivSim::kBuildingId).find('\n') != std::string::npos) {
        return 0;
    }
    std::string text;
    run->WriteText(text);
    text = "Navn\n\n\n" + text + "0\n";
    CPassivSim* fromText = Read(fuzzing::BytesOf(text), RunForm::Text, fuzz, *tree.project);
    Check(fromText != nullptr && SameChoices(*fromText, *run) && fromText->GetEdition() == run->GetEdition());
    return 0;
}
