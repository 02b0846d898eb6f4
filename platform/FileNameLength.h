// platform/FileNameLength.h: the longest file name a folder takes, and names cut to fit it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The longest name a file in `folder` may have [bytes], as its file system says; 255 where it
// does not say.
std::size_t LongestNameIn(const std::filesystem::path& folder);

// `name` (UTF-8) cut to at most `maxBytes` bytes, never inside a character: the end of its stem is
// cut where that leaves room for its extension (from the last dot on), else the end of the name.
// A name that fits is returned as it is.
std::string ShortenedName(std::string_view name, std::size_t maxBytes);
