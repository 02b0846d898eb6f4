// platform/SpawnProcessLauncher.h: the real launcher, with posix_spawn.
#pragma once

#include "platform/ProcessLauncher.h"

#include <sys/types.h>

// Started programs are children of this process. Each launch, and the destructor, collects those
// that have ended, so that none is left behind as a zombie while the program runs on.
class CSpawnProcessLauncher : public IProcessLauncher {
public:
    CSpawnProcessLauncher() = default;
    ~CSpawnProcessLauncher() override;
    CSpawnProcessLauncher(const CSpawnProcessLauncher&) = delete;
    CSpawnProcessLauncher& operator=(const CSpawnProcessLauncher&) = delete;

    bool Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;

private:
    void CollectEnded();

    std::vector<pid_t> children;
};
