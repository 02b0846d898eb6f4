// Feeds arbitrary input to the readers of floors and cellars, the element and the reader chosen by
// the first byte: the project document's layout, the older programs' record, a project-XML element,
// the clipboard text. A read may refuse the input; it must not fault. An element that reads must
// validate, give its input table, figures, run start and month start in a heated zone, XML and
// clipboard text, and store to bytes that read back and store the same; one read from XML writes
// XML that reads back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "envelope/Cellar.h"
#include "envelope/EnvelopeClasses.h"
#include "envelope/Floor.h"
#include "model/ZoneRun.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CGroundFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CGroundFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterEnvelopeClasses(registry);
    }
};

// A year run in January of a climate with a mean of 6 °C and an amplitude of 10 K.
class CFuzzRun : public IZoneRun {
public:
    CFuzzRun() {
        CExpert().CopyToRun(expert);
        climate.annualMeanTemp = 6.0f;
        climate.annualTempAmplitude = 10.0f;
    }
    CRunClimateBlock& GetClimateBlock() override { return climate; }
    RunKind GetRunKind() const override { return RunKind::Year; }
    int GetDay() const override { return 0; }
    int GetYearDay() const override { return 0; }
    int GetNumberOfDays() const override { return 1; }
    int GetDayType() const override { return 0; }
    float GetMetabolism() const override { return 1.0f; }
    float GetClothing() const override { return 1.0f; }
    const CRunExpertValues& GetExpertValues() const override { return expert; }
    int IsPowerLimited() const override { return 0; }
    int IsWithoutSun() const override { return 0; }
    int UsesConstantInternalGains() const override { return 0; }
    float GetConstantInternalGain() const override { return 0.0f; }
    int IsDaylightSaving(int) const override { return 0; }
    int IsLightingPowerGiven() const override { return 0; }
    float GetLightingPower() const override { return 0.0f; }
    int GetOptionFlag() const override { return 0; }
    CBuildingDayProfiles* GetBuildingDayProfiles() override { return nullptr; }

    CRunClimateBlock climate;
    CRunExpertValues expert;
    using IZoneRun::month;
};

// The zone has a heating element, so the run start forms the monthly ground loss.
void UseAll(CInputPage& element, CZone& zone) {
    CErrorList errors;
    element.Validate(errors, 0);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    element.AddInputReport(results);
    std::array<float, kKeyFigureCount> figures{};
    element.AddKeyFigures(figures, {}, 0);
    std::array<float, 4> sums{};
    element.AddUA(sums);
    (void)element.GetClipboardText();
    (void)TextOf(element.WriteXmlV7());
    CFuzzRun run;
    zone.AddChild(std::make_unique<CInputPage>(zone.GetDocument(), &zone, ElementType::Heating), -1);
    element.InitYearRun(run, 0);
    run.month = 5;
    element.StartMonth(run);
}

template <class Element> void Fuzz(std::span<const std::uint8_t> bytes, int mode, CGroundFuzz& fuzz) {
    fuzzing::CZoneTree tree(fuzz.app);
    Element* element = fuzzing::ReadElement<Element>(bytes, mode, fuzz.registry, fuzz.app, *tree.zone);
    if (element == nullptr) {
        return;
    }
    UseAll(*element, *tree.zone);
    const std::string written = TextOf(element->WriteXml());
    // The fuzz context has no database: a reloaded element keeps no items, so the bytes are
    // compared from the first reload on.
    Element* reloaded = LoadTagged<Element>(StoreTagged(*element), fuzz.registry, fuzz.app, *tree.zone);
    const std::vector<std::uint8_t> stored =
        reloaded != nullptr ? StoreTagged(*reloaded) : std::vector<std::uint8_t>();
    Element* again =
        reloaded != nullptr ? LoadTagged<Element>(stored, fuzz.registry, fuzz.app, *tree.zone) : nullptr;
    if (again == nullptr || StoreTagged(*again) != stored) {
        std::abort();
    }
    if (mode == 2) {
        Element* read = fuzzing::ReadXmlElement<Element>(written, fuzz.app, *tree.zone);
        if (read == nullptr || TextOf(read->WriteXml()) != written) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CGroundFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const int mode = data[0] % 4;
    if ((data[0] / 4) % 2 == 0) {
        Fuzz<CFloor>(rest, mode, fuzz);
    } else {
        Fuzz<CCellar>(rest, mode, fuzz);
    }
    return 0;
}
