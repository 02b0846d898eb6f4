// Result files that are not what the viewer relies on are refused with an archive error.
#include "ResultFixtures.h"
#include "StreamBytes.h"
#include "results/Table.h"
#include "platform/CountingAllocator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;
using ItemWriter = std::function<void(CStreamBytes&)>;

// Class indexes in these files: CHeader 1 (its object 2), the item's class 3 (object 4), the
// class of the item's first part 5 (object 6); later parts refer to it as 0x8005.
constexpr std::uint16_t kPartReference = 0x8005;

void PageHeader(CStreamBytes& b) {
    b.NewClass("CHeader").U8(0).I32(0).U32(0);
    for (int i = 0; i <= CHeader::kLineCount; ++i) {
        b.U8(0);
    }
}

// A one-zone file whose section holds a page header and the `items` items that `item` writes.
Bytes FileWith(const ItemWriter& item, std::uint16_t items = 1) {
    CStreamBytes b;
    b.Str("<TERVAK Output File v4>").I32(1).Str("Z").U16(static_cast<std::uint16_t>(items + 1));
    PageHeader(b);
    item(b);
    return b.Get();
}

void PartTag(CStreamBytes& b, int index, const char* className) {
    index == 0 ? b.NewClass(className) : b.U16(kPartReference);
}

ItemWriter Table(const char* className, std::int32_t columns, std::int32_t rows, int cells, int marks = 0) {
    return [=](CStreamBytes& b) {
        b.NewClass(className).U16(static_cast<std::uint16_t>(cells));
        for (int i = 0; i < cells; ++i) {
            PartTag(b, i, "CTableVal");
            b.Str("c");
        }
        b.Str("T").I32(columns).I32(rows);
        for (int i = 0; i < marks; ++i) {
            b.I32(1);
        }
    };
}

struct BarChartShape {
    int bars = 2;
    std::int32_t storedBars = 2;
    std::int32_t series = 2;
    int legend = 2;
    std::int32_t valuesPerBar = 2;
};

ItemWriter BarChart(BarChartShape s) {
    return [=](CStreamBytes& b) {
        b.NewClass("CBarChart").Str("T").I32(1).U32(0).U16(static_cast<std::uint16_t>(s.bars));
        for (int i = 0; i < s.bars; ++i) {
            PartTag(b, i, "CBar");
            b.Str("b").I32(s.valuesPerBar);
            for (int v = 0; v < 2 * s.valuesPerBar; ++v) {
                b.U32(0);
            }
        }
        b.Str("[kWh]").Str("%.0f").F32(0).F32(100).F32(20).F32(100).I32(s.storedBars).I32(s.series);
        b.U16(static_cast<std::uint16_t>(s.legend));
        for (int i = 0; i < s.legend; ++i) {
            b.Str("s");
        }
        for (int i = 0; i < s.series; ++i) {
            b.U32(0);
        }
    };
}

ItemWriter Graph(int curves, std::int32_t storedCurves, std::int32_t points = 1) {
    return [=](CStreamBytes& b) {
        b.NewClass("CGraph").U16(static_cast<std::uint16_t>(curves));
        for (int i = 0; i < curves; ++i) {
            PartTag(b, i, "CCurve");
            b.Str("c").U32(0).I32(points);
            for (int v = 0; v < 2 * points; ++v) {
                b.F32(1);
            }
        }
        b.Str("T").Str("y").Str("x").Str("%.0f").Str("%.0f").F32(0).F32(0).F32(24).F32(30);
        b.Str("%.1f").Str("%.1f").F32(1).F32(5).F32(100).I32(storedCurves);
    };
}

ItemWriter Pie(int texts, int values) {
    return [=](CStreamBytes& b) {
        b.NewClass("CPieChart").U16(0).U16(static_cast<std::uint16_t>(texts));
        for (int i = 0; i < texts; ++i) {
            b.Str("a");
        }
        b.U16(static_cast<std::uint16_t>(values));
        for (int i = 0; i < values; ++i) {
            b.Str("1");
        }
        b.Str("T").F32(40);
    };
}

ItemWriter RawItem(Bytes bytes) {
    return [=](CStreamBytes& b) {
        for (const std::uint8_t byte : bytes) {
            b.U8(byte);
        }
    };
}

bool Reads(const Bytes& bytes) {
    const CClassRegistry registry = ResultRegistry();
    CArchive ar(bytes, registry);
    try {
        ReadResultFile(ar);
        return true;
    } catch (const CArchiveException& e) {
        EXPECT_NE(std::string(e.what()), "");
        return false;
    }
}

