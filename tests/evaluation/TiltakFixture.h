// A document with the program's element classes, a small component database, the synthetic "Oslo" climate
// and a two-zone house with an element of every kind a measure can change; a run host and a tree
// view that record what they are asked.
#pragma once

#include "evaluation/Tiltak.h"
#include "model/Project.h"
#include "model/SelectInputView.h"
#include "model/SimpleDocument.h"
#include "platform/TestContext.h"
#include "reference/Database.h"
#include "simulation/RunHost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CClimate;
class CSimPage;

namespace measure_test {

using Bytes = std::vector<std::uint8_t>;

// The database's items besides the default one of each list.
inline constexpr const char* kBetterWall = "Yttervegg 250 mm isolasjon"; // facades, 0.15 W/(m²K)
inline constexpr const char* kBetterPane = "3-lags glass";               // windows, 0.6 W/(m²K)

// Names the tree view was asked to insert and remove.
class CRecordingTreeView : public ISelectInputView {
public:
    void InsertElement(CInputPage& element, bool) override { inserted.push_back(element.GetNameText()); }
    void DeleteElement(CInputPage& element) override { removed.push_back(element.GetNameText()); }
    void UpdateElementText(CInputPage&) override {}
    std::vector<std::string> inserted;
    std::vector<std::string> removed;
};

// Counts the progress it is shown; confirms a cancel once `cancelAfter` values were shown (-1: never).
class CRecordingRunHost : public IRunHost {
public:
    bool IsAutoSaveOn() const override { return false; }
    bool SaveDocument() override { return true; }
    IRunningSimulation* GetRunningSimulation() const override { return running; }
    void SetRunningSimulation(IRunningSimulation* run) override { running = run; }
    std::unique_ptr<IRunProgress> OpenProgress(const CSimPage& run) override;
    CHeaderSource GetHeaderSource() const override { return {}; }
    void ShowMessage(const std::string& text, MessageIcon) override { messages.push_back(text); }
    std::filesystem::path GetResultFolder() const override { return {}; }
    CProtectedFiles GetRunInputs() const override { return {}; }

    IRunningSimulation* running = nullptr;
    int shown = 0;
    int cancelAfter = -1;
    std::vector<std::string> messages;
};

// The house: "Sone 1" (100 m²) with the facade "Fasade sør" and its window "Vindu 1" and door,
// a roof with a roof window, floor, cellar, partition, the zone connection "K1" to "Sone 2",
// internal gains, constant- and variable-air-volume ventilation, window airing, heating and
// cooling; "Sone 2" (20 m²) with a facade; the energy supply and a solar panel.
// Without `withHouse` the project holds only its energy supply.
struct CMeasureFixture {
    explicit CMeasureFixture(bool withHouse = true);
    ~CMeasureFixture();

    CProject& Project() const { return static_cast<CProject&>(*document.GetProject()); }
    // Reads project XML `text` into the project: the reader's result.
    int ReadProject(const std::string& text);
    // Puts the project stored in `bytes` in place of the project, with its links resolved.
    void LoadProject(const Bytes& bytes);
    // The project as project XML.
    std::string ProjectXml();
    CInputPage& Find(const std::string& name);
    CTiltak& AddMeasure(const std::string& name);
    // Starts `run` and steps it until it ends; the number of steps.
    int Run(CSimPage& run);
    // The element's archive bytes (the element alone, as the project document stores it).
    static Bytes Archive(CInputPage& element);
    // The texts of the message boxes shown: the program's, the document's, the runs'.
    std::vector<std::string> Messages();
    // True when a message shown holds `part`.
    bool ShowedMessage(std::string_view part);

    CTestContext test;
    std::unique_ptr<CDatabase> database;
    CSimpleDocument document;
    CClimate& climate;
    CRecordingTreeView view;
    CRecordingRunHost host;
};

// The house's project XML, with `extra` added below the project.
std::string HouseXml(const std::string& extra = {});

} // namespace measure_test
