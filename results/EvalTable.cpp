// results/EvalTable.cpp: the marked builders and the stored marks.
#include "results/EvalTable.h"

#include "platform/Archive.h"
#include "results/ItemChecks.h"

// Keeps one mark per table row beside the base table's cells, header row first, and stores them
// after the base part. The marked builders take a checked copy of the marks, let the base class
// fill the table, then install the copy; GetMark reads it for both storing and band colours.
constinit const CRuntimeClass CEvalTable::runtimeClass{"CEvalTable", 1, &CTable::runtimeClass,
                                                       &CreateObject<CEvalTable>};

namespace {

// Checked before the fill, so that a refused call leaves the table as it was.
std::vector<std::int32_t> MarksOfRows(std::span<const std::int32_t> marks, std::size_t rowLabels) {
    RequireEntries(marks.size(), rowLabels + 1, "table marks");
    // Three row labels take four marks, the header's and one per label; further entries are
    // ignored.
    return {marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(rowLabels + 1)};
}

} // namespace

void CEvalTable::FillNumbersMarked(std::string_view newTitle, const std::vector<std::string>& headers,
                                   const std::vector<std::string>& rowLabels,
                                   const std::vector<std::string>& formats, std::span<const float> values,
                                   std::span<const std::int32_t> newMarks) {
    std::vector<std::int32_t> rowMarks = MarksOfRows(newMarks, rowLabels.size());
    FillNumbers(newTitle, headers, rowLabels, formats, values);
    // Installed last, so the old marks stay if the fill throws.
    marks = std::move(rowMarks);
}

void CEvalTable::FillTextsMarked(std::string_view newTitle, const std::vector<std::string>& headers,
                                 const std::vector<std::string>& rowLabels, const std::vector<std::string>& texts,
                                 std::span<const std::int32_t> newMarks) {
    std::vector<std::int32_t> rowMarks = MarksOfRows(newMarks, rowLabels.size());
    FillTexts(newTitle, headers, rowLabels, texts);
    marks = std::move(rowMarks);
}

std::int32_t CEvalTable::GetMark(std::int32_t row) const {
    // With four marks, rows -1 and 4 both give 0.
    return row >= 0 && static_cast<std::size_t>(row) < marks.size() ? marks[static_cast<std::size_t>(row)] : 0;
}

void CEvalTable::Serialize(CArchive& ar) {
    // Must come first: loading takes the number of marks from GetRows, as no count of them is
    // stored.
    CTable::Serialize(ar);
    if (ar.IsStoring()) {
        // Going through GetMark writes exactly one value per row, even where the vector is
        // shorter.
        for (std::int32_t row = 0; row < GetRows(); ++row) {
            ar << GetMark(row);
        }
        return;
    }
    // Asked before the row count sizes the vector.
    ar.Require(static_cast<std::size_t>(GetRows()), sizeof(std::int32_t));
    std::vector<std::int32_t> loaded(static_cast<std::size_t>(GetRows()));
    for (std::int32_t& mark : loaded) {
        ar >> mark;
    }
    marks = std::move(loaded);
}
