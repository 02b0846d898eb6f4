// Feeds arbitrary input to the partition's readers, chosen by the first byte: the project document's
// layout, the older programs' record, a "partition" element of project XML, the clipboard text. A
// read may refuse the input; it must not fault. A partition that reads must validate, start a run,
// step, give its input table, key figures, heat-loss sums, XML and clipboard text, and store to
// bytes that read back and store the same; one read from XML writes XML that reads back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "envelope/EnvelopeClasses.h"
#include "envelope/Partition.h"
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

void UseAll(CPartition& partition) {
    CErrorList errors;
    partition.Validate(errors, 0);
    zone_run::CTestZoneRun run;
    run.kind = RunKind::Year;
    partition.InitYearRun(run, 0);
    partition.StepYear(run);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    partition.AddInputReport(results);
    std::array<float, kKeyFigureCount> figures{};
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
    fuzzing::CZoneTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CPartition* partition = fuzzing::ReadElement<CPartition>(
        std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz.registry, fuzz.app, *tree.zone);
    if (partition == nullptr) {
        return 0;
    }
    UseAll(*partition);
    const std::string written = TextOf(partition->WriteXml());
    if (!fuzzing::ReloadsTheSame(*partition, fuzz.registry, fuzz.app, *tree.zone)) {
        std::abort();
    }
    if (mode == 2) {
        CPartition* read = fuzzing::ReadXmlElement<CPartition>(written, fuzz.app, *tree.zone);
        if (read == nullptr || TextOf(read->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
