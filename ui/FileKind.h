// ui/FileKind.h: the kinds of file the programs write at a path the user names, each told by the mark
// it begins with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

// What a writer writes, which alone it replaces when it replaces a file without a question.
enum class FileKind { Result, Certificate, ProjectXml, HourlyText, Pdf, Png, Svg };

// How much of a file's start is read to tell its kind: room for an XML declaration and long
// comments before the root element [bytes].
inline constexpr std::size_t kFileKindHeadBytes = 64 * 1024;

// How the messages name a file of the kind: "en resultatfil".
std::string_view FileKindName(FileKind kind);

// Whether a file that begins with `head` is of `kind`: it holds the kind's mark (the result
// file's header text, "%PDF-", the PNG signature, an XML root element of the kind's name, ...),
// or nothing at all.
bool IsOfKind(std::span<const std::uint8_t> head, FileKind kind);

// Whether a writer of `kind` may replace what is at `file` as it stands: nothing, something that
// is no regular file or cannot be looked at (the save refuses that itself, with its own reason),
// an empty file or one of the kind. A regular file whose start cannot be read may not be
// replaced: its kind is unknown.
bool MayReplaceAsKind(const std::filesystem::path& file, FileKind kind);
