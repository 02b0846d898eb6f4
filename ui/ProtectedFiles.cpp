// ui/ProtectedFiles.cpp: the check of the files a writer is about to write against the places it must
// not take and against one another.
#include "ui/ProtectedFiles.h"

#include "platform/FileIO.h"
#include "platform/FileStamp.h"
#include "platform/ReplacedFileKeeper.h"
#include "ui/MessageFormat.h"

#include <algorithm>
#include <system_error>

namespace {

// Where a path lands: the file that is there, if any, and the place the save puts it.
struct CPlace {
    // Unless both places have a stamp, only the paths are compared.
    std::optional<CFileStamp> file;
    std::filesystem::path path;
};

CPlace PlaceOf(const std::filesystem::path& path) {
    // Links are resolved first, so that the stamp and the path describe the same place.
    const std::filesystem::path place = WrittenPlace(path);
    return {StampAt(place), place};
}

bool IsSamePlace(const CPlace& one, const CPlace& other) {
    // Stamps catch one file under two paths, such as hard links; equal paths catch a place where
    // no file is yet.
    return (one.file && other.file && IsSameFile(*one.file, *other.file)) || one.path == other.path;
}

std::string Refusal(std::string_view refusal, std::string_view format, const CNamedFile& target,
                    const CNamedFile& taken) {
    // Shows the paths as they were named, not the resolved places, so the user recognises them.
    return std::string(refusal) + ": " +
           FormatMessageText(format, {target.what, target.path.string(), taken.what, taken.path.string()});
}

constexpr std::string_view kReplacedText =
    "%1 '%2' er den samme filen som %3 '%4', som ville blitt skrevet over. Velg et annet navn for %1.";
constexpr std::string_view kPlaceTakenText = "%1 '%2' er stedet for %3 '%4'. Velg et annet navn for %1.";

} // namespace

std::filesystem::path WrittenPlace(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::absolute(ResolveSaveTarget(path), error);
    if (error) {
        // `absolute` returns an empty path on error, so the target is used as it stands.
        file = ResolveSaveTarget(path);
    }
    // Resolves the part of the path that exists and normalises the rest, so a file not yet made
    // also gets a place. On error, ".." is removed by text alone and links stay unresolved.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
    return error ? file.lexically_normal() : canonical;
}

void CProtectedFiles::Add(std::string what, const std::filesystem::path& path) {
    if (!path.empty()) {
        files.push_back({std::move(what), path});
    }
}

void CProtectedFiles::AddDataFile(std::string_view theKind, const std::filesystem::path& path) {
    if (path.empty()) {
        return;
    }
    // The backup and all the numbered copies share this name, so Remove(theKind) lifts the
    // protection of the data file alone and leaves its backups protected.
    const std::string backup = "en sikkerhetskopi av " + std::string(theKind);
    Add(std::string(theKind), path);
    Add(backup, CReplacedFileKeeper::BackupPath(path));
    for (int n = 1; n <= kMaxCopiesAside; ++n) {
        Add(backup, CopyAsidePath(path, n));
    }
}

void CProtectedFiles::Remove(std::string_view what) {
    std::erase_if(files, [what](const CNamedFile& file) { return file.what == what; });
}

// The places are resolved once, when the first target is met.
std::string CProtectedFiles::FindReplaced(std::string_view refusal,
                                          std::span<const CNamedFile> targets) const {
    std::vector<CPlace> places;
    std::vector<std::pair<const CNamedFile*, CPlace>> earlier;
    for (const CNamedFile& target : targets) {
        // A target without a path is neither checked nor held against later ones.
        if (target.path.empty()) {
            continue;
        }
        if (places.empty()) {
            // Keeps the order of `files`, so that places[i] belongs to files[i] in the loop below.
            std::transform(files.begin(), files.end(), std::back_inserter(places),
                           [](const CNamedFile& file) { return PlaceOf(file.path); });
        }
        const CPlace place = PlaceOf(target.path);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (IsSamePlace(places[i], place)) {
                // With a file at the protected place the message says it would be overwritten;
                // without one, only that the place is taken.
                return Refusal(refusal, places[i].file ? kReplacedText : kPlaceTakenText, target, files[i]);
            }
        }
        for (const auto& [other, otherPlace] : earlier) {
            if (IsSamePlace(otherPlace, place)) {
                // Two targets can collide before either exists: the second would overwrite what
                // the first had just written, hence the text about replacing.
                return Refusal(refusal, kReplacedText, target, *other);
            }
        }
        // Holds a pointer into `targets`, which stays valid because the caller's span outlives
        // this call.
        earlier.emplace_back(&target, place);
    }
    return {};
}
