// Table builders, cell formatting, marks and the stored table layouts.
#include "ResultFixtures.h"
#include "StreamBytes.h"

#include "results/EvalTable.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

// Flattens the table in storage order, header row first and then row by row, so that one
// comparison checks the number, order and wording of the cells together.
Texts CellTexts(const CTable& table) {
    Texts texts;
    for (const auto& cell : table.GetCells()) {
        texts.push_back(cell->GetText());
    }
    return texts;
}

TEST(Table, FillNumbersLaysOutHeaderThenLabelledRowsWithDecimalCommas) {
    CTable table;
    // The numbers fill the value columns row by row, and the row label takes column 0. Three
    // headings and two labels therefore need (3 − 1) × 2 = 4 numbers.
    table.FillNumbers("T", {"h1", "h2", "h3"}, {"r1", "r2"}, {"%.1f"}, Floats{1, 2.25f, 3, 4});
    EXPECT_EQ(table.GetTitle(), "T");
    EXPECT_EQ(table.GetColumns(), 3);
    // The header counts as a row: 1 + 2 labels = 3.
    EXPECT_EQ(table.GetRows(), 3);
    // 2.25 is exact in binary, so one decimal is a true tie; the expected text takes the even
    // digit, "2,2" and not "2,3".
    EXPECT_EQ(CellTexts(table), (Texts{"h1", "h2", "h3", "r1", "1,0", "2,2", "r2", "3,0", "4,0"}));
    // Row and column count from 0 with the header and the labels included: row 2 is "r2" and
    // column 1 its first number.
    EXPECT_EQ(table.GetCell(2, 1), "3,0");
}

