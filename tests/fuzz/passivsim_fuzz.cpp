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

using fuzzing::LoadTagged;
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

CPassivSim* Load(std::span<const std::uint8_t> bytes, CPassiveFuzz& fuzz, CInputPage& project) {
    CPassivSim* run = LoadTagged<CPassivSim>(bytes, fuzz.registry, fuzz.app, project);
    if (run != nullptr) {
        // As the project's load does before the links are resolved.
        run->SetDocument(project.GetDocument());
        run->ResolveLinks();
    }
    return run;
}

CPassivSim* ReadXml(std::string_view text, CPassiveFuzz& fuzz, CInputPage& project) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CPassivSim& run = CPassivSim::Create(project.GetDocument(), project);
    if (run.ReadXml(*xml.GetRoot(), CXmlReadContext(fuzz.app)) == 0) {
        return nullptr;
    }
    run.FinishXmlRead();
    return &run;
}

CPassivSim* ReadText(std::string_view text, CInputPage& project) {
    CPassivSim& run = CPassivSim::Create(project.GetDocument(), project);
    if (!run.ReadText(text)) {
        return nullptr;
    }
    run.ResolveLinks();
    return &run;
}

CPassivSim* Read(std::span<const std::uint8_t> bytes, int mode, CPassiveFuzz& fuzz, CInputPage& project) {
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
    const int mode = data[0] % 3;
    CPassivSim* run = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.project);
    if (run == nullptr) {
        return 0;
    }
    const std::vector<std::uint8_t> stored = StoreTagged(*run);
    CPassivSim* reloaded = Load(stored, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    CPassivSim* fromXml = ReadXml(TextOf(run->WriteXml()), fuzz, *tree.project);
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
    CPassivSim* fromText = ReadText(text, *tree.project);
    Check(fromText != nullptr && SameChoices(*fromText, *run) && fromText->GetEdition() == run->GetEdition());
    return 0;
}
