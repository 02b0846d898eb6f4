// platform/SaveSiblings.h: the hidden files beside a target that saves write before renaming them into place.
#pragma once

#include "platform/FileLock.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// A save writes a new hidden file beside its target (".name.XXXXXX", six letters or digits at the
// end), locked before anything is written to it, and renames it over the target once it is whole.
// A save that was interrupted (killed, a lost power supply) leaves its hidden file behind; the
// next save to the folder removes those that no save holds locked. A name too long for the hidden
// file's eight more bytes is cut short in it (SiblingBaseName), so that any file the folder takes
// can be saved.

// The name between the hidden file's leading dot and its last seven characters: the name of
// `file`, cut to leave room for them in the longest name its folder takes, its extension kept.
std::string SiblingBaseName(const std::filesystem::path& file);

// Makes the hidden file beside `file`, locks it in `lock` and writes `bytes` to it: 0, or the
// errno value of what failed. `temporary` names the file made, or nothing when none is left to
// remove.
int CreateLockedSibling(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, CFileLock& lock,
                        std::filesystem::path& temporary);

// Gives the locked sibling the mode of the file it replaces, flushes it and renames it over
// `file`: 0, or the errno value of what failed.
int ReplaceWithSibling(int descriptor, const std::filesystem::path& temporary, const std::filesystem::path& file);

// Whether `name` is that of a hidden file that a save of the file whose SiblingBaseName is `base`
// makes, or with a non-empty `extension`, a save of any file of the folder whose name ends in it.
bool IsSaveSibling(std::string_view name, std::string_view base, std::string_view extension);

// Removes the save siblings (as IsSaveSibling tells them) in the folder of `file` that no opening
// holds locked. One whose lock is taken here cannot be taken by a save that is just making it,
// which then makes another. Links and other kinds of files stay.
void RemoveAbandonedSiblings(const std::filesystem::path& file, std::string_view extension = {});
