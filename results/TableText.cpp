// results/TableText.cpp: the table as tab-parted text for the clipboard.
#include "results/Table.h"

#include "platform/Text.h"
#include "results/ItemText.h"

#include <algorithm>

// A body cell that is one number is copied with a decimal comma, and in a column where a number
// has a unit, the unit in a cell of its own: every cell of that column then takes two cells, so
// that the columns stay in line. Any other cell is copied as it is shown.
std::string CTable::GetText() const {
    const auto columnCount = static_cast<std::size_t>(GetColumns());
    std::vector<std::size_t> textWidths(columnCount, 0);
    std::vector<bool> unitColumns(columnCount, false);
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const std::string& cell = GetCell(r, c);
            const auto column = static_cast<std::size_t>(c);
            textWidths[column] = std::max(textWidths[column], Utf8Length(cell));
            const std::optional<CNumberCell> number = r > 0 && c > 0 ? NumberCellOf(cell) : std::nullopt;
            unitColumns[column] = unitColumns[column] || (number && !number->unit.empty());
        }
    }
    std::string text = title + "\n";
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const std::string& cell = GetCell(r, c);
            const auto column = static_cast<std::size_t>(c);
            const std::optional<CNumberCell> number = r > 0 && c > 0 ? NumberCellOf(cell) : std::nullopt;
            text += number ? number->number : cell;
            if (r > 0 && unitColumns[column]) {
                text += '\t' + (number ? number->unit : std::string());
            }
            if (c + 1 == GetColumns()) {
                break;
            }
            text.append(textWidths[column] - Utf8Length(cell), ' ');
            text += r == 0 && unitColumns[column] ? "\t\t" : "\t";
        }
        text += '\n';
    }
    return text;
}
