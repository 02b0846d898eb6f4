// platform/FileIO.h: whole-file reads with a size bound, and saves that never destroy the old file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads a whole regular file. Fails (with a reason in `error`) when it cannot be opened or read,
// is no regular file (a pipe or device would block or never end), or holds more than `maxBytes`.
// A file larger than that is refused from its size, before any of it is read; `oversize`, when
// given, then gets its size [bytes], and 0 for every other outcome. `cause`, when given, gets why
// it failed as an errno value (the opening's or the reading's; EISDIR for a folder, ENOTSUP for
// another file that is not regular, EFBIG for one too large), and 0 when it succeeded.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error,
                                                       std::uintmax_t* oversize = nullptr,
                                                       int* cause = nullptr);

// Reads at most `maxBytes` from the start of a regular file, opened as ReadFileBytes opens it; a
// larger file gives its start. Fails, with the reason in `error` and `cause`, as ReadFileBytes
// fails for any cause but the size.
std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error,
                                                       int* cause = nullptr);

// Reads an open file from its current position to its end, with the same bound; `path` only
// names the file in `error`. A file that grows past the bound while it is read is refused too,
// with the bytes it had then as its size.
std::optional<std::vector<std::uint8_t>> ReadDescriptorToEnd(int descriptor, std::size_t maxBytes,
                                                             const std::filesystem::path& path,
                                                             std::string& error,
                                                             std::uintmax_t* oversize = nullptr);

// Links a save follows from its path to the file it replaces; one more is taken as a loop.
inline constexpr int kMaxSaveLinkHops = 40;

// The file that a save to `path` replaces: where a symbolic link, or a chain of them, leads, so
// that the links survive, also when nothing exists there yet (the save then creates the file the
// link names); `path` itself otherwise. Past kMaxSaveLinkHops links it gives the last link reached.
std::filesystem::path ResolveSaveTarget(const std::filesystem::path& path);

// 0 when `descriptor` is open on a regular file; else why it is none as an errno value: EISDIR for
// a folder, ENOTSUP for a pipe, device or socket, or the cause of a failed look.
int NotRegularFileCause(int descriptor);

// Whether a save may replace what `file` names (a path as ResolveSaveTarget gives it): nothing,
// or a regular file. A folder, device, pipe or socket, which a rename over it would destroy, is
// refused: false, with the reason in `error` and the cause in errno (EISDIR for a folder, ENOTSUP
// for the others), and so is a symbolic link still left, of a chain too long or a loop (ELOOP).
// Only looks: nothing is opened.
bool MayBeReplacedBySave(const std::filesystem::path& file, std::string& error);

// The permission bits for a file that replaces `file`: those of the existing file, else (also for
// a link, which is not followed) 0666 less the umask.
unsigned ReplacementMode(const std::filesystem::path& file);

// Creates a new hidden file (".name.XXXXXX", the name cut short where the folder would not take
// it: SiblingBaseName) beside `file`, open for writing, and gives its path in `created`: its
// descriptor, or -1 with errno set.
int CreateSiblingFile(const std::filesystem::path& file, std::filesystem::path& created);

// Creates a file that no other file in `folder` names, `prefix` + six characters that make the
// name unique + `suffix`, writes `bytes` to it and flushes it: its path. Nothing, with no file
// left behind and the reason in `error`, when it cannot be made or written. Only its owner may
// read and write it.
std::optional<std::filesystem::path> SaveUniqueFile(const std::filesystem::path& folder,
                                                    std::string_view prefix, std::string_view suffix,
                                                    std::span<const std::uint8_t> bytes, std::string& error);

// Writes all of `bytes` to an open file; false with errno set when a write fails.
bool WriteAllBytes(int descriptor, std::span<const std::uint8_t> bytes);

// Flushes the folder that holds `file`, so that a rename in it survives a crash: false, with errno
// set, when the folder cannot be opened or flushed. A file system that keeps nothing to flush for
// folders counts as flushed.
bool FlushFolderOf(const std::filesystem::path& file);

// True when `path` names the file open at `descriptor` (the same device and inode): it was not
// moved, removed or replaced since it was opened.
bool IsOpenFileAt(int descriptor, const std::filesystem::path& path);

// Makes a write past the process's file-size limit fail (EFBIG) instead of ending the program, so
// that a save can say so and keep the previous file.
void LetOversizeWritesFail();

// Whether this process may make files in `folder`, as the folder's permissions say to the user
// whose files it opens (write and search permission); false with the cause in errno.
bool MayMakeFilesIn(const std::filesystem::path& folder);

// True for the errno values of a full disk or an exhausted quota.
bool IsDiskFullError(int errorNumber);

// True for the errno values of a read that found no file at its path (a folder or pipe there is
// something, that does not read).
bool IsMissingFileError(int errorNumber);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
// `path` only after the complete write succeeded. On failure the old file is untouched, the
// temporary file is removed, `error` says why and errno holds the cause. A target that is no
// regular file is refused before anything is written (MayBeReplacedBySave). A new file gets the mode
// 0666 less the umask; an existing file keeps its mode. A symbolic link is followed: the file it
// names is replaced and the link stays. Temporary files that interrupted saves of the same file
// left beside it go after a save (see platform/SaveSiblings.h). The folder is flushed after the
// rename, so the new version survives a crash; when that flush fails the new file is in place,
// but the result is false and `error` says so.
bool SaveFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

// As SaveFileAtomically, for a copy the program keeps of its own accord beside a file: a symbolic
// link at `path` is not followed but replaced by the new file, so that whatever it names stays as
// it was. A regular file there that may not be written is refused (errno EACCES or EROFS), as
// the saves of shared data files refuse one.
bool SaveFileInPlaceOfLink(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           std::string& error);