// Each shape is written once well-formed, so that a refusal is known to come from the flaw.
TEST(MalformedFile, ItemsWhoseCountsDisagreeAreRefused) {
    struct Case {
        const char* what;
        ItemWriter item;
        bool valid;
    };
    const Case cases[] = {
        {"table", Table("CTable", 2, 2, 4), true},
        {"table cells fewer than rows x columns", Table("CTable", 2, 2, 3), false},
        {"table cells more than rows x columns", Table("CTable", 1, 2, 3), false},
        {"table with negative counts", Table("CTable", -2, -2, 4), false},
        {"multi-line table cells", Table("CMultilineTable", 2, 3, 4), false},
        {"evaluation table", Table("CEvalTable", 2, 2, 4, 2), true},
        {"evaluation marks short of the rows", Table("CEvalTable", 2, 2, 4, 1), false},
        {"bar chart", BarChart({}), true},
        {"bar count differs from the bars", BarChart({.storedBars = 3}), false},
        {"negative series count", BarChart({.series = -1, .legend = 0}), false},
        {"legend differs from the series count", BarChart({.legend = 1}), false},
        {"bars with fewer values than series", BarChart({.valuesPerBar = 1}), false},
        {"negative value count", BarChart({.valuesPerBar = -1}), false},
        {"graph", Graph(2, 2), true},
        {"curve count differs from the curves", Graph(2, 1), false},
        {"negative point count", Graph(1, 1, -1), false},
        {"pie chart", Pie(3, 3), true},
        {"legend texts and values differ", Pie(3, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Reads(FileWith(c.item)), c.valid);
    }
}

TEST(MalformedFile, BrokenEnvelopesAndTagsAreRefused) {
    const Bytes table = FileWith(Table("CTable", 1, 1, 1));
    ASSERT_TRUE(Reads(table));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"wrong header string", CStreamBytes().Str("<TERVAK Output File v3>").I32(1).Str("Z").U16(0).Get()},
        {"header in another case", CStreamBytes().Str("<tervak output file v4>").I32(1).Str("Z").U16(0).Get()},
        {"zone count without its sections", CStreamBytes().Str("<TERVAK Output File v4>").I32(0x7FFFFFFF).Get()},
        {"section name longer than the file",
         CStreamBytes().Str("<TERVAK Output File v4>").I32(1).U8(0xFF).U16(0xFFFF).U32(0x7FFFFFFF).Get()},
        {"item count larger than the file",
         CStreamBytes().Str("<TERVAK Output File v4>").I32(1).Str("Z").U16(0xFFFF).U32(0x00100000).Get()},
        {"unknown class", FileWith([](CStreamBytes& b) { b.NewClass("CUnknown"); })},
        {"schema other than 1", FileWith([](CStreamBytes& b) { b.U16(0xFFFF).U16(2).U16(6).Raw("CTable"); })},
        {"null tag in the item list", FileWith(RawItem({0x00, 0x00}))},
        {"second reference to the header", FileWith(RawItem({0x02, 0x00}))},
        {"a cell where an item belongs", FileWith([](CStreamBytes& b) { b.NewClass("CTableVal").Str("c"); })},
        {"null tag in the cell list", FileWith([](CStreamBytes& b) { b.NewClass("CTable").U16(1).U16(0); })},
        {"section that does not begin with its header",
         CStreamBytes().Str("<TERVAK Output File v4>").I32(1).Str("Z").U16(1).NewClass("CHeatingMarkBar").F32(1).Get()},
        {"bytes after the last section", FileWith([](CStreamBytes& b) {
             Table("CTable", 1, 1, 1)(b);
             b.U8(0);
         })},
        {"a number that is not finite",
         FileWith([](CStreamBytes& b) { b.NewClass("CHeatingMarkBar").F32(NAN); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Reads(c.bytes));
    }
}

// `tables` one-column tables of `cells` cells each reading `text`, empty by default (classes:
// CTable 3, CTableVal 5). A cell takes three bytes of the file and the text's.
Bytes FileOfTables(int tables, std::uint32_t cells, const std::string& text = {}) {
    return FileWith([=](CStreamBytes& b) {
        for (int t = 0; t < tables; ++t) {
            t == 0 ? b.NewClass("CTable") : b.U16(0x8003);
            b.U16(0xFFFF).U32(cells);
            for (std::uint32_t i = 0; i < cells; ++i) {
                PartTag(b, t + static_cast<int>(i), "CTableVal");
                b.Str(text);
            }
            b.Str("T").I32(1).I32(static_cast<std::int32_t>(cells));
        }
    }, static_cast<std::uint16_t>(tables));
}

// A cell takes three bytes on disk and tens in memory: what one table and one file may hold is
// bounded, so that memory stays bounded by far less than the file allows.
TEST(MalformedFile, TablesAndFilesHoldABoundedNumberOfObjects) {
    constexpr auto kCells = static_cast<std::uint32_t>(CTable::kMaxCells);
    EXPECT_TRUE(Reads(FileOfTables(1, kCells)));
    EXPECT_FALSE(Reads(FileOfTables(1, kCells + 1)));
    const int tablesOverTheFileBound = static_cast<int>(kMaxResultObjects / kCells) + 1;
    EXPECT_FALSE(Reads(FileOfTables(tablesOverTheFileBound, kCells)));
}

// Past kMaxResultObjects a file may hold one object for every kResultFileBytesPerObject of its
// bytes: a year run's zone spends some 30 bytes on one, so a building of thousands of zones reads,
// while as many objects of three bytes each are refused.
TEST(MalformedFile, TheObjectsAFileMayHoldGrowWithItsSize) {
    constexpr auto kCells = static_cast<std::uint32_t>(CTable::kMaxCells);
    const int tables = static_cast<int>(kMaxResultObjects / kCells) + 2;
    const std::string text(kResultFileBytesPerObject - 2, 'c');
    const Bytes plausible = FileOfTables(tables, kCells, text);
    ASSERT_GT(static_cast<std::size_t>(tables) * kCells, kMaxResultObjects);
    EXPECT_TRUE(Reads(plausible));
    EXPECT_FALSE(Reads(FileOfTables(tables, kCells)));
}

// A crafted file past what the readers took before they followed the writer (64 MiB), made of the
// cheapest objects: still refused within the memory that bounds smaller files, per byte.
TEST(MalformedFile, AFileOfTheCheapestObjectsPast64MiBIsRefusedWithinBoundedMemory) {
    constexpr auto kCells = static_cast<std::uint32_t>(CTable::kMaxCells);
    const int tables = static_cast<int>((std::size_t{68} << 20) / (3 * kCells)) + 1;
    const Bytes file = FileOfTables(tables, kCells);
    ASSERT_GT(file.size(), std::size_t{64} << 20);
    const CPeakMemoryScope memory;
    EXPECT_FALSE(Reads(file));
    EXPECT_LE(memory.Rise(), 8 * file.size() + (std::size_t{64} << 20));
}

// Arrays of strings in crafted files: millions of empty strings cost a byte each on disk and a
// string object each in memory. They are refused as damaged, and the read takes no more than a
// small multiple of the file.
TEST(MalformedFile, MillionsOfEmptyLegendStringsAreRefusedWithinBoundedMemory) {
    constexpr std::uint32_t kStrings = 8'000'000;
    const auto emptyStrings = [](CStreamBytes& b, std::uint32_t count) {
        b.U16(0xFFFF).U32(count);
        b.Raw(std::string(count, '\0'));
    };
    const auto pie = [&](CStreamBytes& b) {
        b.NewClass("CPieChart").U16(1);
        b.NewClass("CPieSlice").Str("s").F32(0.5f).U32(0);
        emptyStrings(b, kStrings);
        b.U16(0).Str("T").F32(40);
    };
    const auto barsWithoutBars = [&](CStreamBytes& b) {
        b.NewClass("CBarChart").Str("T").I32(1).U32(0).U16(0);
        b.Str("[kWh]").Str("%.0f").F32(0).F32(100).F32(20).F32(100).I32(0).I32(static_cast<std::int32_t>(kStrings));
        emptyStrings(b, kStrings);
        for (std::uint32_t i = 0; i < kStrings; ++i) {
            b.U32(0);
        }
    };
    const std::pair<const char*, ItemWriter> cases[] = {{"pie legend", pie}, {"legend of a chart without bars", barsWithoutBars}};
    for (const auto& [what, item] : cases) {
        SCOPED_TRACE(what);
        const Bytes file = FileWith(item);
        const CPeakMemoryScope memory;
        EXPECT_FALSE(Reads(file));
        EXPECT_LE(memory.Rise(), 8 * file.size() + (std::size_t{64} << 20));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
