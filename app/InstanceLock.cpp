// app/InstanceLock.cpp: holding the program's lock file and asking whether others hold it.
#include "app/InstanceLock.h"

#include "platform/DataPaths.h"
#include "platform/Folders.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether an opening other than the one at `descriptor` holds a lock on the file.
bool LockedByOthers(int descriptor) {
    // The zeroed structure matters: the F_OFD_ commands demand that l_pid is 0.
    struct flock probe {};
    // A write lock conflicts with shared locks too, so asking for one finds every holder; a read
    // lock would pass over them.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    // Length 0 from offset 0 means the whole file, whatever its size.
    probe.l_len = 0;
    // The query takes no lock: it writes back a lock that stands in the way, or F_UNLCK. A lock
    // held through `descriptor` itself is not reported. A failed query counts as no other holder.
    return ::fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

} // namespace

std::filesystem::path CInstanceLock::LockFile(std::string_view program) const {
    return folder / LockFileName(program);
}

bool CInstanceLock::Hold(std::string_view program, std::string& error) {
    if (!CreateFolders(folder, error)) {
        return false;
    }
    const std::filesystem::path path = LockFile(program);
    const int created = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (created < 0) {
        error = "cannot create " + path.string();
        return false;
    }
    ::close(created);
    if (held.TryLock(path, CFileLock::Mode::Shared, error) != CFileLock::Result::Locked) {
        return false;
    }
    // Set only once the lock is held, since IsAnotherInstanceRunning picks its descriptor by this
    // name.
    heldProgram = program;
    return true;
}

bool CInstanceLock::IsAnotherInstanceRunning(std::string_view program) {
    // The program held here is asked about through the holding descriptor, because a fresh opening
    // would meet this copy's own lock and take it for another copy.
    if (held.IsLocked() && program == heldProgram) {
        return LockedByOthers(held.GetDescriptor());
    }
    const int descriptor = ::open(LockFile(program).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    // A lock file that cannot be opened, for instance because none was ever made, counts as no
    // copy running.
    if (descriptor < 0) {
        return false;
    }
    const bool others = LockedByOthers(descriptor);
    ::close(descriptor);
    return others;
}
