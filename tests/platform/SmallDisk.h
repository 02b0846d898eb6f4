// tests/platform/SmallDisk.h: a check run where a folder is a file system with little room, for tests of
// a full disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

// Runs `check` in a child process in which `folder` (an existing, empty folder) is a file system of
// `bytes` (a tmpfs in a mount namespace of the child's own), so that writes past them fail with
// ENOSPC: whether the check held, or nothing when the machine allows no such mount (the test is
// then skipped). The child's changes to memory stay in the child.
std::optional<bool> RunOnSmallDisk(const std::filesystem::path& folder, std::size_t bytes,
                                   const std::function<bool()>& check);
