// Feeds arbitrary input to the readers of constant-air-volume ventilation, chosen by the first
// byte: the project document's layouts, the older programs' record, a "ventilation" element of
// project XML, the clipboard text. A read may refuse the input; it must not fault. An element
// that reads must validate, give its input table, key figures, XML and clipboard text, and store
// to bytes that read back and store the same; one read from XML writes XML that reads back the same.
#include "FuzzContext.h"

#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "results/MultilineTable.h"
#include "ventilation/CAV.h"
#include "ventilation/VentilationClasses.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

struct CCavFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CCavFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterVentilationClasses(registry);
    }
};

// A project with one zone of 100 m², which the element joins.
struct CTree {
    explicit CTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
        zone = &CZone::Create(&document, *project, "Sone", 100.0f, 250.0f);
    }
    CSimpleDocument document;
    CProject* project = nullptr;
    CZone* zone = nullptr;
};

CCAV* LoadTagged(std::span<const std::uint8_t> bytes, CCavFuzz& fuzz, CZone& zone) {
    return fuzzing::LoadTaggedChild<CCAV>(bytes, fuzz.registry, fuzz.app, zone);
}

CCAV* LoadLegacy(std::span<const std::uint8_t> bytes, CCavFuzz& fuzz, CZone& zone) {
    COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    import.briFile = 1;
    CCAV& cav = zone.AddChild(std::make_unique<CCAV>(), -1);
    try {
        CArchive ar(bytes, fuzz.registry);
        ar.SetContext(&fuzz.app);
        cav.Serialize(ar);
    } catch (const CArchiveException&) {
        import.briFile = 0;
        throw;
    }
    import.briFile = 0;
    return &cav;
}

CCAV* ReadXml(std::string_view text, CCavFuzz& fuzz, CZone& zone) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(fuzz.app);
    CCAV& cav = CCAV::Create(zone.GetDocument(), zone, -1);
    return cav.ReadXml(*xml.GetRoot(), context) != 0 ? &cav : nullptr;
}

CCAV* ReadText(std::string_view text, CZone& zone) {
    CCAV& cav = CCAV::Create(zone.GetDocument(), zone, -1);
    return cav.ReadText(text) ? &cav : nullptr;
}

CCAV* Read(std::span<const std::uint8_t> bytes, int mode, CCavFuzz& fuzz, CZone& zone) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged(bytes, fuzz, zone);
        case 1:
            return LoadLegacy(bytes, fuzz, zone);
        case 2:
            return ReadXml(text, fuzz, zone);
        default:
            return ReadText(text, zone);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

void UseAll(CCAV& cav) {
    CErrorList errors;
    cav.Validate(errors, 0);
    (void)cav.MakeInputTable();
    std::array<float, 60> figures{};
    std::array<CDaySchedule, 6> hours{};
    cav.AddKeyFigures(figures, hours, 1);
    std::array<float, 6> flows{};
    cav.AddAirFlows(flows);
    (void)cav.GetClipboardText();
    (void)cav.GetMeanHeatLossCoefficient(1.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CCavFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CCAV* cav = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.zone);
    if (cav == nullptr) {
        return 0;
    }
    UseAll(*cav);
    const std::string written = TextOf(cav->WriteXml());
    const std::vector<std::uint8_t> stored = fuzzing::StoreTagged(*cav);
    CCAV* reloaded = LoadTagged(stored, fuzz, *tree.zone);
    if (reloaded == nullptr || fuzzing::StoreTagged(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 2) {
        CCAV* again = ReadXml(written, fuzz, *tree.zone);
        if (again == nullptr || TextOf(again->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
