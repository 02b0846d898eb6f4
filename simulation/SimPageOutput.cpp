// simulation/SimPageOutput.cpp: the run's result file, saved in one piece, and the start of the viewer on
// it.
#include "simulation/SimPage.h"

#include "model/ElementDocument.h"
#include "platform/AppContext.h"
#include "platform/DebugOutput.h"
#include "platform/Executable.h"
#include "results/ResultFile.h"
#include "simulation/RunHost.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <algorithm>
#include <cerrno>
#include <exception>

// A result that its readers would refuse is not written: the run would seem to succeed, and
// the viewer could not show what it wrote. A result that cannot be put together at all is a
// failure of the run's end like a failed save: it is told, and the program goes on.
bool CSimPage::WriteResultFile() {
    CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    const std::size_t limit = context != nullptr ? context->State<CResultFileBounds>().maxBytes : kMaxResultFileBytes;
    const CCheckedFile* checked = GetCheckedOutput(kResultFileKind);
    const std::string path = checked != nullptr ? checked->GetPath().string() : GetResultPath(outputPath);
    const std::string failed = FormatMessageText(kResultFileErrorText, {path});
    std::uintmax_t oversize = 0;
    std::string failure;
    try {
        CResultFile file;
        WriteOutput(file);
        std::string error;
        if (checked == nullptr || !SaveResultFile(*checked, file, error, &oversize, limit)) {
            const int cause = checked != nullptr ? errno : 0;
            failure = oversize != 0 ? OversizeSaveMessage(failed, oversize, limit)
                                    : SaveFailureMessage(failed, cause, path);
        }
    } catch (const std::exception& e) {
        DebugOutput(std::string("result file not built: ") + e.what() + "\n");
        failure = MessageWithReason(failed, kResultNotBuiltReason);
    }
    const bool saved = failure.empty();
    if (!saved) {
        ReportOutputFailure(kResultFileKind, failure);
    }
    WriteFollowingFiles(saved);
    if (saved && context != nullptr) {
        // A viewer that cannot be started is not reported: the result file stands.
        context->Launcher().Launch(GetViewerPath(), {checked->GetPath().string()});
    }
    return saved;
}

void CSimPage::ReportOutputFailure(const CFileKind& kind, const std::string& message) {
    ShowRunMessage(message, MessageIcon::Warning);
    outputFailures.emplace_back(&kind, message);
}

std::string CSimPage::GetOutputFailure(const CFileKind& kind) const {
    const auto found = std::find_if(outputFailures.rbegin(), outputFailures.rend(),
                                    [&kind](const auto& failure) { return failure.first == &kind; });
    return found != outputFailures.rend() ? found->second : std::string();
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
