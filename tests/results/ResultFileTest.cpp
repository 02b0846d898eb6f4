// The result file's envelope, every item class read back, and refusal of malformed files.
#include "ResultFixtures.h"
#include "StreamBytes.h"

#include "platform/FileIO.h"
#include "platform/Text.h"
#include "results/Table.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores into a growing in-memory archive, so the tests can compare bytes without touching the
// disk. WriteResultFile throws std::invalid_argument when the number of sections does not fit
// zoneCount.
Bytes FileBytes(const CResultFile& file) {
    CArchive ar;
    WriteResultFile(ar, file);
    return ar.GetBytes();
}

// The registry lets the archive turn a class name found in the bytes into an object of that class.
// Bytes that end too early come out as a CArchiveException, which passes through to the caller.
CResultFile ReadBytes(const Bytes& bytes) {
    const CClassRegistry registry = ResultRegistry();
    CArchive ar(bytes, registry);
    return ReadResultFile(ar);
}

// A zone count of 1 calls for exactly one section. The section SummerSection makes has 12 items, a
// number several tests rely on.
CResultFile OneZoneFile() {
    CResultFile file;
    file.zoneCount = 1;
    file.sections.push_back(SummerSection("Z1"));
    return file;
}

// n must not exceed bytes.size(), since the end iterator is computed without a check.
Bytes Prefix(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)); }

// Compares just the start of the file, up to the class name of the second item; the table's own
// data is left to the round-trip tests.
TEST(ResultFile, OneZoneSummerFileStartsWithHeaderZoneCountSectionAndPageHeader) {
    const CResultFile file = OneZoneFile();
    const auto& header = static_cast<const CHeader&>(*file.sections[0].items[0]);
    CStreamBytes expected;
    // The text is 23 characters after one length byte, so it takes 24 bytes. The 1 is the zone
    // count, and the 12 after the section name is its number of items.
    expected.Str("<TERVAK Output File v4>").I32(1).Str("Z1").U16(12);
    expected.NewClass("CHeader").U8(0).I32(0).U32(0);
    // Lines are held as UTF-8 but stored in code page 1252, so a letter such as ø takes one byte
    // in the file and counts as one in the length before it.
    for (const std::string& line : header.GetLines()) {
        expected.Str(Utf8ToCp1252(line));
    }
    expected.Str("Resultater sommersimulering").NewClass("CTable");
    EXPECT_EQ(expected.Get()[0], 23);
    const Bytes bytes = FileBytes(file);
    EXPECT_EQ(Prefix(bytes, expected.Get().size()), expected.Get());
}

// Classes and objects share one index counter over the whole file: a class first written in
// one section is referred to by its index in the next.
TEST(ResultFile, ALaterTableRefersToTheClassIndexOfTheFirst) {
    CResultFile file;
    file.zoneCount = 2;
    for (const char* name : {"Alle soner", "A", "B"}) {
        CResultSection section;
        section.name = name;
        section.items.push_back(std::make_unique<CHeader>());
        auto table = std::make_unique<CTable>();
        table->FillTexts("", {}, {}, {});
        section.items.push_back(std::move(table));
        file.sections.push_back(std::move(section));
    }
    // The loop runs to kLineCount inclusive: the header's lines and one more string after them,
    // each empty and so a single zero length byte.
    const auto headerData = [](CStreamBytes& b) -> CStreamBytes& {
        b.U8(0).I32(0).U32(0);
        for (int i = 0; i <= CHeader::kLineCount; ++i) {
            b.U8(0);
        }
        return b;
    };
    const auto tableData = [](CStreamBytes& b) -> CStreamBytes& { return b.U16(0).U8(0).I32(0).I32(1); };
    CStreamBytes expected;
    // The first section spells out both class names. Counting from 1, the class CHeader gets index
    // 1, its object 2, the class CTable 3 and its object 4.
    expected.Str("<TERVAK Output File v4>").I32(2).Str("Alle soner").U16(2).NewClass("CHeader");
    tableData(headerData(expected).NewClass("CTable"));
    for (const char* name : {"A", "B"}) {
        // A class already written is given as its index with the top bit set: 0x8001 for CHeader
        // and 0x8003 for CTable. The 3 shows that the first header object took index 2; were
        // classes counted alone, CTable would be 2.
        tableData(headerData(expected.Str(name).U16(2).U16(0x8001)).U16(0x8003));
    }
    const Bytes bytes = FileBytes(file);
    EXPECT_EQ(bytes, expected.Get());
    // This table, in the last section, has no class name of its own in the bytes, so reading it
    // depends on the reader numbering classes and objects just as the writer does.
    EXPECT_EQ(ReadBytes(bytes).sections[2].items[1]->GetRuntimeClass(), &CTable::runtimeClass);
}

