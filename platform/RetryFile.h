// platform/RetryFile.h: reading and saving shared data files, waiting while another program holds them.
#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A file held by another program is tried again this many times, after this pause each time.
inline constexpr int kFileRetries = 20;
inline constexpr std::chrono::milliseconds kFileRetryPause{100};

// Reads a whole file under a shared lock. While another program holds an exclusive lock on it,
// tries again up to kFileRetries times, sleeping kFileRetryPause on `clock` before each try.
// Fails at once for any other reason (a missing file, no permission), when the retries are used
// up, or when the file holds more than `maxBytes`; `error` then says why. A file too large is
// refused from its size, unread, and its size goes to `oversize` as ReadFileBytes gives it.
// `cause`, when given, gets why it failed as an errno value (ENOENT for a missing file, EBUSY
// when the retries are used up, EFBIG for a file too large), and 0 when it succeeded.
std::optional<std::vector<std::uint8_t>>
ReadFileWithRetry(const std::filesystem::path& path, std::size_t maxBytes, IClock& clock, std::string& error,
                  std::uintmax_t* oversize = nullptr, int* cause = nullptr);

// Saves a whole file. When the file exists, first takes an exclusive lock on it with the same
// retries (so no reader or writer that locks is at work on it), then writes a temporary file
// beside it and renames that over it. On any failure the old file stays as it was, `error`
// says why and errno holds the cause (EBUSY when the retries are used up); a file that may not
// be written (no write permission) is not replaced, nor is a target that is no regular file.
bool SaveFileWithRetry(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, IClock& clock,
                       std::string& error);
