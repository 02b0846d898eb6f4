// ui/UserFileWrites.cpp: the check of a writer's files and their writing once checked.
#include "ui/UserFileWrites.h"

#include "platform/FileIO.h"
#include "ui/MessageFormat.h"

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::string_view kOtherKindText =
    "%1 '%2' finnes og er ikke %3; filen ville blitt skrevet over. Velg et annet navn for %1.";

// Why `target` may not replace what is at its place: a file of another kind; empty when it may.
std::string FindOtherKind(std::string_view refusal, const CNamedFile& target,
                          const std::filesystem::path& place) {
    if (!target.kind || MayReplaceAsKind(place, *target.kind)) {
        return {};
    }
    return std::string(refusal) + ": " +
           FormatMessageText(kOtherKindText, {target.what, target.path.string(), FileKindName(*target.kind)});
}

} // namespace

bool CCheckedFile::Write(std::span<const std::uint8_t> bytes, std::string& error) const {
    if (target.kind && !MayReplaceAsKind(place, *target.kind)) {
        error = "cannot save " + place.string() + ": it holds a file of another kind";
        errno = EEXIST;
        return false;
    }
    return SaveFileAtomically(place, bytes, error);
}

CUserFileWrites::CUserFileWrites(std::string_view lead, const CProtectedFiles& places,
                                 std::span<const CNamedFile> targets)
    : refusal(places.FindReplaced(lead, targets)) {
    for (const CNamedFile& target : targets) {
        if (!refusal.empty()) {
            break;
        }
        std::filesystem::path place =
            target.path.empty() ? std::filesystem::path() : WrittenPlace(target.path);
        refusal = FindOtherKind(lead, target, place);
        files.push_back(CCheckedFile(target, std::move(place)));
    }
    if (!refusal.empty()) {
        files.clear();
    }
}

const CCheckedFile* CUserFileWrites::Find(std::string_view what) const {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [what](const CCheckedFile& file) { return file.GetWhat() == what; });
    return found != files.end() ? &*found : nullptr;
}
