// results/ResultFile.cpp: the envelope of the result file and its save and load.
#include "results/ResultFile.h"

#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "results/Header.h"
#include "ui/UserFileWrites.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// Smallest stored section: an empty name (1 byte) and an empty list (2 bytes).
constexpr std::size_t kMinSectionBytes = 3;

// Any failure to read the header string means the file is of another type.
void ReadFileHeader(CArchive& ar) {
    std::string header;
    try {
        ar >> header;
    } catch (const CArchiveException&) {
        // Whatever the failed read left is dropped, so the comparison below fails and a short file
        // gets the same message as a foreign one.
        header.clear();
    }
    if (header != kResultFileHeader) {
        throw CArchiveException(CArchiveException::Cause::Malformed, std::string(kWrongFileTypeMessage));
    }
}

// The viewer repeats a section's first item as the page header of every page.
CResultSection ReadSection(CArchive& ar) {
    CResultSection section;
    ar >> section.name;
    SerializeObList(ar, section.items);
    // An empty section is accepted, and has to be tested for first because front() needs an item.
    if (!section.items.empty() && !section.items.front()->IsKindOf(&CHeader::runtimeClass)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a section that does not begin with its page header");
    }
    return section;
}

} // namespace

// The count is widened before 1 is added, since the largest 32-bit count would overflow. A count
// of -5 or 1 gives 1 section, 2 gives 3.
std::int64_t SectionCountOf(std::int32_t zoneCount) { return zoneCount < 2 ? 1 : std::int64_t{zoneCount} + 1; }

// The larger of the two bounds holds, not their sum: at 16 bytes an object, a file of 32 MiB may
// hold 2 097 152 objects, while one of up to 16 MiB gets the fixed 1 048 576.
std::size_t MostResultObjects(std::size_t fileBytes) {
    return std::max(kMaxResultObjects, fileBytes / kResultFileBytesPerObject);
}

void WriteResultFile(CArchive& ar, const CResultFile& file) {
    // Tested before the first byte goes out, so a mismatch leaves the archive as it was.
    if (static_cast<std::int64_t>(file.sections.size()) != SectionCountOf(file.zoneCount)) {
        throw std::invalid_argument("result sections do not match the zone count");
    }
    ar << kResultFileHeader << file.zoneCount;
    for (const CResultSection& section : file.sections) {
        ar << section.name;
        // The count and the objects after it are what ReadSection takes back through
        // SerializeObList, so the two sides must change together.
        ar.WriteCount(section.items.size());
        for (const auto& item : section.items) {
            ar.WriteObject(item.get());
        }
    }
}

CResultFile ReadResultFile(CArchive& ar) {
    ReadFileHeader(ar);
    // The header has already been read, so position and remaining bytes are added to get the whole
    // file's size. The limit has to be set before the sections, which hold the objects.
    ar.SetObjectLimit(MostResultObjects(ar.GetPosition() + ar.BytesLeft()));
    CResultFile file;
    ar >> file.zoneCount;
    const auto sectionCount = static_cast<std::size_t>(SectionCountOf(file.zoneCount));
    // The count comes from the file, so it is held against the bytes left before memory is
    // reserved: 1 000 000 zones would need at least 3 000 003 more bytes.
    ar.Require(sectionCount, kMinSectionBytes);
    file.sections.reserve(sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        file.sections.push_back(ReadSection(ar));
    }
    if (ar.BytesLeft() != 0) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "bytes after the last section");
    }
    return file;
}

bool SaveResultFile(const CCheckedFile& target, const CResultFile& file, std::string& error,
                    std::uintmax_t* oversize, std::size_t maxBytes) {
    CArchive ar;
    // The limit must be set before anything is written. The whole result is built in memory, and
    // the target is touched only by the Write at the end.
    ar.LimitStoredBytes(maxBytes);
    WriteResultFile(ar, file);
    if (oversize != nullptr) {
        *oversize = ar.IsPastLimit() ? ar.GetStoredSize() : 0;
    }
    if (ar.IsPastLimit()) {
        error = "result too large: " + target.GetPath().string() + " would hold " +
                std::to_string(ar.GetStoredSize()) + " bytes, more than " + std::to_string(maxBytes);
        // Set after the message is built, because the string work may itself change errno.
        errno = EFBIG;
        return false;
    }
    return target.Write(ar.GetBytes(), error);
}

std::optional<CResultFile> LoadResultFile(const std::filesystem::path& path, const CClassRegistry& registry,
                                          std::string& error, CResultLoadFailure* failure) {
    CResultLoadFailure why;
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadFileBytes(path, kMaxResultFileBytes, error, &why.size, &why.cause);
    // Copied before the content is parsed, so a file that was read but then refused reports cause
    // 0.
    if (failure != nullptr) {
        *failure = why;
    }
    if (!bytes) {
        return std::nullopt;
    }
    // Only archive errors become a message here; other exceptions go on to the caller.
    try {
        CArchive ar(*bytes, registry);
        return ReadResultFile(ar);
    } catch (const CArchiveException& e) {
        error = e.what();
        return std::nullopt;
    }
}
