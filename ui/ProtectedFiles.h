// ui/ProtectedFiles.h: the places that no file the programs write at a path the user names may
// take, and the check of a writer's files against them and against one another.
#pragma once

#include "ui/FileKind.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A file the programs read or write, with how the messages name it ("klimafilen"). A file that a
// writer writes without a question the user answered has its kind: it replaces only a file of
// that kind (CUserFileWrites).
struct CNamedFile {
    std::string what;
    std::filesystem::path path;
    const CFileKind* kind = nullptr;
};

// How a refusal begins: a run that would replace a file does not start; a save, an export or a
// print to a file writes nothing.
inline constexpr std::string_view kRunNotStartedText = "Kjøringen startes ikke";
inline constexpr std::string_view kFileNotSavedText = "Filen lagres ikke";

// Where a save to `path` lands: the file its links lead to, followed as the save follows them
// (ResolveSaveTarget), as an absolute path with every link and ".." resolved, also where no file
// is yet.
std::filesystem::path WrittenPlace(const std::filesystem::path& path);

// The places that a file written at a path the user names, or at one that derives from such a
// path, must not take: where the programs keep their data files with their backups, the
// municipality lists, their settings and the viewer's own files (ProgramDataFiles), and what the
// writer adds, such as the open project. A place is protected whether or not a file is there now.
// Where a file is, files are compared, not their paths: a link to a file, a path through "..", a
// hard link and, where the file system ignores case, another case reach the same file.
class CProtectedFiles {
public:
    CProtectedFiles() = default;
    explicit CProtectedFiles(std::vector<CNamedFile> files) : files(std::move(files)) {}

    // The place `path` is not to be taken; an empty path adds nothing.
    void Add(std::string what, const std::filesystem::path& path);
    // A data file where the program saves it, which the messages call `theKind` ("klimafilen"):
    // the file, the one backup the program keeps beside it and the copies it sets aside there.
    void AddDataFile(std::string_view theKind, const std::filesystem::path& path);
    // The places called `what` are no longer protected: the one place a writer owns.
    void Remove(std::string_view what);
    const std::vector<CNamedFile>& GetFiles() const { return files; }

    // Why `targets` may not be written, taken in their order: the first that lands on one of the
    // places here ("<refusal>: <target> '<path>' er den samme filen som <file> '<path>', som ville
    // blitt skrevet over. Velg et annet navn for <target>.", or where no file is there yet "...
    // er stedet for <file> '<path>'. Velg ..."), or on the same place as a target before it (the
    // first sentence, naming that target). Empty when every target may be written.
    std::string FindReplaced(std::string_view refusal, std::span<const CNamedFile> targets) const;
    std::string FindReplaced(std::string_view refusal, const CNamedFile& target) const {
        return FindReplaced(refusal, std::span(&target, 1));
    }

private:
    std::vector<CNamedFile> files;
};
