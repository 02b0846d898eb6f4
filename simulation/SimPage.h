// simulation/SimPage.h: the base of every simulation run: its run state, the start, the stepping from idle
// time, the result file and the start of the viewer.
#pragma once

#include "model/Expert.h"
#include "model/InputPage.h"
#include "model/ReportRun.h"
#include "model/ZoneRun.h"
#include "platform/MessageBox.h"
#include "reference/ClimateRun.h"
#include "simulation/RunningSimulation.h"
#include "ui/UserFileWrites.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CClimate;
class CProject;
class CTextLineReader;
class CZone;
struct CKeyFigureBlock;
class IRunHost;
class IRunProgress;
struct CResultFile;

// What the runs show of their own.
// The result file is written after the run's end: a failure loses the file, not the run.
// "%1" is the file's path. A failed save adds its cause (SaveFailureMessage), a file too large
// for its readers its size and their limit (OversizeSaveMessage), a result that could not be
// put together kResultNotBuiltReason.
inline constexpr std::string_view kResultFileErrorText = "Kan ikke lagre resultatfilen '%1'.";
inline constexpr std::string_view kResultNotBuiltReason = "resultatene kunne ikke settes sammen";
// How the messages name the result file among the files a run writes.
inline constexpr std::string_view kResultFileWhat = "resultatfilen";
inline constexpr std::string_view kRunAlreadyRunningText = "En simulering kjører allerede.";
inline constexpr std::string_view kNoClimateLocationText = "Ingen klimasted er valgt.";
// The viewer program's name beside the main program, when no setting names another.
inline constexpr std::string_view kViewerProgramName = "tervak-viewer";

// A run element of the project tree: the common base of the design summer and winter days and of
// the year run with the runs built on it. The run state lives in the same object as the settings:
// a run does not own the building; it points to the project's zones, climate element, energy
// supply and (year runs) solar panels, and every element computes its own share of a step when
// the run calls it. Elements read the run through IZoneRun; queries that do not concern a kind of
// run answer 0 here and are overridden by the runs they concern.
//
// Calling order: Start once (after the input check found no errors), then Step(1) from every idle
// call until it returns 0. The first Step prepares the run (Init) and advances no time; the Step
// that reaches 100 % writes the result file and starts the viewer; the common end of a step then
// restores the accepted measures and closes the progress display.
//
// Owns: its settings, the progress display while it runs. Points to (not owned): the host that
// started it, the zones and other items of the run, the climate element and the energy supply.
//
// Sources: SimPage.cpp (construction, start, common end of a step, measures, IZoneRun answers),
// SimPageOutput.cpp (result file and viewer), SimPageKeyFigures.cpp (key figures),
// SimPageStorage.cpp (archive and clipboard text), pages/SimPropertyPage.cpp (the run pages).
class CSimPropertyPage;

