// simulation/SimPage.cpp: the run base: construction, the start, the common end of a step, the measures'
// restore and the answers every run gives its elements.
#include "simulation/SimPage.h"

#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "simulation/MeasureRestore.h"
#include "simulation/RunHost.h"

// Carries a run from its start to its end and gives default answers to the building elements'
// questions. Start checks, saves and resets, then registers the run with the host; a derived run's
// Step does its own work and ends in the base Step, which reports percent and either asks for more
// or hands over to EndRun. These calls are linked by percent, cancelRequested, progress and host;
// Start sets the last two, EndRun clears them, and the methods here test them for null before use.
constinit const CRuntimeClass CSimPage::runtimeClass{"CSimPage", 1, &CInputPage::runtimeClass, nullptr};

CSimPage::CSimPage() = default;

// flagCount must not be negative, as the cast would turn it into a huge size.
CSimPage::CSimPage(IElementDocument* document, CInputPage* parent, int type, int flagCount)
    : CInputPage(document, parent, type), resultFlags(static_cast<std::size_t>(flagCount), 1) {}

// A run still registered when its element goes must not be stepped again.
CSimPage::~CSimPage() {
    // host is null before a start and after EndRun; the comparison leaves another run's
    // registration alone.
    if (host != nullptr && host->GetRunningSimulation() == this) {
        host->SetRunningSimulation(nullptr);
    }
}

void CSimPage::Start(IRunHost& newHost) {
    // Cleared before the first refusal, so that a start that fails keeps no checked files of an
    // earlier one.
    checkedOutputs = CUserFileWrites();
    if (newHost.GetRunningSimulation() != nullptr) {
        newHost.ShowMessage(std::string(kRunAlreadyRunningText), MessageIcon::Warning);
        return;
    }
    if (const std::string refusal = GetStartRefusal(); !refusal.empty()) {
        newHost.ShowMessage(refusal, MessageIcon::Warning);
        return;
    }
    if (newHost.IsAutoSaveOn() && !newHost.SaveDocument()) {
        return;
    }
    // A project never saved has its folder, where the run writes, only once the save gave it one.
    checkedOutputs = CheckWrittenFiles(newHost);
    if (checkedOutputs.IsRefused()) {
        newHost.ShowMessage(checkedOutputs.GetRefusal(), MessageIcon::Warning);
        return;
    }
    // The same object can be started again: a percent left at 100, or a cancelRequested still set,
    // would end the new run at its first common step.
    initialised = 0;
    percent = 0;
    cancelRequested = 0;
    outputFailures.clear();
    host = &newHost;
    progress = newHost.OpenProgress(*this);
    // Registration comes last, when the state is reset and the progress display is open.
    newHost.SetRunningSimulation(this);
}

bool CSimPage::IsStopAsked() const {
    return cancelRequested != 0 || (progress != nullptr && progress->IsCancelRequested() != 0);
}

std::string CSimPage::GetStartRefusal() const {
    return {};
}

bool CSimPage::CountsZone(const CZone&) const {
    return true;
}

int CSimPage::Step(int restore) {
    // A cancel from either side counts. At percent 40 without a cancel the answer is 1; at 100, or
    // after a cancel at 40, EndRun gives 0.
    const int cancelled = (progress != nullptr ? progress->SetProgress(percent) : 0) | cancelRequested;
    if (cancelled == 0 && percent != 100) {
        return 1;
    }
    return EndRun(restore);
}

int CSimPage::EndRun(int restore) {
    // Runs while host is still set, so that an override can show messages; ShowRunMessage drops
    // them once host is null.
    OnRunEnd();
    // Only bit 0 is tested: 1 and 3 restore, 0 and 2 do not.
    if ((restore & 1) != 0) {
        RestoreAcceptedMeasures();
    }
    progress.reset();
    host = nullptr;
    return 0;
}

bool CSimPage::Init() {
    return true;
}

void CSimPage::OnRunEnd() {}

void CSimPage::RestoreAcceptedMeasures() {
    const CProject* project = GetProject();
    if (project == nullptr) {
        return;
    }
    std::vector<CInputPage*> measures;
    project->GetMeasures(measures);
    for (CInputPage* measure : measures) {
        // Measures that do not implement IRestorableMeasure have nothing to give back and are
        // passed over.
        if (auto* restorable = dynamic_cast<IRestorableMeasure*>(measure)) {
            restorable->RestoreModelObjects();
        }
    }
}

int CSimPage::UsesStandardValues() const {
    return 0;
}

void CSimPage::SetResultFlag(int index, int on) {
    if (index >= 0 && static_cast<std::size_t>(index) < resultFlags.size()) {
        // A nonzero value is stored as 1, so 5 becomes 1.
        resultFlags[static_cast<std::size_t>(index)] = on != 0 ? 1 : 0;
    }
}

CProject* CSimPage::GetProject() const {
    return GetDocument() != nullptr ? dynamic_cast<CProject*>(GetDocument()->GetProject()) : nullptr;
}

void CSimPage::ShowRunMessage(const std::string& text, MessageIcon icon) const {
    if (host != nullptr) {
        host->ShowMessage(text, icon);
    }
}

void CSimPage::TakeDocumentValues() {
    IElementDocument* document = GetDocument();
    const CProject* project = GetProject();
    // Stands in when there is no document. It ends with this method, so the run needs its own copy
    // of the values.
    const CExpert defaults;
    (document != nullptr ? document->GetExpert() : defaults).CopyToRun(expertValues);
    climate = document != nullptr ? dynamic_cast<CClimate*>(document->GetClimate()) : nullptr;
    energySupply = project != nullptr ? project->GetEnergySupply() : nullptr;
}

void CSimPage::CollectZones() {
    // Emptied before the project is looked up, so that a run without a project keeps no pointers
    // from an earlier collection.
    zones.clear();
    const CProject* project = GetProject();
    if (project == nullptr) {
        return;
    }
    std::vector<CInputPage*> found;
    project->GetZones(found);
    for (CInputPage* element : found) {
        if (auto* zone = dynamic_cast<CZone*>(element)) {
            zones.push_back(zone);
        }
    }
}

// The answers of a run that has no such setting.
int CSimPage::GetYearDay() const {
    return 0;
}

int CSimPage::GetDayType() const {
    return 0;
}

float CSimPage::GetMetabolism() const {
    return 0.0f;
}

float CSimPage::GetClothing() const {
    return 0.0f;
}

// Unlike its neighbours this answer is not zero: a run counts as power limited unless it overrides
// it.
int CSimPage::IsPowerLimited() const {
    return 1;
}

int CSimPage::IsWithoutSun() const {
    return 0;
}

int CSimPage::UsesConstantInternalGains() const {
    return 0;
}

float CSimPage::GetConstantInternalGain() const {
    return 0.0f;
}

int CSimPage::IsDaylightSaving(int) const {
    return 0;
}

int CSimPage::IsLightingPowerGiven() const {
    return 0;
}

float CSimPage::GetLightingPower() const {
    return 0.0f;
}

int CSimPage::GetOptionFlag() const {
    return 0;
}

// Callers must be ready for null, which a run without such profiles gives.
CBuildingDayProfiles* CSimPage::GetBuildingDayProfiles() {
    return nullptr;
}
