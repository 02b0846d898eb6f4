// ui/ScriptedFileDialogs.h: the test double of the file dialogs: queued answers and a log.
#pragma once

#include "ui/FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Each dialog takes the next queued answer: a path, or a cancel. With none queued it cancels.
class CScriptedFileDialogs : public IFileDialogs {
public:
    void Answer(std::string path) { answers.emplace_back(std::move(path)); }
    void Cancel() { answers.emplace_back(std::nullopt); }
    const std::vector<CFileDialogRequest>& GetRequests() const { return requests; }

    std::optional<std::string> Show(const CFileDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

private:
    std::deque<std::optional<std::string>> answers;
    std::vector<CFileDialogRequest> requests;
};