class CSimPage : public CInputPage, public IZoneRun, public IRunningSimulation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, start, common end of a step, measures (SimPage.cpp)
    // Dynamic creation: no document, no parent, type 0, no result flags.
    CSimPage();
    // A run of `type` with `flagCount` result flags, all on, and an empty output path; only
    // recorded as the parent's child (the creator hands it to the parent).
    CSimPage(IElementDocument* document, CInputPage* parent, int type, int flagCount);
    ~CSimPage() override;

    // Starts the run: refused with kRunAlreadyRunningText while `host` steps another run, and with
    // GetStartRefusal; with auto-save on, the project is saved then, and a failed or cancelled save
    // starts nothing; then refused where CheckWrittenFiles refuses the run's files, on the paths in
    // the folder the save may have given the project. The files checked then are the only ones the
    // run writes.
    // Then the progress display opens and the run registers with `host`, which must outlive it.
    void Start(IRunHost& host);
    // Why the run cannot start, shown by Start in place of starting; empty when it can. The base
    // has no reason.
    virtual std::string GetStartRefusal() const;
    // The common end of every step, which each run's Step calls last: shows the percentage; while
    // the run is neither cancelled nor at 100 % it wants more steps (1). Otherwise it restores the
    // accepted measures when bit 0 of `restore` is set, closes the progress display and gives 0.
    int Step(int restore) override;
    // The next Step ends the run as a cancel in the progress display does.
    void Cancel() override { cancelRequested = 1; }
    // Whether a stop was asked since the start, by the program (Cancel) or in the progress
    // display. Each run's Step asks it first: a run asked to stop takes no further step, so that
    // it writes no result file and starts no viewer, whichever step was to be its last.
    bool IsStopAsked() const;
    // Prepares the run; false when it cannot step (the run then ends at once). The base prepares
    // nothing.
    virtual bool Init();
    // Lets every measure of the project give the model elements their own values back.
    void RestoreAcceptedMeasures();
    // Called once as the run ends, completed, cancelled or unable to start, before the common
    // end restores the accepted measures. A run that changes measures while it runs puts them
    // back here; the base has nothing to put back.
    virtual void OnRunEnd();
    // 1 when zones and components take the building category's standard values.
    virtual int UsesStandardValues() const;
    // Whether `zone` counts in the run's key figures and building sums; every zone is stepped
    // all the same. The base counts every zone.
    virtual bool CountsZone(const CZone& zone) const;

    // Result file and viewer (SimPageOutput.cpp)
    // Lets the run fill the file (WriteOutput) and saves it where the start checked the output
    // path (GetResultPath) beside it and renamed into place; then the files that follow it
    // (WriteFollowingFiles), and only then the viewer on it, so that what those files report is
    // answered before the viewer's window opens over the program. A failed save shows
    // kResultFileErrorText, naming the file, with its cause, leaves an older file untouched and
    // starts no viewer: false. So does a result that could not be put together (an exception
    // while it was built or stored). A file larger than its readers take (CResultFileBounds) is
    // not begun: the message gives its size and the limit. A run that was not started writes
    // nothing.
    bool WriteResultFile();
    // The message of the last failed write of the run's file of `kind` (its result file, or one
    // that follows it) since the last start; empty when it was written or not tried.
    std::string GetOutputFailure(const CFileKind& kind) const;
    // The file's content: zone count and sections. The base writes none.
    virtual void WriteOutput(CResultFile& file);
    // The files a run writes after its result file, before the viewer starts; `resultSaved`
    // tells whether the result file was saved. The base writes none.
    virtual void WriteFollowingFiles(bool resultSaved);
    // The files the run writes, as its settings name them, each with its kind: the result file; a
    // run that writes more adds its own.
    virtual void GetRunOutputs(std::vector<CNamedFile>& outputs) const;
    // The same where the run writes them when `onHost` starts it (GetResultPath).
    std::vector<CNamedFile> GetWrittenFiles(const IRunHost& onHost) const;
    // The files the run writes on `onHost`, and `more` that its caller writes beside them, checked
    // at once (CUserFileWrites), in that order, as files written after a run: none may take a
    // place the host protects (IRunHost::GetRunInputs) or another's place, each replaces only a
    // file of its own kind, and each must be writable now.
    CUserFileWrites CheckWrittenFiles(const IRunHost& onHost, std::span<const CNamedFile> more = {}) const;
    // The run's file of `kind` as the start checked it; null for a run not started.
    const CCheckedFile* GetCheckedOutput(const CFileKind& kind) const { return checkedOutputs.Find(kind); }
    // Where the run writes a file its settings name: a relative `path` in the result folder of
    // the host that started it (the project's folder), an absolute one as it stands. Without a
    // host, `path` as it stands.
    std::string GetResultPath(const std::string& path) const;
    // "Files"/"Viewer File", else its machine-wide value, else kViewerProgramName beside the
    // running program.
    std::filesystem::path GetViewerPath() const;

    // Key figures (SimPageKeyFigures.cpp)
    // Fills the program's key-figure block from the contributions of the run's zones (those it
    // took at its start) that it counts. The five yearly net energy needs [kWh] weight the energy
    // supply's mean heating efficiency and cooling factor (1 each where no year was run).
    void ComputeKeyFigures(float roomHeating, float roomCooling, float heatingCoil, float coolingCoil,
                           float tapWater);
    // The figures of the project as it is, outside a run (the run pages' documentation list): the
    // project's zones become the run's, and no year weights the efficiencies.
    void ComputeProjectKeyFigures();
    // Appends the three documentation tables of the last computed key figures.
    void BuildKeyFigureTables(CResultList& results) const;
    // The program's block; null for a run whose document has no application context.
    CKeyFigureBlock* GetKeyFigureBlock() const;

    // Archive and clipboard text (SimPageStorage.cpp)
    // The base part, the result flags as a byte array, the output path. Loading resizes the
    // flags to the run's count; missing ones are on.
    void Serialize(CArchive& ar) override;
    // The count of result flags, each flag, the output path, one per line.
    void WriteText(std::string& text) override;
    // The same back; flags beyond the run's count are read and ignored. False when malformed.
    bool ReadText(std::string_view& text) override;

    // The run pages' exchange (pages/SimPropertyPage.cpp)
    // The shared part into the page: name, comment, output path and the result flags.
    void FillSimPage(CSimPropertyPage& page) const;
    // The same back where it differs; true when something changed. Flags of another count
    // than the run's are not taken.
    bool TakeFromSimPage(const CSimPropertyPage& page);
    // `value` := `shown` when they differ; true then.
    template <class T> static bool TakeChanged(T& value, const T& shown) {
        if (value == shown) {
            return false;
        }
        value = shown;
        return true;
    }

    // Settings
    const std::string& GetOutputPath() const { return outputPath; }
    void SetOutputPath(std::string path) { outputPath = std::move(path); }
    const std::vector<std::uint8_t>& GetResultFlags() const { return resultFlags; }
    // Flag `index` on (nonzero) or off; an index outside the flags changes nothing.
    void SetResultFlag(int index, int on);

    // Run state
    int IsInitialised() const { return initialised; }
    int GetPercent() const { return percent; }
    int GetIteration() const { return iteration; }
    int GetDoneSteps() const { return doneSteps; }
    int GetTotalSteps() const { return totalSteps; }
    const std::vector<CZone*>& GetRunZones() const { return zones; }
    const std::vector<CInputPage*>& GetOtherItems() const { return otherItems; }
    CClimate* GetClimateElement() const { return climate; }
    CInputPage* GetEnergySupply() const { return energySupply; }

    // IZoneRun: the answers every run shares (SimPage.cpp)
    CRunClimateBlock& GetClimateBlock() override { return climateBlock; }
    int GetDay() const override { return day; }
    int GetYearDay() const override;
    int GetNumberOfDays() const override { return numberOfDays; }
    int GetDayType() const override;
    float GetMetabolism() const override;
    float GetClothing() const override;
    const CRunExpertValues& GetExpertValues() const override { return expertValues; }
    int IsPowerLimited() const override;
    int IsWithoutSun() const override;
    int UsesConstantInternalGains() const override;
    float GetConstantInternalGain() const override;
    int IsDaylightSaving(int month) const override;
    int IsLightingPowerGiven() const override;
    float GetLightingPower() const override;
    int GetOptionFlag() const override;
    CBuildingDayProfiles* GetBuildingDayProfiles() override;

