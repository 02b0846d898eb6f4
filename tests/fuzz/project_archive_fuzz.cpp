// Feeds arbitrary bytes to the project's archive reader (a project with elements below it). A
// malformed archive may only end in an archive error. A project that loads must answer the
// queries of the runs and pages, write its XML, and store again to bytes that load and store
// to the same bytes.
#include "model/ModelClasses.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "platform/Archive.h"
#include "results/MultilineTable.h"
#include "xml/XmlElem.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::unique_ptr<CProject> Load(std::span<const std::uint8_t> bytes, const CClassRegistry& registry) {
    CArchive ar(bytes, registry);
    std::unique_ptr<CObject> object = ar.ReadObject(&CProject::runtimeClass);
    return std::unique_ptr<CProject>(static_cast<CProject*>(object.release()));
}

std::vector<std::uint8_t> Store(const CProject& project) {
    CArchive ar;
    ar.WriteObject(&project);
    return ar.GetBytes();
}

void Query(CProject& project) {
    std::array<float, kKeyFigureCount> figures{};
    project.FillNormValues(figures, 1, 0);
    std::array<float, kCertificateNumberCount> numbers{};
    std::array<std::string, kCertificateTextCount> texts{};
    project.FillCertificateFigures(numbers, texts);
    (void)project.GetNormAirFlows();
    (void)project.CheckMinimumAirFlows(1, 1, nullptr, 0, -1, -1);
    (void)project.GetVentilationFlowShare();
    (void)project.CountNormOperatingDays();
    (void)project.MakeInputTable();
    std::vector<CInputPage*> targets;
    project.CollectMeasureTargets(targets);
    (void)project.WriteXml();
    (void)project.WriteXmlV7();
    CErrorList errors;
    project.Validate(errors, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    std::unique_ptr<CProject> loaded;
    try {
        loaded = Load(std::span<const std::uint8_t>(data, size), registry);
    } catch (const CArchiveException&) {
        return 0;
    }
    if (loaded == nullptr) {
        return 0;
    }
    CSimpleDocument document;
    auto& project = static_cast<CProject&>(document.SetProject(std::move(loaded)));
    project.ResolveMeasureLink();
    Query(project);
    const std::vector<std::uint8_t> stored = Store(project);
    const std::unique_ptr<CProject> reloaded = Load(stored, registry);
    if (reloaded == nullptr || Store(*reloaded) != stored) {
        std::abort();
    }
    return 0;
}
