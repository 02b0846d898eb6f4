// app/ProgramRunHost.cpp: the main program's run host.
#include "app/ProgramRunHost.h"

#include "app/ProgramFlags.h"
#include "app/RunningDlg.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/AppContext.h"
#include "simulation/SimPage.h"
#include "ui/FrameWnd.h"

bool CProgramRunHost::IsAutoSaveOn() const {
    return App().Context().State<CProgramFlags>().autoSave != 0;
}

bool CProgramRunHost::SaveDocument() {
    CTERVAKDoc* document = App().GetDocument();
    return document != nullptr && document->DoFileSave();
}

// The main window owns the window, so that it stays in front of it.
std::unique_ptr<IRunProgress> CProgramRunHost::OpenProgress(const CSimPage& run) {
    return std::make_unique<CRunningDlg>(App().Ui(), App().GetMainWnd(), run);
}

std::string CProgramRunHost::GetInputPath() const {
    const CTERVAKDoc* document = App().GetDocument();
    return document != nullptr ? document->GetPathName() : std::string();
}
