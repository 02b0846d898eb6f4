// simulation/RunHost.h: what a run needs of the program that starts it: the save before the start,
// the registration with the idle processing, the progress display and the messages.
#pragma once

#include "platform/MessageBox.h"
#include "results/Header.h"
#include "ui/ProtectedFiles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CSimPage;
class IRunningSimulation;

// The progress display of one run (the progress dialog in the program). Destroying it closes it.
class IRunProgress {
public:
    virtual ~IRunProgress() = default;
    // Shows `percent` (0–100) when it is higher than the value shown; 1 once the user has
    // confirmed a cancel, else 0.
    virtual int SetProgress(int percent) = 0;
    // 1 once the user has confirmed a cancel, else 0; shows nothing.
    virtual int IsCancelRequested() const = 0;
};

// The program around a run: the application and its document in the main program, the console in
// tervak-run, a recording double in tests.
class IRunHost {
public:
    // True when the project is saved before every start ("Settings"/"AutoSave").
    virtual bool IsAutoSaveOn() const = 0;
    // Saves the project; false when the save failed or the user cancelled it.
    virtual bool SaveDocument() = 0;
    // The run the idle processing steps; null when none.
    virtual IRunningSimulation* GetRunningSimulation() const = 0;
    virtual void SetRunningSimulation(IRunningSimulation* run) = 0;
    // Opens the progress display of `run`, which shows the run's name.
    virtual std::unique_ptr<IRunProgress> OpenProgress(const CSimPage& run) = 0;
    // What the page header shows of the program and the document: the time, the program's
    // version, the company and the project's path (the run adds the person responsible).
    virtual CHeaderSource GetHeaderSource() const = 0;
    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
    // The folder a run's relative result paths are taken in: the project's own folder, or the
    // user's documents folder for a project never saved. Empty: the working folder.
    virtual std::filesystem::path GetResultFolder() const = 0;
    // The places that none of the files a run writes may take: the project's own file, the file
    // a project never saved was imported from, and the programs' own files.
    virtual CProtectedFiles GetRunInputs() const = 0;

protected:
    ~IRunHost() = default;
};

// Where a file named by a run's setting is written: a relative `path` in `folder`, an absolute
// one (or an empty one) as it stands.
inline std::string ResolveResultPath(const std::string& path, const std::filesystem::path& folder) {
    const std::filesystem::path given(path);
    if (given.empty() || given.is_absolute() || folder.empty()) {
        return path;
    }
    return (folder / given).lexically_normal().string();
}

// The program's run host, kept in its context (CAppContext::State) for the pages that start runs;
// null while the program has none.
struct CRunHostLink {
    IRunHost* host = nullptr;
};
