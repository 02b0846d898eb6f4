// results/EvalTable.h: a table with one pass/fail mark per row, for the evaluations.
#pragma once

#include "results/Table.h"

#include <cstdint>
#include <span>
#include <vector>

// A CTable whose rows carry marks: non-zero = requirement met, 0 = not met; the header row's
// mark is the verdict of the whole table. The marks come with the marked builders; a table
// stored before any marked fill stores 0 for every row, so that its layout stays readable.
class CEvalTable : public CTable {
public:
    CEvalTable() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The table builders, then the first `rows` marks (header row first) replace the marks.
    void FillNumbersMarked(std::string_view title, const std::vector<std::string>& headers,
                           const std::vector<std::string>& rowLabels, const std::vector<std::string>& formats,
                           std::span<const float> values, std::span<const std::int32_t> marks);
    void FillTextsMarked(std::string_view title, const std::vector<std::string>& headers,
                         const std::vector<std::string>& rowLabels, const std::vector<std::string>& cells,
                         std::span<const std::int32_t> marks);

    // Stored layout: the table's, then one mark (int) per row, header row first.
    void Serialize(CArchive& ar) override;

    // The mark of a row; 0 for a row that no marked fill has covered.
    std::int32_t GetMark(std::int32_t row) const;
    const std::vector<std::int32_t>& GetMarks() const { return marks; }

protected:
    // Green bands for met rows, red for the others; the title band follows the heading row.
    COLORREF BandColour(int band, bool selectedOnScreen) const override;

private:
    std::vector<std::int32_t> marks;
};
