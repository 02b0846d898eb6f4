// platform/SaveSiblings.cpp: making, replacing with and cleaning up the hidden files of saves.
#include "platform/SaveSiblings.h"

#include "platform/FileIO.h"
#include "platform/FileNameLength.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new hidden file that the clean-up of another save took before it was locked is left to that
// save; another one is made, up to this many times.
constexpr int kSiblingAttempts = 5;
// The hidden files end in a dot and six letters or digits.
constexpr std::size_t kUniqueLength = 6;
// The leading dot, and the dot before the six characters.
constexpr std::size_t kSiblingMarks = 2;

} // namespace

// Each attempt creates a uniquely named file, closes it and opens it again through the lock, so
// the bytes go through the descriptor that holds the lock. On failures that leave a file on disk,
// `temporary` keeps its name so that the caller can remove it.
int CreateLockedSibling(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, CFileLock& lock,
                        std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < kSiblingAttempts; ++attempt) {
        const int created = CreateSiblingFile(file, temporary);
        if (created < 0) {
            // No file was made, so an empty name tells the caller there is nothing to remove.
            temporary.clear();
            return errno;
        }
        ::close(created);
        std::string error;
        // Between the close above and this lock, RemoveAbandonedSiblings in another save can take
        // the new file: Busy while it holds the lock, Missing once it has unlinked it.
        switch (lock.TryLock(temporary, CFileLock::Mode::Exclusive, error)) {
        case CFileLock::Result::Locked:
            // Cleared so that a write failing without setting errno is reported as EIO, not as a
            // stale earlier error.
            errno = 0;
            return WriteAllBytes(lock.GetDescriptor(), bytes) ? 0 : (errno != 0 ? errno : EIO);
        case CFileLock::Result::Busy:
        case CFileLock::Result::Missing:
            temporary.clear();
            continue;
        case CFileLock::Result::NotWritable:
        case CFileLock::Result::Failed:
            return EIO;
        }
    }
    return EIO;
}

// The order matters: mode and data are settled before the rename, so the target name never shows a
// half-flushed file or one with the wrong mode. The first failing step skips the rest, leaving
// `file` untouched.
int ReplaceWithSibling(int descriptor, const std::filesystem::path& temporary, const std::filesystem::path& file) {
    errno = 0;
    if (::fchmod(descriptor, ReplacementMode(file)) != 0 || ::fsync(descriptor) != 0 ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

std::string SiblingBaseName(const std::filesystem::path& file) {
    const std::size_t longest = LongestNameIn(file.has_parent_path() ? file.parent_path() : ".");
    // With a longest name of 255, room is 255 - 6 - 2 = 247. At 8 or less the unsigned subtraction
    // would wrap or give zero, so 1 is used.
    const std::size_t room =
        longest > kUniqueLength + kSiblingMarks ? longest - kUniqueLength - kSiblingMarks : 1;
    return ShortenedName(file.filename().string(), room);
}

bool IsSaveSibling(std::string_view name, std::string_view base, std::string_view extension) {
    // The shortest match is nine characters, as in ".a.XXXXXX": dot, one character, dot, six more.
    // This test comes first because the index and lengths below would wrap on a shorter name.
    if (name.size() < kUniqueLength + 3 || name.front() != '.' ||
        name[name.size() - kUniqueLength - 1] != '.') {
        return false;
    }
    const std::string_view unique = name.substr(name.size() - kUniqueLength);
    if (!std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) {
        return false;
    }
    // For ".notes.txt.a1B2c3", 17 characters long, this takes 17 - 8 = 9 characters from index 1:
    // "notes.txt".
    const std::string_view saved = name.substr(1, name.size() - kUniqueLength - 2);
    return saved == base || (!extension.empty() && saved.ends_with(extension));
}

void RemoveAbandonedSiblings(const std::filesystem::path& file, std::string_view extension) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string base = SiblingBaseName(file);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path& sibling = it->path();
        std::error_code typeError;
        // is_regular_file follows links, so a link to a regular file passes it and needs the
        // second test to be left alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError) ||
            !IsSaveSibling(sibling.filename().string(), base, extension)) {
            continue;
        }
        CFileLock abandoned;
        std::string lockError;
        // The unlink happens while the lock is held, so a save about to lock the same file sees
        // Busy or Missing and makes another.
        if (abandoned.TryLock(sibling, CFileLock::Mode::Exclusive, lockError) == CFileLock::Result::Locked) {
            ::unlink(sibling.c_str());
        }
    }
}
