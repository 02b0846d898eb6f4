// app/AppRunHost.h: what every run host of the application shares: registration, page headers, messages.
#pragma once

#include "simulation/RunHost.h"

#include <string>

class CTERVAKApp;

// A run host on the application object: the run registers with the application's idle
// processing, the page headers take the application's clock and company name, and messages go
// through the user interface. What differs between the program and tervak-run (saving, the
// progress display, which path the headers show and the results are written beside) the
// derived hosts say.
class CAppRunHost : public IRunHost {
public:
    explicit CAppRunHost(CTERVAKApp& app) : app(app) {}
    virtual ~CAppRunHost() = default;
    CAppRunHost(const CAppRunHost&) = delete;
    CAppRunHost& operator=(const CAppRunHost&) = delete;

    IRunningSimulation* GetRunningSimulation() const override;
    void SetRunningSimulation(IRunningSimulation* run) override;
    CHeaderSource GetHeaderSource() const override;
    void ShowMessage(const std::string& text, MessageIcon icon) override;
    // The folder of the project's path; the user's documents folder without one.
    std::filesystem::path GetResultFolder() const override;
    // The project's file (when it has one), the file the document's project was imported from
    // (when it was), and the programs' own files (CTERVAKApp::GetProgramFiles).
    CProtectedFiles GetRunInputs() const override;

protected:
    // The project's path as the page headers show it; empty for a project never saved.
    virtual std::string GetInputPath() const = 0;
    CTERVAKApp& App() const { return app; }

private:
    CTERVAKApp& app;
};
