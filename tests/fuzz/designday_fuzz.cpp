// Feeds arbitrary input to the readers of the design winter and summer days, chosen by the first
// byte: the project document's layouts (the older ones among them), a "wintersim" or "summersim"
// element of project XML, the clipboard text. A read may refuse the input; it must not fault. A
// run that reads must hold a number of days and a day of the year that can run, and store to
// bytes that read back and store the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "simulation/SimulationClasses.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;

struct CDesignFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CDesignFuzz() {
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

template <class T> T* ReadXml(std::string_view text, CDesignFuzz& fuzz, CInputPage& project) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    T& run = T::Create(project.GetDocument(), project);
    const CXmlReadContext context(fuzz.app);
    return run.ReadXml(*xml.GetRoot(), context) != 0 ? &run : nullptr;
}

template <class T> T* ReadText(std::string_view text, CInputPage& project) {
    T& run = T::Create(project.GetDocument(), project);
    return run.ReadText(text) ? &run : nullptr;
}

template <class T>
T* Read(std::span<const std::uint8_t> bytes, int mode, CDesignFuzz& fuzz, CInputPage& project) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged<T>(bytes, fuzz.registry, fuzz.app, project);
        case 1:
            return ReadXml<T>(text, fuzz, project);
        default:
            return ReadText<T>(text, project);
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

template <class T> void CheckRun(std::span<const std::uint8_t> bytes, int mode, CDesignFuzz& fuzz) {
    CTree tree(fuzz.app);
    T* run = Read<T>(bytes, mode, fuzz, *tree.project);
    if (run == nullptr) {
        return;
    }
    Check(run->GetResultFlags().size() == T::kResultFlagCount);
    Check(run->GetNumberOfDays() >= 1 && run->GetNumberOfDays() <= CDesignDaySim::kMaxDays);
    Check(run->GetDayOfYear() >= 0 && run->GetDayOfYear() <= CDesignDaySim::kLastDayOfYear);
    const std::vector<std::uint8_t> stored = StoreTagged(*run);
    T* reloaded = LoadTagged<T>(stored, fuzz.registry, fuzz.app, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CDesignFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    const int mode = data[0] % 3;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if ((data[0] / 3) % 2 == 0) {
        CheckRun<CWinterSim>(bytes, mode, fuzz);
    } else {
        CheckRun<CSummerSim>(bytes, mode, fuzz);
    }
    return 0;
}
