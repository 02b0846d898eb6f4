// Feeds arbitrary input to the readers of floors and cellars, the element and the reader chosen by
// the first byte: the project document's layout, the older programs' record, a project-XML element,
// the clipboard text. A read may refuse the input; it must not fault. An element that reads must
// validate, give its input table, figures, run start and month start in a heated zone, XML and
// clipboard text, and store to bytes that read back and store the same; one read from XML writes
// XML that reads back the same.
#include "FuzzContext.h"

#include "envelope/Cellar.h"
#include "envelope/EnvelopeClasses.h"
#include "envelope/Floor.h"
#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "platform/Archive.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

struct CGroundFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CGroundFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterEnvelopeClasses(registry);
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

// A year run in January of a climate with a mean of 6 °C and an amplitude of 10 K.
class CFuzzRun : public IZoneRun {
public:
    CFuzzRun() {
        CExpert().CopyToRun(expert);
        climate.annualMeanTemp = 6.0f;
        climate.annualTempAmplitude = 10.0f;
    }
    CRunClimateBlock& GetClimateBlock() override { return climate; }
    int GetQuarterIndex() const override { return 0; }
    int GetRunMonth() const override { return month; }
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
    int month = 0;
};

template <class Element> std::vector<std::uint8_t> Store(const Element& element) {
    CArchive ar;
    ar.WriteObject(&element);
    return ar.GetBytes();
}

// Null when the bytes hold no element of the class.
template <class Element>
Element* LoadTagged(std::span<const std::uint8_t> bytes, CGroundFuzz& fuzz, CZone& zone) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&Element::runtimeClass);
    auto* element = dynamic_cast<Element*>(object.get());
    if (element == nullptr) {
        return nullptr;
    }
    object.release();
    return &zone.AddChild(std::unique_ptr<Element>(element), -1);
}

template <class Element>
Element* LoadLegacy(std::span<const std::uint8_t> bytes, CGroundFuzz& fuzz, CZone& zone) {
    COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    import.kliFile = 1;
    Element& element = Element::Create(zone.GetDocument(), zone, -1);
    try {
        CArchive ar(bytes, fuzz.registry);
        ar.SetContext(&fuzz.app);
        element.Serialize(ar);
    } catch (const CArchiveException&) {
        import.kliFile = 0;
        throw;
    }
    import.kliFile = 0;
    return &element;
}

template <class Element> Element* ReadXml(std::string_view text, CGroundFuzz& fuzz, CZone& zone) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(fuzz.app);
    Element& element = Element::Create(zone.GetDocument(), zone, -1);
    return element.ReadXml(*xml.GetRoot(), context) != 0 ? &element : nullptr;
}

template <class Element> Element* ReadText(std::string_view text, CZone& zone) {
    Element& element = Element::Create(zone.GetDocument(), zone, -1);
    return element.ReadText(text) ? &element : nullptr;
}

template <class Element>
Element* Read(std::span<const std::uint8_t> bytes, int mode, CGroundFuzz& fuzz, CZone& zone) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged<Element>(bytes, fuzz, zone);
        case 1:
            return LoadLegacy<Element>(bytes, fuzz, zone);
        case 2:
            return ReadXml<Element>(text, fuzz, zone);
        default:
            return ReadText<Element>(text, zone);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

// The zone has a heating element, so the run start forms the monthly ground loss.
void UseAll(CInputPage& element, CZone& zone) {
    CErrorList errors;
    element.Validate(errors, 0);
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    element.AddInputReport(results);
    std::array<float, 60> figures{};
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
    CTree tree(fuzz.app);
    Element* element = Read<Element>(bytes, mode, fuzz, *tree.zone);
    if (element == nullptr) {
        return;
    }
    UseAll(*element, *tree.zone);
    const std::string written = TextOf(element->WriteXml());
    // The context has no database to resolve the stored items: the first reload loses them.
    Element* reloaded = LoadTagged<Element>(Store(*element), fuzz, *tree.zone);
    if (reloaded == nullptr) {
        std::abort();
    }
    const std::vector<std::uint8_t> stored = Store(*reloaded);
    Element* again = LoadTagged<Element>(stored, fuzz, *tree.zone);
    if (again == nullptr || Store(*again) != stored) {
        std::abort();
    }
    if (mode == 2) {
        Element* fromXml = ReadXml<Element>(written, fuzz, *tree.zone);
        if (fromXml == nullptr || TextOf(fromXml->WriteXml()) != written) {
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
