// simulation/SimPageOutput.cpp: the run's result file, saved in one piece, and the start of the viewer on
// it.
#include "simulation/SimPage.h"

#include "model/ElementDocument.h"
#include "platform/AppContext.h"
#include "platform/Executable.h"
#include "results/ResultFile.h"
#include "simulation/RunHost.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

// A result that its readers would refuse is not written: the run would seem to succeed, and
// the viewer could not show what it wrote.
bool CSimPage::WriteResultFile() {
    CResultFile file;
    WriteOutput(file);
    CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    const std::size_t limit = context != nullptr ? context->State<CResultFileBounds>().maxBytes : kMaxResultFileBytes;
    std::string error;
    std::uintmax_t oversize = 0;
    resultFileFailure.clear();
    const CCheckedFile* checked = GetCheckedOutput(kResultFileKind);
    const bool saved = checked != nullptr && SaveResultFile(*checked, file, error, &oversize, limit);
    if (!saved) {
        const int cause = checked != nullptr ? errno : 0;
        resultFileFailure = oversize != 0 ? OversizeSaveMessage(kResultFileErrorText, oversize, limit)
                                          : SaveFailureMessage(kResultFileErrorText, cause);
        ShowRunMessage(resultFileFailure, MessageIcon::Warning);
    }
    WriteFollowingFiles(saved);
    if (saved && context != nullptr) {
        // A viewer that cannot be started is not reported: the result file stands.
        context->Launcher().Launch(GetViewerPath(), {checked->GetPath().string()});
    }
    return saved;
}

void CSimPage::WriteOutput(CResultFile&) {}

void CSimPage::WriteFollowingFiles(bool) {}

void CSimPage::GetRunOutputs(std::vector<CNamedFile>& outputs) const {
    outputs.push_back({std::string(kResultFileWhat), outputPath, &kResultFileKind});
}

std::vector<CNamedFile> CSimPage::GetWrittenFiles(const IRunHost& onHost) const {
    std::vector<CNamedFile> written;
    GetRunOutputs(written);
    for (CNamedFile& file : written) {
        file.path = ResolveResultPath(file.path.string(), onHost.GetResultFolder());
    }
    return written;
}

CUserFileWrites CSimPage::CheckWrittenFiles(const IRunHost& onHost, std::span<const CNamedFile> more) const {
    std::vector<CNamedFile> written = GetWrittenFiles(onHost);
    written.insert(written.end(), more.begin(), more.end());
    return CUserFileWrites(kRunNotStartedText, onHost.GetRunInputs(), written, WriteTime::AfterARun);
}

std::string CSimPage::GetResultPath(const std::string& path) const {
    return host != nullptr ? ResolveResultPath(path, host->GetResultFolder()) : path;
}

std::filesystem::path CSimPage::GetViewerPath() const {
    const std::filesystem::path beside = GetExecutableFolder() / kViewerProgramName;
    const CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    if (context == nullptr) {
        return beside;
    }
    return context->Settings().GetStringOrInstalled("Files", "Viewer File", beside.string());
}
