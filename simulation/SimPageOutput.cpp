// simulation/SimPageOutput.cpp: the run's result file, saved in one piece, and the start of the viewer on
// it.
#include "simulation/SimPage.h"

#include "model/ElementDocument.h"
#include "platform/AppContext.h"
#include "platform/Executable.h"
#include "results/ResultFile.h"
#include "simulation/RunHost.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <cerrno>
#include <system_error>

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
    const std::string path = GetResultPath(outputPath);
    const bool saved = SaveResultFile(path, file, error, &oversize, limit);
    if (!saved) {
        resultFileFailure = oversize != 0 ? OversizeSaveMessage(kResultFileErrorText, oversize, limit)
                                          : SaveFailureMessage(kResultFileErrorText, errno);
        ShowRunMessage(resultFileFailure, MessageIcon::Warning);
    }
    WriteFollowingFiles(saved);
    if (saved && context != nullptr) {
        // A viewer that cannot be started is not reported: the result file stands.
        context->Launcher().Launch(GetViewerPath(), {path});
    }
    return saved;
}

void CSimPage::WriteOutput(CResultFile&) {}

void CSimPage::WriteFollowingFiles(bool) {}

void CSimPage::GetRunOutputs(std::vector<CRunFile>& outputs) const {
    outputs.push_back({"resultatfilen", outputPath});
}

// The files are compared, not their paths: a result written through a link or under another
// spelling of the project's path would replace the project all the same.
std::string CSimPage::FindOverwrittenInput(const IRunHost& host) const {
    std::vector<CRunFile> outputs;
    GetRunOutputs(outputs);
    const std::vector<CRunFile> inputs = host.GetRunInputs();
    for (const CRunFile& output : outputs) {
        const std::string path = ResolveResultPath(output.path.string(), host.GetResultFolder());
        if (path.empty()) {
            continue;
        }
        for (const CRunFile& input : inputs) {
            std::error_code missing;
            if (std::filesystem::equivalent(path, input.path, missing)) {
                return FormatMessageText(
                    "Kjøringen startes ikke: %1 '%2' er den samme filen som %3 '%4', som "
                    "ville blitt skrevet over. Velg et annet navn for %1.",
                    {output.what, path, input.what, input.path.string()});
            }
        }
    }
    return {};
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
