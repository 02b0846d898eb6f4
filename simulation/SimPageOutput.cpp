// simulation/SimPageOutput.cpp: the run's result file, saved in one piece, and the start of the viewer on
// it.
#include "simulation/SimPage.h"

#include "model/ElementDocument.h"
#include "platform/AppContext.h"
#include "platform/Executable.h"
#include "results/ResultFile.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

bool CSimPage::WriteResultFile() {
    CResultFile file;
    WriteOutput(file);
    std::string error;
    if (!SaveResultFile(outputPath, file, error)) {
        ShowRunMessage(SaveFailureMessage(kResultFileErrorText, errno), MessageIcon::Warning);
        return false;
    }
    if (CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr) {
        // A viewer that cannot be started is not reported: the result file stands.
        context->Launcher().Launch(GetViewerPath(), {outputPath});
    }
    return true;
}

void CSimPage::WriteOutput(CResultFile&) {}

std::filesystem::path CSimPage::GetViewerPath() const {
    const std::filesystem::path beside = GetExecutableFolder() / kViewerProgramName;
    const CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    if (context == nullptr) {
        return beside;
    }
    return context->Settings().GetStringOrInstalled("Files", "Viewer File", beside.string());
}
