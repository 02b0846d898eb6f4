// app/ProgramRunHost.h: the run host of the main program: auto-save, the progress window, the document's path.
#pragma once

#include "app/AppRunHost.h"

// Saves the project before a run when auto-save is on ("Lagre", which may ask for a name), and
// shows the run's progress in a progress window of the main window.
class CProgramRunHost : public CAppRunHost {
public:
    using CAppRunHost::CAppRunHost;

    bool IsAutoSaveOn() const override;
    bool SaveDocument() override;
    std::unique_ptr<IRunProgress> OpenProgress(const CSimPage& run) override;

protected:
    std::string GetInputPath() const override;
};
