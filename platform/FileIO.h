// platform/FileIO.h: whole-file reads with a size bound, and saves that never destroy the old file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads a whole file. Fails (with a reason in `error`) when it cannot be opened or read, or when
// it holds more than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes,
                                                       std::string& error);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
// `path` only after the complete write succeeded. On failure the old file is untouched, the
// temporary file is removed and `error` says why. A new file gets the mode 0666 less the umask;
// an existing file keeps its mode.
bool SaveFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);
