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

using fuzzing::LoadTagged;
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

struct CTree {
    explicit CTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &document.SetProject(std::make_unique<CProject>(&document));
    }
    CSimpleDocument document;
    CInputPage* project = nullptr;
};

CEvaluationSim* Load(std::span<const std::uint8_t> bytes, CEvaluationFuzz& fuzz, CInputPage& project) {
    CEvaluationSim* run = LoadTagged<CEvaluationSim>(bytes, fuzz.registry, fuzz.app, project);
    if (run != nullptr) {
        run->ResolveLinks();
    }
    return run;
}

CEvaluationSim* ReadXml(std::string_view text, CEvaluationFuzz& fuzz, CInputPage& project) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    const CXmlReadContext context(fuzz.app);
    CEvaluationSim& run = CEvaluationSim::Create(project.GetDocument(), project);
    if (run.ReadXml(*xml.GetRoot(), context) == 0) {
        return nullptr;
    }
    run.FinishXmlRead();
    return &run;
}

CEvaluationSim* ReadText(std::string_view text, CInputPage& project) {
    CEvaluationSim& run = CEvaluationSim::Create(project.GetDocument(), project);
    return run.ReadText(text) ? &run : nullptr;
}

CEvaluationSim* Read(std::span<const std::uint8_t> bytes, int mode, CEvaluationFuzz& fuzz,
                     CInputPage& project) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return Load(bytes, fuzz, project);
        case 1:
            return ReadXml(text, fuzz, project);
        default:
            return ReadText(text, project);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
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
    CTree tree(fuzz.app);
    const int mode = data[0] % 3;
    CEvaluationSim* run = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.project);
    if (run == nullptr) {
        return 0;
    }
    Check(run->GetRuleSet() >= 0 && run->GetRuleSet() < RuleSet::kCount);
    const std::vector<std::uint8_t> stored = StoreTagged(*run);
    CEvaluationSim* reloaded = Load(stored, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    CEvaluationSim* fromXml = ReadXml(TextOf(run->WriteXml()), fuzz, *tree.project);
    // XML holds numbers the page accepts; a stored or pasted value outside them is refused there.
    Check(fromXml == nullptr || fromXml->GetRuleSet() == run->GetRuleSet());
    if (run->GetOutputPath().find('\n') != std::string::npos) {
        return 0;
    }
    std::string text;
    run->WriteText(text);
    text = "Navn\n\n\n" + text + "0\n";
    CEvaluationSim* fromText = ReadText(text, *tree.project);
    Check(fromText != nullptr && SameSettings(*fromText, *run));
    return 0;
}
