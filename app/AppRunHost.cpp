// app/AppRunHost.cpp: the run host's services that the program and tervak-run share.
#include "app/AppRunHost.h"

#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/AppContext.h"
#include "platform/DataPaths.h"
#include "platform/ProgramVersion.h"
#include "reference/Database.h"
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

std::filesystem::path CAppRunHost::GetResultFolder() const {
    const std::string project = GetInputPath();
    if (project.empty()) {
        return app.Context().Paths().GetDocumentsFolder();
    }
    return std::filesystem::path(CTERVAKDoc::FullPath(project)).parent_path();
}

std::vector<CRunFile> CAppRunHost::GetRunInputs() const {
    std::vector<CRunFile> inputs;
    if (const std::string project = GetInputPath(); !project.empty()) {
        inputs.push_back({"prosjektfilen", CTERVAKDoc::FullPath(project)});
    }
    inputs.push_back({"klimafilen", app.GetClimateFilePath()});
    if (const CDatabase* database = app.GetDatabase()) {
        inputs.push_back({"databasefilen", database->GetFilePath()});
    }
    inputs.push_back({"ekspertverdifilen", app.GetExpertFilePath()});
    return inputs;
}

void CAppRunHost::ShowMessage(const std::string& text, MessageIcon icon) {
    app.Ui().ShowMessage(text, MessageButtons::Ok, icon);
}
