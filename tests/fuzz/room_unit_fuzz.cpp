// Feeds arbitrary input to the readers of room heating and local cooling, chosen by the first
// byte: the element (bit 2: cooling) and the reader (bits 0–1): the project document's layouts,
// the older programs' record, a project-XML element, the clipboard text. A read may refuse the
// input; it must not fault. An element that reads must validate, give its input table, key and
// certificate figures, XML and clipboard text, build its run profile, and store to bytes that read
// back and store the same; one read from XML writes XML that reads back the same.
#include "FuzzContext.h"

#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "results/MultilineTable.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "services/ServiceClasses.h"
#include "tests/model/ZoneRunDoubles.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

struct CUnitFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CUnitFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterServiceClasses(registry);
    }
};

std::vector<std::uint8_t> Store(const CInputPage& unit) {
    CArchive ar;
    ar.WriteObject(&unit);
    return ar.GetBytes();
}

template <class Unit> Unit* LoadTagged(std::span<const std::uint8_t> bytes, CUnitFuzz& fuzz, CZone& zone) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&Unit::runtimeClass);
    if (object == nullptr) {
        return nullptr;
    }
    return &zone.AddChild(std::unique_ptr<Unit>(static_cast<Unit*>(object.release())), -1);
}

template <class Unit> Unit* LoadLegacy(std::span<const std::uint8_t> bytes, CUnitFuzz& fuzz, CZone& zone) {
    COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    import.kliFile = 1;
    Unit& unit = zone.AddChild(std::make_unique<Unit>(), -1);
    try {
        CArchive ar(bytes, fuzz.registry);
        ar.SetContext(&fuzz.app);
        unit.Serialize(ar);
    } catch (const CArchiveException&) {
        import.kliFile = 0;
        throw;
    }
    import.kliFile = 0;
    return &unit;
}

template <class Unit> Unit* ReadXml(std::string_view text, CUnitFuzz& fuzz, CZone& zone) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(fuzz.app);
    Unit& unit = Unit::Create(zone.GetDocument(), zone, -1);
    return unit.ReadXml(*xml.GetRoot(), context) != 0 ? &unit : nullptr;
}

template <class Unit>
Unit* Read(std::span<const std::uint8_t> bytes, int mode, CUnitFuzz& fuzz, CZone& zone) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged<Unit>(bytes, fuzz, zone);
        case 1:
            return LoadLegacy<Unit>(bytes, fuzz, zone);
        case 2:
            return ReadXml<Unit>(text, fuzz, zone);
        default: {
            Unit& unit = Unit::Create(zone.GetDocument(), zone, -1);
            return unit.ReadText(text) ? &unit : nullptr;
        }
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

template <class Unit> void UseAll(Unit& unit) {
    CErrorList errors;
    unit.Validate(errors, 0);
    (void)unit.MakeInputTable();
    std::array<float, 60> figures{};
    std::array<CDaySchedule, 6> hours{};
    unit.AddKeyFigures(figures, hours, 1);
    std::array<float, 91> numbers{};
    std::array<std::string, 80> texts{};
    std::max_align_t label{};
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
    Unit* unit = Read<Unit>(bytes, mode, fuzz, *tree.zone);
    if (unit == nullptr) {
        return;
    }
    UseAll(*unit);
    const std::string written = TextOf(unit->WriteXml());
    const std::vector<std::uint8_t> stored = Store(*unit);
    Unit* reloaded = LoadTagged<Unit>(stored, fuzz, *tree.zone);
    if (reloaded == nullptr || Store(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 2) {
        Unit* again = ReadXml<Unit>(written, fuzz, *tree.zone);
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