TEST(ResultFile, TheZoneCountDecidesTheNumberOfSections) {
    struct Case {
        std::int32_t zoneCount;
        std::size_t sections;
    };
    // Above one zone there is a section for all zones before those of the zones, so 2 zones give 3
    // sections and 3 give 4. A count of one, zero or less gives one section.
    const Case cases[] = {{1, 1}, {2, 3}, {0, 1}, {-5, 1}, {3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoneCount);
        CResultFile file;
        file.zoneCount = c.zoneCount;
        for (std::size_t i = 0; i < c.sections; ++i) {
            file.sections.push_back(
                SummerSection(i == 0 && c.sections > 1 ? "Alle soner" : std::string("Z").append(std::to_string(i))));
        }
        const CResultFile read = ReadBytes(FileBytes(file));
        EXPECT_EQ(read.zoneCount, c.zoneCount);
        ASSERT_EQ(read.sections.size(), c.sections);
        EXPECT_EQ(read.sections.back().name, file.sections.back().name);
        EXPECT_EQ(read.sections.back().items.size(), 12u);
        // Taken away only after the comparisons with file.sections.back(). The file is now one
        // section short, for example 3 sections for 3 zones, and the writer must refuse it rather
        // than store a count that the reader would follow wrongly.
        file.sections.pop_back();
        EXPECT_THROW(FileBytes(file), std::invalid_argument);
    }
}

TEST(ResultFile, SectionsMayBeEmptyOrHoldOnlyTheirHeader) {
    CResultFile file;
    file.sections.emplace_back();
    file.sections[0].name = "Alle soner";
    const Bytes empty = FileBytes(file);
    EXPECT_TRUE(ReadBytes(empty).sections[0].items.empty());
    file.sections[0].items.push_back(std::make_unique<CHeader>(8));
    const Bytes headerOnly = FileBytes(file);
    // The low byte of the section's item count: 24 bytes of file header, 4 of zone count and 11 of
    // name (a length byte and the ten characters of "Alle soner") come before it.
    EXPECT_EQ(headerOnly[24 + 4 + 11], 1);
    EXPECT_EQ(ReadBytes(headerOnly).sections[0].items.size(), 1u);
}

// Storing what was loaded gives the same bytes: every stored field was read back.
TEST(ResultFile, EveryItemClassReadsBackAsWritten) {
    for (const auto& item : OneItemOfEveryClass()) {
        SCOPED_TRACE(item->GetRuntimeClass()->className);
        const Bytes bytes = StoredBytes(*item);
        const auto loaded = LoadObject(bytes);
        ASSERT_EQ(loaded->GetRuntimeClass(), item->GetRuntimeClass());
        EXPECT_EQ(StoredBytes(*loaded), bytes);
        const auto& read = static_cast<const CGraphicsItem&>(*loaded);
        // Title and kind are compared with the original item directly, because equal bytes say
        // nothing of a value that is neither stored nor loaded.
        EXPECT_EQ(read.GetTitle(), item->GetTitle());
        EXPECT_EQ(read.GetItemKind(), item->GetItemKind());
    }
    // The loop above stores items one at a time; this adds the envelope and the class references
    // between items of one file.
    const Bytes whole = FileBytes(OneZoneFile());
    EXPECT_EQ(FileBytes(ReadBytes(whole)), whole);
}

