// ui/FileKind.h: the kinds of file the programs write at a path the user names, each told by what it
// holds: a mark it begins with, its XML root element, or for a kind without a mark its shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

// What a writer writes, which alone it replaces when it replaces a file without a question. Each
// writer defines its kind beside what it writes, from the constants it writes the mark with
// (FileKindStartingWith, FileKindOfXmlRoot, FileKindOfShape); a kind is one object, compared by
// its address.
struct CFileKind {
    // How the messages name a file of the kind: "en resultatfil".
    std::string_view name;
    // The bytes a file of the kind begins with, `offset` bytes in (the result file's header
    // text follows its one-byte length) ...
    std::size_t offset = 0;
    std::string_view start{};
    // ... or the local name of its XML root element, in any case of letters ...
    std::string_view root{};
    // ... or, for a kind without a mark of its own, whether a whole file has its shape; a file
    // of the kind holds at most `maxBytes` [bytes].
    bool (*hasShape)(std::string_view file) = nullptr;
    std::size_t maxBytes = 0;
};

constexpr CFileKind FileKindStartingWith(std::string_view name, std::string_view start,
                                         std::size_t offset = 0) {
    return {name, offset, start};
}
constexpr CFileKind FileKindOfXmlRoot(std::string_view name, std::string_view root) {
    return {name, 0, {}, root};
}
constexpr CFileKind FileKindOfShape(std::string_view name, bool (*hasShape)(std::string_view),
                                    std::size_t maxBytes) {
    return {name, 0, {}, {}, hasShape, maxBytes};
}

// How much of a file's start is read to tell a marked kind: room for an XML declaration and long
// comments before the root element [bytes].
inline constexpr std::size_t kFileKindHeadBytes = 64 * 1024;

// Whether a file that holds `bytes` is of `kind`: it holds the kind's mark, or has the kind's
// shape, or holds nothing at all. For a marked kind `bytes` may be the file's start only
// (kFileKindHeadBytes of it); for a shaped kind it is the whole file.
bool IsOfKind(std::span<const std::uint8_t> bytes, const CFileKind& kind);

// Whether the regular file at `file` is of `kind`: read from its start as far as the kind needs
// (a shaped kind's file larger than its bound is of no kind). Nothing, with the cause as an errno
// value in `cause`, when the file cannot be read: its kind is unknown.
std::optional<bool> IsFileOfKind(const std::filesystem::path& file, const CFileKind& kind, int& cause);
