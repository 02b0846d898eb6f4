// Small files written and read whole, for tests of what a save leaves.
#pragma once

#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace whole_files {

using Bytes = std::vector<std::uint8_t>;

// Writes `bytes` as the whole file at `path`; a failure fails the test.
inline void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::string error;
    ASSERT_TRUE(SaveFileAtomically(path, bytes, error)) << error;
}

// The file's bytes; none for no file, or one that cannot be read.
inline Bytes Read(const std::filesystem::path& path) {
    std::string error;
    return ReadFileBytes(path, 1u << 20, error).value_or(Bytes{});
}

} // namespace whole_files
