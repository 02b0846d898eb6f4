// Feeds arbitrary input to the readers of the year run, chosen by the first byte: the project
// document's layouts (every older one among them), a "yearsim" element of project XML, the
// clipboard text. A read may refuse the input; it must not fault. A run that reads must keep the
// run's flag counts, store to bytes that read back and store the same, and write XML and text
// whose flags read back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "platform/Archive.h"
#include "simulation/SimulationClasses.h"
#include "simulation/YearSimulation.h"

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CYearFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CYearFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterSimulationClasses(registry);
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

CYearSimulation* Load(std::span<const std::uint8_t> bytes, CYearFuzz& fuzz, CInputPage& project) {
    return LoadTagged<CYearSimulation>(bytes, fuzz.registry, fuzz.app, project);
}

CYearSimulation* ReadXml(std::string_view text, CInputPage& project) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CYearSimulation& run = CYearSimulation::Create(project.GetDocument(), project);
    return run.ReadXml(*xml.GetRoot()) != 0 ? &run : nullptr;
}

CYearSimulation* ReadText(std::string_view text, CInputPage& project) {
    CYearSimulation& run = CYearSimulation::Create(project.GetDocument(), project);
    return run.ReadText(text) ? &run : nullptr;
}

CYearSimulation* Read(std::span<const std::uint8_t> bytes, int mode, CYearFuzz& fuzz, CInputPage& project) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return Load(bytes, fuzz, project);
        case 1:
            return ReadXml(text, project);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CYearFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTree tree(fuzz.app);
    const int mode = data[0] % 3;
    CYearSimulation* run = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.project);
    if (run == nullptr) {
        return 0;
    }
    Check(run->GetResultFlags().size() == CYearSimulation::kResultFlagCount);
    Check(run->GetHourlyFlags().size() == CYearSimulation::kHourlyFlagCount);
    const std::vector<std::uint8_t> stored = StoreTagged(*run);
    CYearSimulation* reloaded = Load(stored, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    CYearSimulation* fromXml = ReadXml(TextOf(run->WriteXml()), *tree.project);
    Check(fromXml != nullptr && fromXml->GetResultFlags() == run->GetResultFlags());
    Check(run->GetHourlyExport() == 0 || fromXml->GetHourlyFlags() == run->GetHourlyFlags());
    // The text holds a path per line: one with a line feed cannot come back whole.
    if (run->GetOutputPath().find('\n') != std::string::npos ||
        run->GetHourlyTextPath().find('\n') != std::string::npos) {
        return 0;
    }
    std::string text;
    run->WriteText(text);
    text = "Navn\n\n\n" + text + "0\n";
    CYearSimulation* fromText = ReadText(text, *tree.project);
    Check(fromText != nullptr && fromText->GetResultFlags() == run->GetResultFlags() &&
          fromText->GetHourlyFlags() == run->GetHourlyFlags());
    return 0;
}
