// platform/FileLock.h: whole-file locks between programs, held by an open file description.
#pragma once

#include <filesystem>
#include <string>

// An open file with a lock over all of it, in the open-file-description form (F_OFD_SETLK): the
// lock belongs to this opening of the file, so two openings conflict also within one process,
// and it ends when the file is closed. Only programs that lock too are kept out.
class CFileLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Result { Locked, Busy, Missing, NotWritable, Failed };

    CFileLock() = default;
    ~CFileLock();
    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Opens the existing regular file `path` (for reading when shared; for reading and writing
    // when exclusive, which a write lock needs) and tries once to lock it, releasing any lock
    // held before. Busy when another opening holds a conflicting lock, or when the file was
    // replaced at its path in the meantime. Missing when there is no file at the path.
    // NotWritable when an exclusive lock is wanted and the file may not be written: no write
    // permission, or a read-only file system. Failed when it cannot be opened or locked for
    // another reason, with the cause in errno (EISDIR for a folder, ENOTSUP for a pipe, device or
    // socket). All but Locked say why in `error`.
    Result TryLock(const std::filesystem::path& path, Mode mode, std::string& error);
    // Releases the lock and closes the file.
    void Unlock();
    // Whether another opening holds a lock on the file at `path` that keeps out a shared one, as
    // a program holds the project it has open; also for a file that may not be written.
    static bool IsHeldElsewhere(const std::filesystem::path& path);

    bool IsLocked() const { return descriptor >= 0; }
    // The locked file, positioned at its start after TryLock; -1 when not locked.
    int GetDescriptor() const { return descriptor; }

private:
    int descriptor = -1;
};
