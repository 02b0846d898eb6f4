// Feeds arbitrary input to the readers of roofs, chosen by the first byte: the project document's
// layout, the older programs' record, a "roof" element of project XML, the clipboard text. A read
// may refuse the input; it must not fault. A roof that reads must validate, find its sky cells,
// give its reports, figures, XML and clipboard text, and store to bytes that read back and store
// the same; one read from XML writes XML that reads back the same.
#include "FuzzContext.h"

#include "envelope/EnvelopeClasses.h"
#include "envelope/Roof.h"
#include "model/ElementMakers.h"
#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "platform/Archive.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

struct CRoofFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CRoofFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterEnvelopeClasses(registry);
        RegisterEnvelopeReaders(app.State<CElementXmlReaders>(), app.State<CElementMakers>());
    }
};

// A project with one zone, which the roof joins.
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

std::vector<std::uint8_t> Store(CRoof& roof) {
    CArchive ar;
    ar.WriteObject(&roof);
    return ar.GetBytes();
}

// Null when the bytes hold no roof.
CRoof* LoadTagged(std::span<const std::uint8_t> bytes, CRoofFuzz& fuzz, CZone& zone) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&CRoof::runtimeClass);
    if (object == nullptr) {
        return nullptr;
    }
    return &zone.AddChild(std::unique_ptr<CRoof>(static_cast<CRoof*>(object.release())), -1);
}

CRoof* LoadLegacy(std::span<const std::uint8_t> bytes, CRoofFuzz& fuzz, CZone& zone) {
    COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    import.briFile = 1;
    CRoof& roof = CRoof::Create(zone.GetDocument(), zone, -1);
    try {
        CArchive ar(bytes, fuzz.registry);
        ar.SetContext(&fuzz.app);
        roof.Serialize(ar);
    } catch (const CArchiveException&) {
        import.briFile = 0;
        throw;
    }
    import.briFile = 0;
    return &roof;
}

CRoof* ReadXml(std::string_view text, CRoofFuzz& fuzz, CZone& zone) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(fuzz.app);
    CRoof& roof = CRoof::Create(zone.GetDocument(), zone, -1);
    return roof.ReadXml(*xml.GetRoot(), context) != 0 ? &roof : nullptr;
}

CRoof* ReadText(std::string_view text, CZone& zone) {
    CRoof& roof = CRoof::Create(zone.GetDocument(), zone, -1);
    return roof.ReadText(text) ? &roof : nullptr;
}

CRoof* Read(std::span<const std::uint8_t> bytes, int mode, CRoofFuzz& fuzz, CZone& zone) {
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

void UseAll(CRoof& roof) {
    CErrorList errors;
    roof.Validate(errors, 0);
    roof.EvaluateSkyGrid();
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    roof.AddInputReport(results);
    std::array<float, 60> figures{};
    roof.AddKeyFigures(figures, {}, 0);
    std::array<float, 4> ua{};
    roof.AddUA(ua);
    (void)roof.GetClipboardText();
    (void)TextOf(roof.WriteXmlV7());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CRoofFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CRoof* roof = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.zone);
    if (roof == nullptr) {
        return 0;
    }
    UseAll(*roof);
    const std::string written = TextOf(roof->WriteXml());
    // The fuzz context has no database: a reloaded roof keeps no items, so the bytes are compared
    // from the first reload on.
    CRoof* reloaded = LoadTagged(Store(*roof), fuzz, *tree.zone);
    const std::vector<std::uint8_t> stored =
        reloaded != nullptr ? Store(*reloaded) : std::vector<std::uint8_t>();
    CRoof* again = reloaded != nullptr ? LoadTagged(stored, fuzz, *tree.zone) : nullptr;
    if (again == nullptr || Store(*again) != stored) {
        std::abort();
    }
    if (mode == 2) {
        CRoof* read = ReadXml(written, fuzz, *tree.zone);
        if (read == nullptr || TextOf(read->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
