// results/ResultFile.h: the result file: a header string, the zone count and the sections of items.
#pragma once

#include "results/GraphicsItem.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CClassRegistry;

// The first string of every result file.
inline constexpr std::string_view kResultFileHeader = "<TERVAK Output File v4>";
// The message for a file that does not begin with it.
inline constexpr std::string_view kWrongFileTypeMessage = "Feil filtype (ikke TERVAK resultatfil)";
// Largest result file read; real ones stay far below it.
inline constexpr std::size_t kMaxResultFileBytes = std::size_t{64} << 20;
// Most items and cells a result file may hold: a few hundred bytes of memory each, where the
// file may spend three bytes on one. Real files hold a small share of it.
inline constexpr std::size_t kMaxResultObjects = std::size_t{1} << 20;

// One section: the whole building ("Alle soner") or one zone. Its first item is the page header.
struct CResultSection {
    std::string name;
    std::vector<std::unique_ptr<CGraphicsItem>> items;
};

// The whole content. The zone count decides the number of sections: one when it is below 2
// (negative included), zone count + 1 otherwise (the whole building first, then each zone).
struct CResultFile {
    std::int32_t zoneCount = 1;
    std::vector<CResultSection> sections;
};

// Number of sections that a file with this zone count holds.
std::int64_t SectionCountOf(std::int32_t zoneCount);

// Writes the file into a storing archive. Throws std::invalid_argument when the sections do
// not match the zone count (a reader would then fail on the file).
void WriteResultFile(CArchive& ar, const CResultFile& file);

// Reads a whole file from a loading archive whose registry knows the result-item classes. A
// wrong header string, a truncated or malformed stream, a non-empty section that does not begin
// with a page header, more than kMaxResultObjects objects and bytes after the last section all
// throw CArchiveException; nothing is returned then.
CResultFile ReadResultFile(CArchive& ar);

// Writes the file beside `path` and renames it into place; false, with the reason in `error` and
// the cause in errno, when it could not be written, and then the old file is untouched.
bool SaveResultFile(const std::filesystem::path& path, const CResultFile& file, std::string& error);

// Reads the file at `path`; nothing, with a one-line reason in `error`, when it cannot be read
// or is no valid result file. One larger than kMaxResultFileBytes is refused from its size,
// unread, and its size goes to `oversize` as ReadFileBytes gives it.
std::optional<CResultFile> LoadResultFile(const std::filesystem::path& path, const CClassRegistry& registry,
                                          std::string& error, std::uintmax_t* oversize = nullptr);
