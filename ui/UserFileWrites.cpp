// ui/UserFileWrites.cpp: the check of a writer's files and their writing once checked.
#include "ui/UserFileWrites.h"

#include "platform/FileIO.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The refusals of a target: %1 names it, %2 its path, %3 the reason, %4 a file of its kind.
constexpr std::string_view kOtherKindText =
    "%1 '%2' finnes og er ikke %4; filen ville blitt skrevet over. Velg et annet navn for %1.";
constexpr std::string_view kUnreadableText =
    "%1 '%2' finnes, men kan ikke leses (%3), så det kan ikke sees om den er %4. Velg et annet navn for %1.";
constexpr std::string_view kNotWritableText = "%1 '%2' kan ikke skrives (%3). Velg et annet navn for %1.";
constexpr std::string_view kFolderRefusesText = "mappen er skrivebeskyttet";
constexpr std::string_view kFolderOutOfReachText = "du har ikke tilgang til mappen";

std::string Refusal(std::string_view lead, std::string_view format, const CNamedFile& target,
                    std::string_view reason = {}) {
    const std::string_view kind = target.kind != nullptr ? target.kind->name : std::string_view();
    return std::string(lead) + ": " +
           FormatMessageText(format, {target.what, target.path.string(), reason, kind});
}

// Why no save can put a file at `place` (as WrittenPlace gives it), as an errno value: a link left
// at its end, of a loop or a chain too long (ELOOP), a folder (EISDIR), a device, pipe or socket
// (ENOTSUP), or a path that cannot be looked along (ELOOP, EACCES); 0 where a regular file is or
// nothing.
int FindUntakable(const std::filesystem::path& place) {
    std::string error;
    if (!MayBeReplacedBySave(place, error)) {
        return errno;
    }
    struct stat status {};
    return ::stat(place.c_str(), &status) == 0 || IsMissingFileError(errno) ? 0 : errno;
}

// What a writer of `kind` finds at `place`: 0 where it may replace what is there (nothing, an
// empty file or one of its kind), EEXIST for a file of another kind, else why the file there
// cannot be read (its kind is unknown), as an errno value.
int FindOtherKind(const std::filesystem::path& place, const CFileKind& kind) {
    int cause = 0;
    const std::optional<bool> ofKind = IsFileOfKind(place, kind, cause);
    if (ofKind) {
        return *ofKind ? 0 : EEXIST;
    }
    return IsMissingFileError(cause) ? 0 : cause;
}

// Why a file of `target`'s kind may not be written at `place`: no place a save can take, a file
// that cannot be read, a file of another kind; empty when it may.
std::string FindUnfitPlace(std::string_view lead, const CNamedFile& target,
                           const std::filesystem::path& place) {
    if (const int cause = FindUntakable(place); cause != 0) {
        return Refusal(lead, kNotWritableText, target, SaveFailureReason(cause, target.path));
    }
    const int cause = FindOtherKind(place, *target.kind);
    if (cause == 0) {
        return {};
    }
    return cause == EEXIST ? Refusal(lead, kOtherKindText, target)
                           : Refusal(lead, kUnreadableText, target, ReadFailureReason(cause));
}

// Why the file there may not be written (EACCES, EROFS, ...); 0 where it may or none is there.
int FindWriteProtection(const std::filesystem::path& place) {
    return ::faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) == 0 || IsMissingFileError(errno) ? 0
                                                                                                    : errno;
}

// Why no file can be made in `folder` (where `path` leads) now: a folder missing, out of reach,
// a file in its place, or one that takes no new files; empty where one can.
std::string FindFolderUnfit(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const std::filesystem::path here = folder.empty() ? std::filesystem::path(".") : folder;
    struct stat status {};
    if (::stat(here.c_str(), &status) != 0) {
        const int cause = errno;
        return cause == EACCES ? std::string(kFolderOutOfReachText) : SaveFailureReason(cause, path);
    }
    if (!S_ISDIR(status.st_mode)) {
        return SaveFailureReason(ENOTDIR, path);
    }
    if (MayMakeFilesIn(here)) {
        return {};
    }
    const int cause = errno;
    return cause == EACCES || cause == EPERM ? std::string(kFolderRefusesText)
                                             : SaveFailureReason(cause, path);
}

// Why a save to `place` (where `path` leads) would fail as things stand now: a file there that
// may not be written, or a folder where no file can be made; empty when none.
std::string FindUnwritable(const std::filesystem::path& place, const std::filesystem::path& path) {
    if (const int cause = FindWriteProtection(place); cause != 0) {
        return SaveFailureReason(cause, path);
    }
    return FindFolderUnfit(place.parent_path(), path);
}

} // namespace

CCheckedFile::CCheckedFile(CNamedFile named)
    : target(std::move(named)),
      place(target.path.empty() ? std::filesystem::path() : WrittenPlace(target.path)),
      file(place.empty() ? std::nullopt : StampAt(place)) {}

bool CCheckedFile::IsAsChecked(std::string& error) const {
    const std::optional<CFileStamp> now = StampAt(place);
    const bool sameFile = !now || !file || IsSameFile(*now, *file);
    if (target.path.empty() || (WrittenPlace(target.path) == place && sameFile)) {
        return true;
    }
    error = "cannot save " + place.string() + ": the path leads elsewhere than when it was checked";
    errno = ESTALE;
    return false;
}

bool CCheckedFile::Write(std::span<const std::uint8_t> bytes, std::string& error) const {
    if (!IsAsChecked(error)) {
        return false;
    }
    const int otherKind = target.kind != nullptr ? FindOtherKind(place, *target.kind) : 0;
    const int cause = otherKind != 0 ? otherKind : FindWriteProtection(place);
    if (cause != 0) {
        error = "cannot save " + place.string() +
                (otherKind != 0 ? ": it holds a file of another kind or one "
                                  "that cannot be read"
                                : ": it may not be written");
        errno = cause;
        return false;
    }
    if (!SaveFileAtomically(place, bytes, error)) {
        return false;
    }
    file = StampAt(place);
    written = true;
    return true;
}

CUserFileWrites::CUserFileWrites(std::string_view lead, const CProtectedFiles& places,
                                 std::span<const CNamedFile> targets, WriteTime when)
    : refusal(places.FindReplaced(lead, targets)) {
    for (const CNamedFile& target : targets) {
        if (!refusal.empty()) {
            break;
        }
        CCheckedFile checked(target);
        if (!checked.place.empty() && target.kind != nullptr) {
            refusal = FindUnfitPlace(lead, target, checked.place);
        }
        if (refusal.empty() && !checked.place.empty() && when == WriteTime::AfterARun) {
            const std::string reason = FindUnwritable(checked.place, target.path);
            refusal = reason.empty() ? std::string() : Refusal(lead, kNotWritableText, target, reason);
        }
        files.push_back(std::move(checked));
    }
    if (!refusal.empty()) {
        files.clear();
    }
}

const CCheckedFile* CUserFileWrites::Find(const CFileKind& kind) const {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&kind](const CCheckedFile& file) { return file.target.kind == &kind; });
    return found != files.end() ? &*found : nullptr;
}
