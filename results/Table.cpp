// results/Table.cpp: the table builders and the stored table layout.
#include "results/Table.h"

#include "platform/Archive.h"
#include "results/ItemChecks.h"

#include <algorithm>
#include <stdexcept>

// Keeps a table as one flat list of cells, row by row, filled by the builders or from an archive.
// FillNumbers and FillTexts share Fill and differ only in the function that makes a value cell
// from its index. Fill and Serialize both see to it that rows times columns equals the number of
// cells, which GetCell relies on for its index.
constinit const CRuntimeClass CTable::runtimeClass{"CTable", 1, &CGraphicsItem::runtimeClass, &CreateObject<CTable>};

namespace {

std::string_view FormatOfColumn(const std::vector<std::string>& formats, std::size_t column) {
    if (formats.empty()) {
        return "%.0f";
    }
    // With two formats, value column 0 takes the first and columns 1, 2 and later the second.
    return formats[std::min(column, formats.size() - 1)];
}

} // namespace

void CTable::Fill(std::string_view newTitle, const std::vector<std::string>& headers,
                  const std::vector<std::string>& rowLabels, std::size_t valuesGiven, const ValueCellMaker& makeCell) {
    if (headers.empty() && !rowLabels.empty()) {
        throw std::invalid_argument("table rows without a label column");
    }
    // Without headers, size() - 1 would wrap to a huge number. Three headers give 2 value columns,
    // so 4 row labels need 8 values and make 15 cells, headers and labels included.
    const std::size_t valueColumns = headers.empty() ? 0 : headers.size() - 1;
    RequireEntries(valuesGiven, rowLabels.size() * valueColumns, "table values");
    std::vector<std::unique_ptr<CTableVal>> made;
    made.reserve(headers.size() * (rowLabels.size() + 1));
    for (const std::string& header : headers) {
        made.push_back(std::make_unique<CTableVal>(header));
    }
    for (std::size_t r = 0; r < rowLabels.size(); ++r) {
        made.push_back(std::make_unique<CTableVal>(rowLabels[r]));
        for (std::size_t c = 0; c < valueColumns; ++c) {
            made.push_back(makeCell(r * valueColumns + c, c));
        }
    }
    // The members change only once all cells are made, so an exception before this leaves the old
    // table whole.
    title = newTitle;
    cells = std::move(made);
    columns = static_cast<std::int32_t>(headers.size());
    rows = static_cast<std::int32_t>(rowLabels.size() + 1);
}

void CTable::FillNumbers(std::string_view newTitle, const std::vector<std::string>& headers,
                         const std::vector<std::string>& rowLabels, const std::vector<std::string>& formats,
                         std::span<const float> values) {
    // Capturing by reference is enough, as Fill calls the function before it returns and does not
    // keep it.
    Fill(newTitle, headers, rowLabels, values.size(), [&](std::size_t index, std::size_t column) {
        return std::make_unique<CTableVal>(FormatOfColumn(formats, column), values[index]);
    });
}

void CTable::FillTexts(std::string_view newTitle, const std::vector<std::string>& headers,
                       const std::vector<std::string>& rowLabels, const std::vector<std::string>& texts) {
    Fill(newTitle, headers, rowLabels, texts.size(),
         [&](std::size_t index, std::size_t) { return std::make_unique<CTableVal>(texts[index]); });
}

const std::string& CTable::GetCell(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        throw std::out_of_range("no such table cell");
    }
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)]
        ->GetText();
}

void CTable::Serialize(CArchive& ar) {
    SerializeObList(ar, cells, kMaxCells);
    if (ar.IsStoring()) {
        ar << title << columns << rows;
        return;
    }
    ar >> title >> columns >> rows;
    // The product is taken in 64 bits: 65536 columns by 65536 rows cut to 32 bits would be 0 and
    // match an empty list.
    RequireStored(columns >= 0 && rows >= 0 &&
                      static_cast<std::int64_t>(columns) * rows == static_cast<std::int64_t>(cells.size()),
                  "a table whose cells do not fill its rows and columns");
}
