// platform/RecordingProcessLauncher.h: a launcher for tests that records what would have been started.
#pragma once

#include "platform/ProcessLauncher.h"

struct CLaunch {
    std::filesystem::path program;
    std::vector<std::string> arguments;
};

class CRecordingProcessLauncher : public IProcessLauncher {
public:
    // Records the launch and answers as set (true unless told otherwise).
    bool Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;

    void SetResult(bool succeeds) { result = succeeds; }
    const std::vector<CLaunch>& GetLaunches() const { return launches; }

private:
    bool result = true;
    std::vector<CLaunch> launches;
};