protected:
    // The document's project; null without a document or project.
    CProject* GetProject() const;
    // Shows `text` through the host of the current start; nothing without one.
    void ShowRunMessage(const std::string& text, MessageIcon icon) const;
    // Shows `message`, why the run's file of `kind` was not written, as a warning, and keeps it
    // for GetOutputFailure.
    void ReportOutputFailure(const CFileKind& kind, const std::string& message);
    // Ends the run at once as the common end does at 100 %.
    int EndRun(int restore);
    // Stored flags made the run's `count`: surplus ones dropped, missing ones on, values 0 or 1.
    static void FitFlags(std::vector<std::uint8_t>& flags, std::size_t count);
    // Reads `count` flag lines into `flags`; lines beyond the flags are read and ignored. False
    // for a negative count or a line that is no number.
    static bool ReadFlags(CTextLineReader& reader, int count, std::vector<std::uint8_t>& flags);
    // The document's expert values into the run, and its climate element and energy supply.
    void TakeDocumentValues();
    // The project's zones, in project order.
    void CollectZones();

    // Stored fields
    std::string outputPath;                // of the result file
    std::vector<std::uint8_t> resultFlags; // nonzero: the report item of that index is shown

    // Run state
    int initialised = 0;                    // set by Init; the first Step only prepares
    int percent = 0;                        // 0–100
    int designDayFlag = 0;                  // the design-day runs' own
    int iteration = 0;                      // pass over the zones within one step
    int totalSteps = 0;                     // of the whole run
    int doneSteps = 0;                      // completed
    int day = 0;                            // design days: day of the run; year: day of the month, 0-based
    int numberOfDays = 0;                   // the design-day runs' own
    CRunClimateBlock climateBlock;          // the current day's climate, filled by the climate provider
    CRunExpertValues expertValues;          // copied from the document at the start of the run
    std::unique_ptr<IRunProgress> progress; // while the run is registered
    int cancelRequested = 0;                // by the program (Cancel), until the next start
    std::vector<std::pair<const CFileKind*, std::string>> outputFailures; // why a file was not written
    CUserFileWrites checkedOutputs;         // the run's files as the last start checked them

    // Links (not owned)
    std::vector<CZone*> zones;           // the zones of the run, in project order
    std::vector<CInputPage*> otherItems; // stepped after the zones: the year run's solar panels
    CInputPage* energySupply = nullptr;  // the project's, when it has one
    CClimate* climate = nullptr;         // the document's climate element
    IRunHost* host = nullptr;            // the program that started the run, while it runs
};
