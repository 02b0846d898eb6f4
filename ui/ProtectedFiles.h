// ui/ProtectedFiles.h: the files that no file the programs write at a path the user names may
// replace, and the one check every such writer asks before it writes.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A file the programs read or write, with how the messages name it ("klimafilen").
struct CNamedFile {
    std::string what;
    std::filesystem::path path;
};

// How a refusal begins: a run that would replace a file does not start; a save, an export or a
// print to a file writes nothing.
inline constexpr std::string_view kRunNotStartedText = "Kjøringen startes ikke";
inline constexpr std::string_view kFileNotSavedText = "Filen lagres ikke";

// The files that a file written at a path the user names, or at one that derives from such a path,
// must not replace: the program's data files with their backups and the municipality lists
// (ProgramDataFiles), and what the writer adds, such as the open project. Files are compared, not
// their paths: a link to a file, a path through "..", a hard link and, where the file system
// ignores case, another case reach the same file.
class CProtectedFiles {
public:
    CProtectedFiles() = default;
    explicit CProtectedFiles(std::vector<CNamedFile> files) : files(std::move(files)) {}

    // The file at `path` is not to be replaced; an empty path adds nothing.
    void Add(std::string what, const std::filesystem::path& path);
    // A data file where the program saves it, which the messages call `theKind` ("klimafilen"):
    // the file, the one backup the program keeps beside it and the copies it sets aside there.
    void AddDataFile(std::string_view theKind, const std::filesystem::path& path);
    const std::vector<CNamedFile>& GetFiles() const { return files; }

    // Why `targets` may not be written, taken in their order: the first that is one of the files
    // here, or the same file as a target before it, would replace it. A target that does not
    // exist yet is none of the files here; two such targets are the same when their paths lead to
    // the same place. "<refusal>: <target> '<path>' er den samme filen som <file> '<path>', som
    // ville blitt skrevet over. Velg et annet navn for <target>."; empty when every target may be
    // written.
    std::string FindReplaced(std::string_view refusal, std::span<const CNamedFile> targets) const;
    std::string FindReplaced(std::string_view refusal, const CNamedFile& target) const {
        return FindReplaced(refusal, std::span(&target, 1));
    }

private:
    std::vector<CNamedFile> files;
};
