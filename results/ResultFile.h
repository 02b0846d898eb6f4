// results/ResultFile.h: the result file: a header string, the zone count and the sections of items.
#pragma once

#include "results/GraphicsItem.h"
#include "ui/FileKind.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CCheckedFile;
class CClassRegistry;

// The first string of every result file.
inline constexpr std::string_view kResultFileHeader = "<TERVAK Output File v4>";
// A result file of any version: the header text up to its version, after the string's one-byte
// length.
inline constexpr CFileKind kResultFileKind =
    FileKindStartingWith("en resultatfil", kResultFileHeader.substr(0, kResultFileHeader.rfind('v') + 1), 1);
// The message for a file that does not begin with it.
inline constexpr std::string_view kWrongFileTypeMessage = "Feil filtype (ikke TERVAK resultatfil)";
// Largest result file read, and so the largest a run writes [bytes]. A year run writes some
// 17 kB for each office zone: 30 000 of them stay below it, and so does every office building
// of a project document (at most 256 MiB, some 24 kB a zone). What passes it anyway (zones of
// long names, or tens of thousands of them in project XML) is refused before it is written.
inline constexpr std::size_t kMaxResultFileBytes = std::size_t{512} << 20;
// Most items and cells a result file may hold: kMaxResultObjects, and one for every
// kResultFileBytesPerObject bytes of a larger file. An object takes some tens of bytes of memory
// where a file may spend three bytes on one, so memory stays bounded in proportion to the file;
// real files spend 17 to 30 bytes on one (a year run's office zone: 581 objects in 16 900 bytes).
inline constexpr std::size_t kMaxResultObjects = std::size_t{1} << 20;
inline constexpr std::size_t kResultFileBytesPerObject = 16;
std::size_t MostResultObjects(std::size_t fileBytes);

// The most a run writes into a result file [bytes]: what its readers take. Program-wide state
// (CAppContext::State<CResultFileBounds>), so that a test may ask for less.
struct CResultFileBounds {
    std::size_t maxBytes = kMaxResultFileBytes;
};

// Why LoadResultFile read nothing, for a message that says so.
struct CResultLoadFailure {
    // Why the file could not be read, as ReadFileBytes gives it: ENOENT, EISDIR, ENOTSUP (not a
    // regular file), EFBIG (too large), ...; 0 when it was read and its content refused.
    int cause = 0;
    // Of a file refused as too large [bytes], 0 otherwise.
    std::uintmax_t size = 0;
};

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
// with a page header, more objects than MostResultObjects of the archive's bytes and bytes after
// the last section all throw CArchiveException; nothing is returned then.
CResultFile ReadResultFile(CArchive& ar);

// Writes the file at the checked `target` (CCheckedFile::Write); false, with the reason in `error`
// and the cause in errno, when it could not be written, and then the old file is untouched. A file
// that would hold more than `maxBytes` is not begun: its size goes to `oversize` (0 for every
// other outcome) and errno is EFBIG. Its bytes past the limit are counted, never held.
bool SaveResultFile(const CCheckedFile& target, const CResultFile& file, std::string& error,
                    std::uintmax_t* oversize = nullptr, std::size_t maxBytes = kMaxResultFileBytes);

// Reads the file at `path`; nothing, with a one-line reason in `error` and why in `failure`, when
// it cannot be read or is no valid result file. One larger than kMaxResultFileBytes is refused
// from its size, unread.
std::optional<CResultFile> LoadResultFile(const std::filesystem::path& path, const CClassRegistry& registry,
                                          std::string& error, CResultLoadFailure* failure = nullptr);
