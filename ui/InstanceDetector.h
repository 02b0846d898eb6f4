// ui/InstanceDetector.h: whether another copy of the program runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class IInstanceDetector {
public:
    virtual ~IInstanceDetector() = default;
    // True when a process other than this one runs an executable file named exactly
    // `executableName` (case-sensitive; only the file name, not its folder).
    virtual bool IsAnotherInstanceRunning(std::string_view executableName) = 0;
};

// Walks the processes of the system (/proc) that this user may inspect.
class CProcessInstanceDetector : public IInstanceDetector {
public:
    explicit CProcessInstanceDetector(std::string procRoot = "/proc") : procRoot(std::move(procRoot)) {}
    bool IsAnotherInstanceRunning(std::string_view executableName) override;

private:
    std::string procRoot;
};

// The test double: answers as told and logs the names asked about.
class CFakeInstanceDetector : public IInstanceDetector {
public:
    bool IsAnotherInstanceRunning(std::string_view executableName) override {
        asked.emplace_back(executableName);
        return running;
    }
    void SetRunning(bool on) { running = on; }
    const std::vector<std::string>& GetAsked() const { return asked; }

private:
    bool running = false;
    std::vector<std::string> asked;
};
