// Test doubles and a fixture for the runs: a host that records what a run asks of the program, a
// measure and an energy supply that record their calls, and a document with a project and the
// synthetic "Oslo" climate.
#pragma once

#include "model/ZoneRunDoubles.h"

#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/SimpleDocument.h"
#include "platform/TestContext.h"
#include "reference/Climate.h"
#include "simulation/MeasureRestore.h"
#include "simulation/RunHost.h"
#include "simulation/YearSimulation.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace run_test {

// Records the percentages shown; confirms a cancel from `cancelAt` percent on (-1: never).
class CTestProgress : public IRunProgress {
public:
    CTestProgress(std::vector<int>& shown, int cancelAt, int& open)
        : shown(shown), cancelAt(cancelAt), open(open) {
        ++open;
    }
    ~CTestProgress() override { --open; }
    int SetProgress(int percent) override {
        shown.push_back(percent);
        confirmed = confirmed || (cancelAt >= 0 && percent >= cancelAt);
        return IsCancelRequested();
    }
    int IsCancelRequested() const override { return confirmed ? 1 : 0; }

private:
    std::vector<int>& shown;
    int cancelAt;
    int& open;
    bool confirmed = false;
};

// The program around a run, as told: auto-save and the save's outcome, the registration, the
// progress display and the messages, each recorded.
class CTestRunHost : public IRunHost {
public:
    bool IsAutoSaveOn() const override { return autoSave; }
    bool SaveDocument() override {
        ++saves;
        return saveSucceeds;
    }
    IRunningSimulation* GetRunningSimulation() const override { return running; }
    void SetRunningSimulation(IRunningSimulation* run) override { running = run; }
    std::unique_ptr<IRunProgress> OpenProgress(const CSimPage&) override {
        return std::make_unique<CTestProgress>(shown, cancelAt, openProgress);
    }
    CHeaderSource GetHeaderSource() const override { return header; }
    void ShowMessage(const std::string& text, MessageIcon icon) override {
        messages.push_back(text);
        icons.push_back(icon);
        if (onMessage) {
            onMessage(text);
        }
    }
    std::filesystem::path GetResultFolder() const override { return resultFolder; }
    CProtectedFiles GetRunInputs() const override { return CProtectedFiles(inputs); }

    // Steps the registered run as the idle processing does until it ends; the number of calls.
    int StepToEnd() {
        int calls = 0;
        while (running != nullptr) {
            ++calls;
            if (running->Step(1) == 0) {
                running = nullptr;
            }
        }
        return calls;
    }

    bool autoSave = false;
    bool saveSucceeds = true;
    int saves = 0;
    int cancelAt = -1;
    IRunningSimulation* running = nullptr;
    std::vector<int> shown;
    int openProgress = 0;
    CHeaderSource header;
    std::filesystem::path resultFolder; // empty: the working folder
    std::vector<CNamedFile> inputs;     // the files the run must not replace
    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::function<void(const std::string&)> onMessage; // called as each message is shown
};

// A measure that records its preparation and its restore.
class CTestMeasure : public CInputPage, public IRestorableMeasure {
public:
    CTestMeasure() : CInputPage(nullptr, nullptr, ElementType::Measure) {}
    void InitYearRun(IZoneRun&, int) override { ++prepared; }
    void RestoreModelObjects() override { ++restored; }
    int prepared = 0;
    int restored = 0;
};

// An energy supply that counts its preparations.
class CTestEnergySupply : public CInputPage, public IEnergyEfficiencies {
public:
    CTestEnergySupply() : CInputPage(nullptr, nullptr, ElementType::Energy) {}
    void PrepareEfficiencies() override { ++prepared; }
    int prepared = 0;
};

// Records what a zone's child sees of the run: its steps, the outdoor temperature of each
// quarter hour it stepped first, and each month start with the run's day of the year.
class CRecordingChild : public zone_run::CChildDouble {
public:
    CRecordingChild() : CChildDouble(ElementType::IntGain) {}
    void StartMonth(IZoneRun& run) override { monthStarts.push_back({run.GetRunMonth(), run.GetYearDay()}); }
    int steps = 0;
    std::vector<float> outdoorTemps; // one per quarter hour
    std::vector<std::pair<int, int>> monthStarts;

protected:
    void Step(IZoneRun& run) override {
        ++steps;
        const auto q = static_cast<std::size_t>(run.GetQuarterIndex());
        if (lastQuarter != run.GetQuarterIndex() || lastDay != run.GetYearDay()) {
            outdoorTemps.push_back(run.GetClimateBlock().outdoorTemp[q]);
            lastQuarter = run.GetQuarterIndex();
            lastDay = run.GetYearDay();
        }
    }

private:
    int lastQuarter = -1;
    int lastDay = -1;
};

// A zone connection whose heat swings by `swing` [W] from one pass to the next, so that its
// zone never settles.
class CSwingingConnection : public zone_run::CChildDouble {
public:
    CSwingingConnection() : CChildDouble(ElementType::ZoneConnection) {}
    float swing = 0.0f;

protected:
    void Step(IZoneRun&) override {
        sign = -sign;
        Zone().GetStepTerms().convectiveGains += sign * swing;
    }

private:
    float sign = 1.0f;
};

// A year run that ends after its first `days` days: the year's path with a short total.
class CShortYearRun : public CYearSimulation {
public:
    using CYearSimulation::CYearSimulation;
    bool Init() override {
        const bool ready = CYearSimulation::Init();
        totalSteps = days * kQuartersPerDay;
        return ready;
    }
    int days = 1;
};

// A document with a project of category 3 and the climate element on the synthetic "Oslo" (or
// on no location), a host, and runs and zones added on demand. Output files go to a folder of
// their own.
// Lets a user without privileges make and replace files in `folder`, below `home`.
void OpenToOthers(const std::filesystem::path& folder, const std::filesystem::path& home);

// The file's bytes as text; empty when it cannot be read.
std::string ReadWholeText(const std::filesystem::path& path);

class CRunFixture {
public:
    explicit CRunFixture(bool withLocation = true);
    ~CRunFixture();

    // A zone of 25 m² with one construction double, named `name`.
    CZone& AddZone(const std::string& name);
    template <class T> T& AddToZone(CZone& zone) { return zone.AddChild(std::make_unique<T>(), -1); }
    template <class T> T& AddToProject() { return project.AddChild(std::make_unique<T>(), -1); }
    // A year run (of `T`) below the project with its files in the output folder.
    template <class T = CYearSimulation> T& AddRun() {
        T& run = project.AddChild(std::make_unique<T>(&document, &project), -1);
        run.SetOutputPath((folder / "aar.tvo").string());
        run.SetHourlyTextPath((folder / "timeverdier.txt").string());
        return run;
    }
    std::filesystem::path Output(const std::string& name) const { return folder / name; }

    CTestContext test;
    CSimpleDocument document;
    CProject& project;
    CClimate& climate;
    CTestRunHost host;
    std::filesystem::path folder;
};

} // namespace run_test
