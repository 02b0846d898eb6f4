// Feeds arbitrary input to the solar panel's readers, chosen by the first byte: the project
// document's layout, a "solarpanel" element of project XML, the clipboard text. A read may refuse
// the input; it must not fault. A panel that reads must validate, give its input table, XML and
// clipboard text, step a year's day without faulting, and store to bytes that read back the same.
#include "FuzzContext.h"

#include "../model/ZoneRunDoubles.h"
#include "platform/Archive.h"
#include "results/Table.h"
#include "services/ServiceClasses.h"
#include "services/SolarPanel.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct CPanelFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CPanelFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterServiceClasses(registry);
    }
};

std::vector<std::uint8_t> Store(CSolarPanel& panel) {
    CArchive ar;
    ar.WriteObject(&panel);
    return ar.GetBytes();
}

std::unique_ptr<CSolarPanel> LoadTagged(std::span<const std::uint8_t> bytes, CPanelFuzz& fuzz) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    std::unique_ptr<CObject> object = ar.ReadObject(&CSolarPanel::runtimeClass);
    return std::unique_ptr<CSolarPanel>(static_cast<CSolarPanel*>(object.release()));
}

std::unique_ptr<CSolarPanel> Read(std::span<const std::uint8_t> bytes, int mode, CPanelFuzz& fuzz) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto panel = std::make_unique<CSolarPanel>();
    if (mode == 0) {
        return LoadTagged(bytes, fuzz);
    }
    if (mode == 1) {
        XmlDoc xml;
        xml.LoadText(text);
        CXmlReadContext context(fuzz.app);
        return xml.GetRoot() != nullptr && panel->ReadXml(*xml.GetRoot(), context) != 0 ? std::move(panel)
                                                                                        : nullptr;
    }
    std::string_view rest = text;
    return panel->ReadText(rest) ? std::move(panel) : nullptr;
}

// A day of sun from east over south to west, in December, as the year run steps it.
void StepDay(CSolarPanel& panel) {
    zone_run::CTestZoneRun run;
    run.kind = RunKind::Year;
    run.month = 11;
    run.day = 30;
    run.yearDay = 364;
    for (std::size_t q = 0; q < 96; ++q) {
        run.climate.solarAltitude[q] = 0.4f;
        run.climate.solarTime[q] = static_cast<float>(q) / 4.0f;
        run.climate.solarAzimuth[q] = static_cast<float>(q) / 30.0f;
        run.climate.directNormal[q] = 500.0f;
        run.climate.diffuseHorizontal[q] = 100.0f;
    }
    panel.InitYearRun(run, 0);
    for (int q = 0; q < 96; ++q) {
        run.quarterHour = q;
        panel.StepYear(run);
    }
    (void)panel.GetProduction(11);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CPanelFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    std::unique_ptr<CSolarPanel> panel;
    try {
        panel = Read(std::span<const std::uint8_t>(data + 1, size - 1), data[0] % 3, fuzz);
    } catch (const CArchiveException&) {
        return 0;
    }
    if (panel == nullptr) {
        return 0;
    }
    CErrorList errors;
    panel->Validate(errors, 0);
    (void)panel->CreateInputTable();
    (void)panel->WriteXml();
    (void)panel->WriteXmlV7();
    (void)panel->GetClipboardText();
    StepDay(*panel);
    const std::vector<std::uint8_t> stored = Store(*panel);
    const std::unique_ptr<CSolarPanel> again = LoadTagged(stored, fuzz);
    if (again == nullptr || Store(*again) != stored) {
        std::abort();
    }
    return 0;
}
