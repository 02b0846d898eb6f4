// Feeds arbitrary input to the partition's readers, chosen by the first byte: the project document's
// layout, the older programs' record, a "partition" element of project XML, the clipboard text. A
// read may refuse the input; it must not fault. A partition that reads must validate, start a run,
// step, give its input table, key figures, heat-loss sums, XML and clipboard text, and store to
// bytes that read back and store the same (once the load has dropped the items it cannot find); one read from
// XML writes XML that reads back the same.
#include "FuzzContext.h"

#include "envelope/EnvelopeClasses.h"
#include "envelope/Partition.h"
#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "tests/model/ZoneRunDoubles.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

struct CPartitionFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CPartitionFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterEnvelopeClasses(registry);
    }
};

// A project with one zone of 100 m², which the partition joins.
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

std::vector<std::uint8_t> Store(const CPartition& partition) {
    CArchive ar;
    ar.WriteObject(&partition);
    return ar.GetBytes();
}

// Null when the bytes hold no partition.
CPartition* LoadTagged(std::span<const std::uint8_t> bytes, CPartitionFuzz& fuzz, CZone& zone) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&CPartition::runtimeClass);
    if (object == nullptr) {
        return nullptr;
    }
    return &zone.AddChild(std::unique_ptr<CPartition>(static_cast<CPartition*>(object.release())), -1);
}

CPartition* LoadLegacy(std::span<const std::uint8_t> bytes, CPartitionFuzz& fuzz, CZone& zone) {
    COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    import.kliFile = 1;
    CPartition& partition = CPartition::Create(zone.GetDocument(), zone, -1);
    try {
        CArchive ar(bytes, fuzz.registry);
        ar.SetContext(&fuzz.app);
        partition.Serialize(ar);
    } catch (const CArchiveException&) {
        import.kliFile = 0;
        throw;
    }
    import.kliFile = 0;
    return &partition;
}

CPartition* ReadXml(std::string_view text, CPartitionFuzz& fuzz, CZone& zone) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(fuzz.app);
    CPartition& partition = CPartition::Create(zone.GetDocument(), zone, -1);
    return partition.ReadXml(*xml.GetRoot(), context) != 0 ? &partition : nullptr;
}

CPartition* ReadText(std::string_view text, CZone& zone) {
    CPartition& partition = CPartition::Create(zone.GetDocument(), zone, -1);
    return partition.ReadText(text) ? &partition : nullptr;
}

CPartition* Read(std::span<const std::uint8_t> bytes, int mode, CPartitionFuzz& fuzz, CZone& zone) {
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

void UseAll(CPartition& partition) {
    CErrorList errors;
    partition.Validate(errors, 0);
    zone_run::CTestZoneRun run;
    run.kind = RunKind::Year;
    partition.InitYearRun(run, 0);
    partition.StepYear(run);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    partition.AddInputReport(results);
    std::array<float, 60> figures{};
    partition.AddKeyFigures(figures, {}, 0);
    std::array<float, 4> sums{};
    partition.AddUA(sums);
    (void)partition.GetClipboardText();
    (void)partition.WriteXmlV7();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CPartitionFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CPartition* partition = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.zone);
    if (partition == nullptr) {
        return 0;
    }
    UseAll(*partition);
    const std::string written = TextOf(partition->WriteXml());
    // The fuzz context has no database: a load drops the items, so the second store is the
    // one that must read back the same.
    CPartition* reloaded = LoadTagged(Store(*partition), fuzz, *tree.zone);
    const std::vector<std::uint8_t> stored =
        reloaded != nullptr ? Store(*reloaded) : std::vector<std::uint8_t>{};
    CPartition* again = LoadTagged(stored, fuzz, *tree.zone);
    if (again == nullptr || Store(*again) != stored) {
        std::abort();
    }
    if (mode == 2) {
        CPartition* read = ReadXml(written, fuzz, *tree.zone);
        if (read == nullptr || TextOf(read->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
