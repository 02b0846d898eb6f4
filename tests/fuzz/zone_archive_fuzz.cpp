// Feeds arbitrary bytes to the zone's archive readers: the project document's layouts when the
// first byte is even, the older programs' record when it is odd. A malformed archive may only
// end in an archive error. A zone that loads must validate, write its XML and clipboard text,
// and store to bytes that load again; stored once more, they stay the same.
#include "FuzzContext.h"

#include "model/ModelClasses.h"
#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "services/ServiceClasses.h"
#include "xml/XmlElem.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The classes a zone's archive may hold: the model's and the internal gains and occupants.
struct CZoneArchiveFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CZoneArchiveFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterModelClasses(registry);
        RegisterServiceClasses(registry);
    }
};

std::unique_ptr<CZone> LoadTagged(std::span<const std::uint8_t> bytes, CZoneArchiveFuzz& fuzz) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&CZone::runtimeClass);
    return std::unique_ptr<CZone>(static_cast<CZone*>(object.release()));
}

std::unique_ptr<CZone> LoadLegacy(std::span<const std::uint8_t> bytes, CZoneArchiveFuzz& fuzz) {
    COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    import.briFile = 1;
    auto zone = std::make_unique<CZone>();
    try {
        CArchive ar(bytes, fuzz.registry);
        ar.SetContext(&fuzz.app);
        zone->Serialize(ar);
    } catch (const CArchiveException&) {
        import.briFile = 0;
        throw;
    }
    import.briFile = 0;
    return zone;
}

std::vector<std::uint8_t> Store(const CZone& zone) {
    CArchive ar;
    ar.WriteObject(&zone);
    return ar.GetBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CZoneArchiveFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    std::unique_ptr<CZone> loaded;
    try {
        loaded = (data[0] & 1) != 0 ? LoadLegacy(bytes, fuzz) : LoadTagged(bytes, fuzz);
    } catch (const CArchiveException&) {
        return 0;
    }
    if (loaded == nullptr) {
        return 0;
    }
    CErrorList errors;
    loaded->Validate(errors, 0);
    (void)loaded->WriteXml();
    (void)loaded->GetClipboardText();
    (void)loaded->GetNormThermalBridge();
    (void)loaded->CountOperatingDays(-1);
    // Without a database the stored items are read and dropped, so the first store may still
    // hold items; from the second on the bytes must stay the same.
    const std::unique_ptr<CZone> reloaded = LoadTagged(Store(*loaded), fuzz);
    const std::vector<std::uint8_t> stored = Store(*reloaded);
    const std::unique_ptr<CZone> again = LoadTagged(stored, fuzz);
    if (again == nullptr || Store(*again) != stored) {
        std::abort();
    }
    return 0;
}
