// Feeds arbitrary input to the readers of zone connections, chosen by the first byte: the project
// document's layout, the older programs' record, a "zone_connection" element of project XML, the
// clipboard text. A read may refuse the input; it must not fault. A connection that reads is linked
// as its reader links it, and must validate, give its reports, figures, XML and clipboard
// text, and store to bytes that read back and store the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "envelope/EnvelopeClasses.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementMakers.h"
#include "model/ZoneRun.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CConnectionFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CConnectionFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterEnvelopeClasses(registry);
        RegisterEnvelopeReaders(app.State<CElementXmlReaders>(), app.State<CElementMakers>());
    }
};

// The zone "Sone" and a second zone "B" that a connection may face.
struct CTwoZones : fuzzing::CZoneTree {
    explicit CTwoZones(CAppContext& app)
        : CZoneTree(app), other(CZone::Create(&document, *project, "B", 50.0f, 120.0f)) {}
    CZone& other;
};

void UseAll(CZoneConnection& connection) {
    CErrorList errors;
    connection.Validate(errors, 0);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    connection.AddInputReport(results);
    std::array<float, kKeyFigureCount> figures{};
    connection.AddKeyFigures(figures, {}, 0);
    (void)connection.GetClipboardText();
    (void)TextOf(connection.WriteXmlV7());
    (void)TextOf(connection.WriteXml());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CConnectionFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTwoZones tree(fuzz.app);
    const int mode = data[0] % 4;
    CZoneConnection* connection = fuzzing::ReadElement<CZoneConnection>(
        std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz.registry, fuzz.app, *tree.zone);
    if (connection == nullptr) {
        return 0;
    }
    if (mode == 2) {
        tree.project->FinishXmlRead();
    } else if (mode != 3) {
        tree.project->ResolveLinks();
        if (tree.zone->GetChildren().empty()) {
            return 0;
        }
    }
    UseAll(*connection);
    CZoneConnection* reloaded =
        LoadTagged<CZoneConnection>(StoreTagged(*connection), fuzz.registry, fuzz.app, *tree.zone);
    const std::vector<std::uint8_t> stored =
        reloaded != nullptr ? StoreTagged(*reloaded) : std::vector<std::uint8_t>();
    CZoneConnection* again = reloaded != nullptr
                                 ? LoadTagged<CZoneConnection>(stored, fuzz.registry, fuzz.app, *tree.zone)
                                 : nullptr;
    if (again == nullptr || StoreTagged(*again) != stored) {
        std::abort();
    }
    return 0;
}
