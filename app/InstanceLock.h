// app/InstanceLock.h: whether another copy of the program runs, told by a lock file each copy holds.
#pragma once

#include "platform/FileLock.h"
#include "ui/InstanceDetector.h"

#include <filesystem>
#include <string>
#include <string_view>

// Every running copy holds a shared lock on "<program>.lock" in a folder of the user's own;
// another copy is running while some other opening of that file holds a lock. The lock ends
// with the process, however it ends, so a copy that crashed never counts, and no process names
// are compared.
class CInstanceLock : public IInstanceDetector {
public:
    explicit CInstanceLock(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Marks this copy of `program` as running for as long as the object lives. False, with the
    // reason in `error`, when the lock file cannot be made or locked.
    bool Hold(std::string_view program, std::string& error);
    // True when an opening other than this object's holds the lock of `program`.
    bool IsAnotherInstanceRunning(std::string_view program) override;

private:
    std::filesystem::path LockFile(std::string_view program) const;

    std::filesystem::path folder;
    std::string heldProgram;
    CFileLock held;
};
