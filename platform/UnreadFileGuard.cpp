// platform/UnreadFileGuard.cpp: copies an unread data file aside before it is saved over.
#include "platform/UnreadFileGuard.h"

#include <cerrno>

namespace {

constexpr int kMaxCopies = 100;

std::filesystem::path FreeCopyName(const std::filesystem::path& path) {
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::filesystem::path candidate = path;
        candidate += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            return candidate;
        }
    }
    return {};
}

} // namespace

void CUnreadFileGuard::NoteLoad(const std::filesystem::path& path, bool loaded) {
    std::error_code ec;
    if (!loaded && std::filesystem::exists(path, ec)) {
        unread = path;
    } else if (loaded) {
        unread.reset();
    }
}

bool CUnreadFileGuard::KeepAsideBeforeSave(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!unread || *unread != path || !std::filesystem::exists(path, ec)) {
        return true;
    }
    std::filesystem::path copy = CopyAsideUnread(path, error);
    if (copy.empty()) {
        return false;
    }
    keptCopy = std::move(copy);
    unread.reset();
    return true;
}

std::filesystem::path CopyAsideUnread(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const std::filesystem::path copy = FreeCopyName(path);
    if (copy.empty() || !std::filesystem::copy_file(path, copy, std::filesystem::copy_options::none, ec)) {
        error = "cannot keep a copy of the unread file " + path.string();
        errno = ec ? ec.value() : EEXIST;
        return {};
    }
    return copy;
}