TEST(Table, ValueColumnsTakeTheirFormatOrTheLastOne) {
    // The label column uses up no format. With {"%.2f", "%.0f"} the value columns a and b take one
    // each and c reuses the last, so 3 becomes "3". An empty list gives whole numbers: 2.25
    // becomes "2".
    struct Case {
        const char* what;
        Texts formats;
        Texts row;
    };
    const Case cases[] = {
        {"list shorter than the columns", {"%.2f", "%.0f"}, {"r", "1,50", "2", "3"}},
        {"empty list", {}, {"r", "2", "2", "3"}},
        {"unit after the number", {"%.1f °C"}, {"r", "1,5 °C", "2,2 °C", "3,0 °C"}},
        {"point in the format's text turns too", {"v.%.1f"}, {"r", "v,1,5", "v,2,2", "v,3,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTable table;
        table.FillNumbers("T", {"", "a", "b", "c"}, {"r"}, c.formats, Floats{1.5f, 2.25f, 3});
        const Texts cells = CellTexts(table);
        // Skips the four header cells, of which the first is an empty heading over the labels, and
        // leaves the single data row.
        EXPECT_EQ(Texts(cells.begin() + 4, cells.end()), c.row);
    }
}

TEST(Table, HeaderOnlyTablesIgnoreTheirCellTexts) {
    CTable table;
    // Without row labels there are no value cells to cover, so two surplus texts are accepted and
    // dropped instead of being refused.
    table.FillTexts("T", {"h1", "h2", "h3"}, {}, {"ignored", "too"});
    EXPECT_EQ(table.GetColumns(), 3);
    EXPECT_EQ(table.GetRows(), 1);
    EXPECT_EQ(CellTexts(table), (Texts{"h1", "h2", "h3"}));
    const auto bytes = StoredBytes(table);
    // The title, columns and rows close the record. "T" takes a length byte and one character, and
    // the two integers 4 bytes each: 2 + 8 = 10 bytes.
    const std::vector<std::uint8_t> tail(bytes.end() - 10, bytes.end());
    EXPECT_EQ(tail, CStreamBytes().Str("T").I32(3).I32(1).Get());
}

TEST(Table, BuildersRefuseArgumentsThatDoNotCoverTheCellsAndKeepTheTable) {
    CTable table;
    table.FillTexts("Old", {"a", "b"}, {"r"}, {"x"});
    // Two value columns by two rows need 4 numbers, and only 3 are given. The next call is one
    // text short of 2, and the last has a row label but no column to put it in.
    EXPECT_THROW(table.FillNumbers("New", {"a", "b", "c"}, {"r1", "r2"}, {}, Floats{1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(table.FillTexts("New", {"a", "b"}, {"r1", "r2"}, {"x"}), std::invalid_argument);
    EXPECT_THROW(table.FillTexts("New", {}, {"r1"}, {}), std::invalid_argument);
    // A refused call must leave the title as well as the cells alone, so the arguments have to be
    // checked before anything is overwritten.
    EXPECT_EQ(table.GetTitle(), "Old");
    EXPECT_EQ(CellTexts(table), (Texts{"a", "b", "r", "x"}));
}

TEST(Table, StoresCellsTitleColumnsAndRows) {
    CTable table;
    table.FillTexts("Tittel", {"a", "b"}, {"r"}, {"x"});
    // The first cell writes its class by name and the later ones only the tag 0x8003, which is
    // 0x8000 plus the class's number. Classes and objects share one numbering, as in MFC archives:
    // CTable is 1, the table itself 2 and CTableVal 3.
    const auto expected = CStreamBytes()
                              .NewClass("CTable")
                              .U16(4)
                              .NewClass("CTableVal")
                              .Str("a")
                              .U16(0x8003)
                              .Str("b")
                              .U16(0x8003)
                              .Str("r")
                              .U16(0x8003)
                              .Str("x")
                              .Str("Tittel")
                              .I32(2)
                              .I32(2)
                              .Get();
    EXPECT_EQ(StoredBytes(table), expected);
}

TEST(Table, MultilineTableIsStoredLikeATableButIsNoKindOfIt) {
    CTable table;
    CMultilineTable multiline;
    table.FillTexts("T", {"a", "b"}, {"r"}, {"x"});
    multiline.FillTexts("T", {"a", "b"}, {"r"}, {"x"});
    auto tableBytes = StoredBytes(table);
    auto multilineBytes = StoredBytes(multiline);
    // A class record is 6 bytes followed by the name, here 6 and 15 letters long. Past it the two
    // streams must match byte for byte.
    const std::size_t tableTag = 6 + 6;
    const std::size_t multilineTag = 6 + 15;
    EXPECT_EQ(std::vector<std::uint8_t>(tableBytes.begin() + tableTag, tableBytes.end()),
              std::vector<std::uint8_t>(multilineBytes.begin() + multilineTag, multilineBytes.end()));
    // Code that picks out tables by asking for kind CTable does not find a multiline table and has
    // to ask for it separately, whereas CEvalTable is found.
    EXPECT_FALSE(multiline.IsKindOf(&CTable::runtimeClass));
    EXPECT_TRUE(multiline.IsKindOf(&CGraphicsItem::runtimeClass));
    EXPECT_TRUE(CEvalTable().IsKindOf(&CTable::runtimeClass));
    auto loaded = LoadObject(multilineBytes);
    // The contents are alike, so the class name in the stream is all that tells a reader which
    // type to create.
    EXPECT_EQ(loaded->GetRuntimeClass(), &CMultilineTable::runtimeClass);
}

TEST(EvalTable, MarkedFillCopiesOneMarkPerRowAndStoresThemAfterTheRows) {
    CEvalTable table;
    // The header has a mark too: two labels make three rows, which take 1, 0 and 7. The surplus 9
    // is left out.
    table.FillTextsMarked("Krav", {"a", "b"}, {"r1", "r2"}, {"x", "y"}, std::vector<std::int32_t>{1, 0, 7, 9});
    EXPECT_EQ(table.GetMarks(), (std::vector<std::int32_t>{1, 0, 7}));
    const auto bytes = StoredBytes(table);
    // Five 4-byte integers: 2 columns, 3 rows and the three marks.
    const std::vector<std::uint8_t> tail(bytes.end() - 20, bytes.end());
    EXPECT_EQ(tail, CStreamBytes().I32(2).I32(3).I32(1).I32(0).I32(7).Get());

    // A second fill replaces the marks and their number instead of adding to them: one label gives
    // two rows and two marks.
    table.FillNumbersMarked("Krav", {"a", "b"}, {"r1"}, {}, Floats{2}, std::vector<std::int32_t>{0, 1});
    EXPECT_EQ(table.GetMarks(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_THROW(table.FillTextsMarked("Krav", {"a", "b"}, {"r1", "r2"}, {"x", "y"}, std::vector<std::int32_t>{1, 1}),
                 std::invalid_argument);
    // Three rows needed three marks. After the refusal the table still has the two rows of the
    // fill before it.
    EXPECT_EQ(table.GetRows(), 2);
}

// Without marks the layout would end early and no reader could read the file.
TEST(EvalTable, StoresAZeroMarkPerRowBeforeAnyMarkedFill) {
    CEvalTable table;
    table.FillTexts("Krav", {"a", "b"}, {"r1"}, {"x"});
    const auto bytes = StoredBytes(table);
    // Four 4-byte integers: 2 columns, 2 rows and one zero mark each for the header and "r1".
    const std::vector<std::uint8_t> tail(bytes.end() - 16, bytes.end());
    EXPECT_EQ(tail, CStreamBytes().I32(2).I32(2).I32(0).I32(0).Get());
    auto loaded = LoadObject(bytes);
    EXPECT_EQ(static_cast<CEvalTable&>(*loaded).GetMarks(), (std::vector<std::int32_t>{0, 0}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
