// app/SortListCtrl.cpp: sorting a report list by a clicked column.
#include "app/SortListCtrl.h"

#include "platform/Numbers.h"
#include "ui/Notification.h"
#include "ui/NumberText.h"

#include <optional>

namespace {

// The states that move with a row: selection, focus and the state image.
constexpr unsigned kRowStates = 0xff0f;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The number a cell starts with, written with the table's decimal comma; none in a cell that
// starts with none (a door's "-" width, an empty cell).
std::optional<float> LeadingFloat(const std::string& text) {
    const CLeadingNumber number = ReadLeadingDecimal(WithDecimalPoint(text));
    return number.length > 0 ? std::optional<float>(static_cast<float>(number.value)) : std::nullopt;
}

} // namespace

bool CSortListCtrl::OnReflectedNotify(CNotify& notify) {
    if (notify.code != Notification::ColumnClick) {
        return false;
    }
    ascending = notify.item == sortedColumn ? !ascending : true;
    sortedColumn = notify.item;
    // The last row (the sum row) stays where it is.
    if (GetItemCount() > 2) {
        SortRows(sortedColumn, 0, GetItemCount() - 2);
    }
    return false;
}

bool CSortListCtrl::IsNumeric(int column) const {
    return column >= 0 && static_cast<std::size_t>(column) < numericColumns.size() &&
           numericColumns[static_cast<std::size_t>(column)];
}

int CSortListCtrl::Compare(int row, int column, const std::string& pivot) const {
    const std::string cell = Trimmed(GetItemText(row, column));
    if (IsNumeric(column)) {
        // A cell without a number comes after every number, and by its text among its like.
        const std::optional<float> a = LeadingFloat(cell);
        const std::optional<float> b = LeadingFloat(pivot);
        if (a && b) {
            return *a < *b ? -1 : (*a > *b ? 1 : 0);
        }
        if (a || b) {
            return a ? -1 : 1;
        }
    }
    return cell.compare(pivot);
}

// Quicksort on the texts of `column`, as the rows stand.
void CSortListCtrl::SortRows(int column, int low, int high) {
    if (low >= high) {
        return;
    }
    const int sign = ascending ? 1 : -1;
    const std::string pivot = Trimmed(GetItemText((low + high) / 2, column));
    int left = low;
    int right = high;
    while (left <= right) {
        while (left < high && sign * Compare(left, column, pivot) < 0) {
            ++left;
        }
        while (right > low && sign * Compare(right, column, pivot) > 0) {
            --right;
        }
        if (left <= right) {
            if (GetItemText(left, column) != GetItemText(right, column)) {
                SwapRows(left, right);
            }
            ++left;
            --right;
        }
    }
    if (low < right) {
        SortRows(column, low, right);
    }
    if (left < high) {
        SortRows(column, left, high);
    }
}

void CSortListCtrl::SwapRows(int first, int second) {
    for (int column = 0; column < GetColumnCount(); ++column) {
        const std::string text = GetItemText(first, column);
        SetItemText(first, column, GetItemText(second, column));
        SetItemText(second, column, text);
    }
    const int image = GetItemImage(first);
    SetItemImage(first, GetItemImage(second));
    SetItemImage(second, image);
    const std::uintptr_t data = GetItemData(first);
    SetItemData(first, GetItemData(second));
    SetItemData(second, data);
    const unsigned state = GetItemState(first, kRowStates);
    SetItemState(first, GetItemState(second, kRowStates), kRowStates);
    SetItemState(second, state, kRowStates);
}
