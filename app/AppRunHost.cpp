// app/AppRunHost.cpp: the run host's services that the program and tervak-run share.
#include "app/AppRunHost.h"

#include "app/TERVAKApp.h"
#include "platform/AppContext.h"
#include "platform/ProgramVersion.h"
#include "ui/UiContext.h"

IRunningSimulation* CAppRunHost::GetRunningSimulation() const {
    return app.GetRunningSimulation();
}

void CAppRunHost::SetRunningSimulation(IRunningSimulation* run) {
    app.SetRunningSimulation(run);
}

CHeaderSource CAppRunHost::GetHeaderSource() const {
    CHeaderSource source;
    source.now = app.Context().Clock().Now();
    source.programVersion = kProgramVersion;
    source.company = app.GetCompanyName();
    source.inputPath = GetInputPath();
    return source;
}

void CAppRunHost::ShowMessage(const std::string& text, MessageIcon icon) {
    app.Ui().ShowMessage(text, MessageButtons::Ok, icon);
}
