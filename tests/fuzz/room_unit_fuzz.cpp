// Feeds arbitrary input to the readers of room heating and local cooling, chosen by the first
// byte: the element (bit 2: cooling) and the reader (bits 0–1): the project document's layouts,
// the older programs' record, a project-XML element, the clipboard text. A read may refuse the
// input; it must not fault. An element that reads must validate, give its input table, key and
// certificate figures, XML and clipboard text, build its run profile of every month and deliver,
// and store to bytes that read back and store the same; one read from XML writes XML that reads
// back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "results/MultilineTable.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "services/ServiceClasses.h"
#include "tests/model/ZoneRunDoubles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CUnitFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CUnitFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterServiceClasses(registry);
    }
};

template <class Unit> void UseAll(Unit& unit) {
    CErrorList errors;
    unit.Validate(errors, 0);
    (void)unit.MakeInputTable();
    std::array<float, kKeyFigureCount> figures{};
    COperatingHours hours{};
    unit.AddKeyFigures(figures, hours, 1);
    std::array<float, 91> numbers{};
    std::array<std::string, 80> texts{};
    std::max_align_t label{}; // the elements do not read the label
    unit.AddCertificateFigures(*reinterpret_cast<CEnergyMark*>(&label), numbers, texts);
    (void)unit.GetClipboardText();
    zone_run::CTestZoneRun run;
    run.kind = RunKind::Year;
    run.daylightSaving = true;
    for (int month = 0; month < 12; ++month) {
        run.month = month;
        unit.StartMonth(run);
        (void)unit.DeliverPower(run, 1000.0f);
    }
    CZoneEnergyRecords records;
    unit.AddMonthlyPumpEnergy(records);
}

template <class Unit> void Fuzz(std::span<const std::uint8_t> bytes, int mode, CUnitFuzz& fuzz) {
    fuzzing::CZoneTree tree(fuzz.app);
    Unit* unit = fuzzing::ReadElement<Unit>(bytes, mode, fuzz.registry, fuzz.app, *tree.zone);
    if (unit == nullptr) {
        return;
    }
    UseAll(*unit);
    const std::string written = TextOf(unit->WriteXml());
    const std::vector<std::uint8_t> stored = StoreTagged(*unit);
    Unit* reloaded = LoadTagged<Unit>(stored, fuzz.registry, fuzz.app, *tree.zone);
    if (reloaded == nullptr || StoreTagged(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 2) {
        Unit* again = fuzzing::ReadXmlElement<Unit>(written, fuzz.app, *tree.zone);
        if (again == nullptr || TextOf(again->WriteXml()) != written) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CUnitFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const int mode = data[0] % 4;
    if ((data[0] & 4) != 0) {
        Fuzz<CCooling>(bytes, mode, fuzz);
    } else {
        Fuzz<CHeating>(bytes, mode, fuzz);
    }
    return 0;
}
