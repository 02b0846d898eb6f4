// app/TERVAKAppDocuments.cpp: the document and its window, the file commands and the recent files.
#include "app/TERVAKApp.h"

#include "app/ChildFrame.h"
#include "app/TERVAKDoc.h"
#include "shell/CommandIds.h"
#include "ui/FileDialogs.h"
#include "ui/UiContext.h"

namespace {

constexpr std::string_view kProjectFilter = "TERVAK fil (*.tvi)|*.tvi||";

} // namespace

// The window stays hidden until start-up has placed it.
void CTERVAKApp::CreateDocumentAndFrame() {
    if (ownedDocument == nullptr) {
        ownedDocument = std::make_unique<CTERVAKDoc>(*this);
    }
    if (mainFrame != nullptr) {
        return;
    }
    mainFrame = std::make_unique<CChildFrame>(ui, *this);
    mainFrame->ShowWindow(false);
    mainFrame->Create();
    ui.Loop().SetMainWindow(mainFrame.get());
    UpdateFrameTitle();
}

CFrameWnd* CTERVAKApp::GetMainWnd() const {
    return mainFrame.get();
}

bool CTERVAKApp::OnFileNew() {
    if (document == nullptr || !StopRunAfterQuestion() || !document->SaveModified()) {
        return false;
    }
    return document->OnNewDocument();
}

// The project that is open already is not read again.
CTERVAKDoc* CTERVAKApp::OpenDocumentFile(const std::string& path) {
    if (document == nullptr) {
        return nullptr;
    }
    const std::string fullPath = CTERVAKDoc::FullPath(path);
    if (IsOpenProject(fullPath)) {
        return document;
    }
    if (!StopRunAfterQuestion() || !document->SaveModified()) {
        return nullptr;
    }
    return OpenAfterQuestion(fullPath) ? document : nullptr;
}

// A link to the project's file names the open project too.
bool CTERVAKApp::IsOpenProject(const std::string& fullPath) const {
    return document->GetProject() != nullptr &&
           (document->GetPathName() == fullPath || document->GetHeldFile().IsAtPlaceOf(fullPath));
}

bool CTERVAKApp::OpenAfterQuestion(const std::string& fullPath) {
    if (!document->OnOpenDocument(fullPath)) {
        return false;
    }
    document->SetPathName(fullPath);
    return true;
}

void CTERVAKApp::OnFileOpen() {
    CFileDialog dialog(ui, true, "tvi", {}, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kProjectFilter);
    if (dialog.DoModal() == IDOK) {
        OpenDocumentFile(dialog.GetPathName());
    }
}

// An entry whose file cannot be opened leaves the list; one the user did not open stays.
void CTERVAKApp::OnOpenRecentFile(int command) {
    const auto index = static_cast<std::size_t>(command - kCmdFirstRecentFile);
    if (document == nullptr || index >= recentFiles.GetEntries().size()) {
        return;
    }
    const std::string fullPath = CTERVAKDoc::FullPath(recentFiles.GetEntries()[index]);
    if (IsOpenProject(fullPath) || !StopRunAfterQuestion() || !document->SaveModified()) {
        return;
    }
    if (!OpenAfterQuestion(fullPath)) {
        recentFiles.Remove(index);
    }
}

void CTERVAKApp::OnAppExit() {
    if (mainFrame != nullptr) {
        mainFrame->CloseFrame();
    }
}

void CTERVAKApp::UpdateFrameTitle() {
    if (mainFrame != nullptr && document != nullptr) {
        mainFrame->SetWindowText(document->GetTitle() + " - " + ui.GetAppTitle());
    }
}
