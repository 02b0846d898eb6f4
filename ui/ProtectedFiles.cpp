// ui/ProtectedFiles.cpp: the check of the files a writer is about to write against the files it must
// not replace and against one another.
#include "ui/ProtectedFiles.h"

#include "platform/ReplacedFileKeeper.h"
#include "ui/MessageFormat.h"

#include <optional>
#include <sys/stat.h>
#include <system_error>

namespace {

// A file as the file system knows it: device and inode.
using FileIdentity = std::pair<dev_t, ino_t>;

// The file a path leads to, through its links; none when there is none.
std::optional<FileIdentity> Identify(const std::filesystem::path& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

// Where a target lands: the file that is there, or the path made absolute with its links and
// ".." resolved, where the file is still to be made.
struct CTargetPlace {
    std::optional<FileIdentity> file;
    std::filesystem::path path;
};

CTargetPlace PlaceOf(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return {Identify(path), error ? std::filesystem::absolute(path, error).lexically_normal() : resolved};
}

bool IsSamePlace(const CTargetPlace& one, const CTargetPlace& other) {
    if (one.file || other.file) {
        return one.file == other.file;
    }
    return one.path == other.path;
}

std::string ReplacedText(std::string_view refusal, const CNamedFile& target, const CNamedFile& replaced) {
    std::string text(refusal);
    text += ": ";
    text += FormatMessageText("%1 '%2' er den samme filen som %3 '%4', som ville blitt skrevet over. Velg et "
                              "annet navn for %1.",
                              {target.what, target.path.string(), replaced.what, replaced.path.string()});
    return text;
}

} // namespace

void CProtectedFiles::Add(std::string what, const std::filesystem::path& path) {
    if (!path.empty()) {
        files.push_back({std::move(what), path});
    }
}

void CProtectedFiles::AddDataFile(std::string_view theKind, const std::filesystem::path& path) {
    if (path.empty()) {
        return;
    }
    const std::string backup = "en sikkerhetskopi av " + std::string(theKind);
    Add(std::string(theKind), path);
    Add(backup, CReplacedFileKeeper::BackupPath(path));
    for (int n = 1; n <= kMaxCopiesAside; ++n) {
        Add(backup, CopyAsidePath(path, n));
    }
}

// The protected files are looked at only once a target exists: a new file replaces none of them.
std::string CProtectedFiles::FindReplaced(std::string_view refusal,
                                          std::span<const CNamedFile> targets) const {
    std::vector<std::optional<FileIdentity>> identities;
    std::vector<std::pair<const CNamedFile*, CTargetPlace>> earlier;
    for (const CNamedFile& target : targets) {
        if (target.path.empty()) {
            continue;
        }
        const CTargetPlace place = PlaceOf(target.path);
        if (place.file && identities.empty()) {
            for (const CNamedFile& file : files) {
                identities.push_back(Identify(file.path));
            }
        }
        for (std::size_t i = 0; place.file && i < files.size(); ++i) {
            if (identities[i] == place.file) {
                return ReplacedText(refusal, target, files[i]);
            }
        }
        for (const auto& [other, otherPlace] : earlier) {
            if (IsSamePlace(otherPlace, place)) {
                return ReplacedText(refusal, target, *other);
            }
        }
        earlier.emplace_back(&target, place);
    }
    return {};
}
