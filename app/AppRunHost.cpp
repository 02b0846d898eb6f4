// app/AppRunHost.cpp: the run host's services that the program and tervak-run share.
#include "app/AppRunHost.h"

#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/AppContext.h"
#include "platform/ProgramVersion.h"
#include "ui/UiContext.h"

// Answers a run's questions from the application object and keeps no state beyond the reference to
// it. The project's path comes from the derived host through GetInputPath, and an empty path
// changes both the result folder and the list of inputs.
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
    // A bare file name has an empty parent_path, so the path goes through FullPath before its
    // folder is taken.
    return std::filesystem::path(CTERVAKDoc::FullPath(project)).parent_path();
}

CProtectedFiles CAppRunHost::GetRunInputs() const {
    CProtectedFiles inputs = app.GetProgramFiles();
    if (const std::string project = GetInputPath(); !project.empty()) {
        inputs.Add(std::string(kProjectFileText), CTERVAKDoc::FullPath(project));
    }
    // Independent of the path above: a project imported but never saved has no path, yet the file
    // it came from still belongs in the list.
    if (const CTERVAKDoc* document = app.GetDocument()) {
        inputs.Add(std::string(kImportedFromText), document->GetImportedFrom());
    }
    return inputs;
}

void CAppRunHost::ShowMessage(const std::string& text, MessageIcon icon) {
    app.Ui().ShowMessage(text, MessageButtons::Ok, icon);
}