TEST(ResultFile, SavesAndLoadsThroughAFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(TERVAK_TEST_BINARY_DIR) / ("resultfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Sommer.tvo";
    std::string error;
    ASSERT_TRUE(SaveResultFile(CheckedFixtureFile(path), OneZoneFile(), error)) << error;
    const CClassRegistry registry = ResultRegistry();
    const auto loaded = LoadResultFile(path, registry, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->sections[0].items.size(), 12u);

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. It differs from the accepted header in the version digit alone.
    std::ofstream(folder / "other.tvo") << "<TERVAK Output File v3>";
    EXPECT_FALSE(LoadResultFile(folder / "other.tvo", registry, error));
    EXPECT_EQ(error, "Feil filtype (ikke TERVAK resultatfil)");
    // Creates a file of no bytes, which lacks even the header's length byte and is refused with
    // the same message as a wrong header.
    std::ofstream(folder / "empty.tvo").close();
    EXPECT_FALSE(LoadResultFile(folder / "empty.tvo", registry, error));
    EXPECT_EQ(error, "Feil filtype (ikke TERVAK resultatfil)");
    EXPECT_FALSE(LoadResultFile(folder / "missing.tvo", registry, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(folder);
}

// A file larger than its readers take is refused before anything is written: the older file
// stays and no temporary file is left; the refusal gives the size the file would have had. One of
// exactly the limit is written and reads back.
TEST(ResultFile, AFilePastItsLimitIsRefusedBeforeAnythingIsWritten) {
    const std::filesystem::path folder =
        std::filesystem::path(TERVAK_TEST_BINARY_DIR) / ("resultfile-limit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Sommer.tvo";
    // These three bytes are no result file, so a later successful load proves that they were
    // replaced.
    const Bytes older{1, 2, 3};
    std::string error;
    ASSERT_TRUE(SaveFileAtomically(path, older, error)) << error;
    // The limits below are set from this size, which holds because OneZoneFile gives a file of the
    // same size at each call.
    const std::size_t size = FileBytes(OneZoneFile()).size();
    const CClassRegistry registry = ResultRegistry();
    const struct {
        const char* what;
        std::size_t limit;
        // The case that succeeds must stay last: it replaces the older file, which the refused
        // cases expect to find untouched.
        bool written;
    } cases[] = {{"one byte short", size - 1, false}, {"far short", 100, false}, {"at the limit", size, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 7 is neither of the expected results, 0 or the full size, so the check shows that the
        // call sets the value both on success and on refusal.
        std::uintmax_t oversize = 7;
        // Cleared so that the EFBIG expected below can come only from this round.
        errno = 0;
        EXPECT_EQ(SaveResultFile(CheckedFixtureFile(path), OneZoneFile(), error, &oversize, c.limit),
                  c.written)
            << error;
        EXPECT_EQ(oversize, c.written ? 0u : size);
        // The single entry is Sommer.tvo itself; a temporary file left behind would make it two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
        if (!c.written) {
            EXPECT_EQ(errno, EFBIG);
            EXPECT_EQ(ReadFileBytes(path, 100, error), older);
        }
    }
    EXPECT_TRUE(LoadResultFile(path, registry, error)) << error;
    std::filesystem::remove_all(folder);
}

TEST(ResultFile, EveryTruncationIsRefused) {
    const Bytes bytes = FileBytes(OneZoneFile());
    // Runs from no bytes at all to one byte short of the whole; the full length is left out
    // because it reads back. An exception of another type than CArchiveException also fails the
    // test.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_THROW(ReadBytes(Prefix(bytes, n)), CArchiveException);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
