// Feeds arbitrary input to the readers of the energy supply, chosen by the first byte: the project
// document's layouts, an "energy_supply" element of project XML, the clipboard text. A read may
// refuse the input; it must not fault. An element that reads must validate, give its figures and
// input table, and store to bytes that read back and store the same; one read from XML writes XML
// that reads back the same.
#include "FuzzContext.h"

#include "platform/Archive.h"
#include "results/Table.h"
#include "services/Energy.h"
#include "services/ServiceClasses.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

// The constructor fills the registry once, and LoadTagged hands it to each archive it reads, so
// one instance serves every input.
struct CEnergyFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CEnergyFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterServiceClasses(registry);
    }
};

// The project that elements are read into, built anew for each input. The readers return plain
// pointers, which must not be used after the tree is gone.
struct CTree {
    explicit CTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    }
    CSimpleDocument document;
    CProject* project = nullptr;
};

// WriteObject is the counterpart of the ReadObject call in LoadTagged, so these bytes can go
// straight back through it.
std::vector<std::uint8_t> Store(const CEnergy& energy) {
    CArchive ar;
    ar.WriteObject(&energy);
    return ar.GetBytes();
}

// Null means that the archive held a null object; a CArchiveException passes through to the
// caller. The cast relies on ReadObject giving nothing but a CEnergy for the class it is passed.
CEnergy* LoadTagged(std::span<const std::uint8_t> bytes, CEnergyFuzz& fuzz, CProject& project) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&CEnergy::runtimeClass);
    if (object == nullptr) {
        return nullptr;
    }
    return &project.AddChild(std::unique_ptr<CEnergy>(static_cast<CEnergy*>(object.release())), -1);
}

CEnergy* ReadXml(std::string_view text, CEnergyFuzz& fuzz, CProject& project) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(fuzz.app);
    // The element is made before the read, so a refusal gives null to the caller but does not
    // remove the element here.
    CEnergy& energy = CEnergy::Create(project.GetDocument(), project, -1);
    return energy.ReadXmlList(*xml.GetRoot(), context) != 0 ? &energy : nullptr;
}

CEnergy* ReadText(std::string_view text, CProject& project) {
    CEnergy& energy = CEnergy::Create(project.GetDocument(), project, -1);
    return energy.ReadText(text) ? &energy : nullptr;
}

// Mode 0 is the archive, 1 the XML and anything else the text. Only CArchiveException counts as a
// refusal; another exception escapes and ends the run as a fault.
CEnergy* Read(std::span<const std::uint8_t> bytes, int mode, CEnergyFuzz& fuzz, CProject& project) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged(bytes, fuzz, project);
        case 1:
            return ReadXml(text, fuzz, project);
        default:
            return ReadText(text, project);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

// The results are dropped, since the calls are made only to bring out faults. The totals are
// fixed, so what varies is the element alone.
void UseAll(CEnergy& energy) {
    CErrorList errors;
    energy.Validate(errors, 2);
    CBuildingTotals totals;
    // The last figure is the sum of the nine before it, 19500.
    totals.netEnergy = {8000, 3000, 2500, 700, 300, 1500, 2000, 900, 600, 19500};
    totals.heatedFloorArea = 100.0f;
    totals.heatPump[HeatPumpArray::kElectricity] = 100.0f;
    totals.heatPumpShare = {0.5f, 0.25f, 0.2f};
    (void)energy.GetDeliveredRows(totals);
    std::array<float, 7> groups{};
    energy.CalcDeliveredEnergyByCarrier(totals, groups);
    energy.CalcCO2ByCarrier(totals, false, groups);
    (void)energy.GetHeatingGradeShare(totals, 2);
    (void)energy.GetNonFossilHeatShare(totals);
    (void)energy.GetMeanHeatingEfficiency(&totals, 1.0f, 1.0f, 1.0f);
    (void)energy.GetMeanCoolingFactor(0.0f, 0.0f);
    energy.PrepareEfficiencies();
    (void)energy.CreateInputTable();
    (void)energy.GetClipboardText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CEnergyFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTree tree(fuzz.app);
    // A first byte of 7 gives mode 1, the XML reader. An input of one byte leaves that reader an
    // empty span.
    const int mode = data[0] % 3;
    CEnergy* energy = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.project);
    if (energy == nullptr) {
        return 0;
    }
    UseAll(*energy);
    const std::string written = TextOf(energy->WriteXml());
    const std::vector<std::uint8_t> stored = Store(*energy);
    // This load runs outside the try in Read, so an exception on bytes the program stored itself
    // is a failure, not a refusal.
    CEnergy* reloaded = LoadTagged(stored, fuzz, *tree.project);
    // The comparison is with the first stored bytes, not with the input, which may have come from
    // another layout or reader.
    if (reloaded == nullptr || Store(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 1) {
        CEnergy* again = ReadXml(written, fuzz, *tree.project);
        if (again == nullptr || TextOf(again->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
