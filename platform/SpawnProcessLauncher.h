// platform/SpawnProcessLauncher.h: the real launcher, with posix_spawn.
#pragma once

#include "platform/ProcessLauncher.h"

// Started programs are children of this process. Each is collected as soon as it ends, by a
// thread of its own that waits for it, so that none is left behind as a zombie while the program
// runs on, however long it stays idle.
class CSpawnProcessLauncher : public IProcessLauncher {
public:
    bool Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;
};
