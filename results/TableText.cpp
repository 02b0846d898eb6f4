// results/TableText.cpp: the table as tab-parted text for the clipboard.
#include "results/Table.h"

#include "platform/Text.h"
#include "results/ItemText.h"

#include <algorithm>

std::string CTable::GetText() const {
    const auto columnCount = static_cast<std::size_t>(GetColumns());
    std::vector<std::size_t> textWidths(columnCount, 0);
    bool split = false;
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const std::string& cell = GetCell(r, c);
            textWidths[static_cast<std::size_t>(c)] =
                std::max(textWidths[static_cast<std::size_t>(c)], Utf8Length(cell));
            split = split || (r > 0 && c > 0 && cell.find(' ') != std::string::npos);
        }
    }
    std::string text = title + "\n";
    for (std::int32_t r = 0; r < GetRows(); ++r) {
        for (std::int32_t c = 0; c < GetColumns(); ++c) {
            const std::string& cell = GetCell(r, c);
            text += r > 0 && c > 0 ? SplitValueAndUnit(cell) : cell;
            if (c + 1 == GetColumns()) {
                break;
            }
            text.append(textWidths[static_cast<std::size_t>(c)] - Utf8Length(cell), ' ');
            text += split && r == 0 && c > 0 ? "\t\t" : "\t";
        }
        text += '\n';
    }
    return text;
}
