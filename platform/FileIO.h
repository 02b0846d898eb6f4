// platform/FileIO.h: whole-file reads with a size bound, and saves that never destroy the old file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads a whole regular file. Fails (with a reason in `error`) when it cannot be opened or read,
// is no regular file (a pipe or device would block or never end), or holds more than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes,
                                                       std::string& error);

// Reads an open file from its current position to its end, with the same bound; `path` only
// names the file in `error`.
std::optional<std::vector<std::uint8_t>> ReadDescriptorToEnd(int descriptor, std::size_t maxBytes,
                                                             const std::filesystem::path& path, std::string& error);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
// `path` only after the complete write succeeded. On failure the old file is untouched, the
// temporary file is removed and `error` says why. A new file gets the mode 0666 less the umask;
// an existing file keeps its mode. A symbolic link is followed: the file it names is replaced and
// the link stays. The folder is flushed after the rename, so the new version survives a crash.
bool SaveFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);
