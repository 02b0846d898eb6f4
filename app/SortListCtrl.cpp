// app/SortListCtrl.cpp: sorting a report list by a clicked column.
#include "app/SortListCtrl.h"

#include "platform/Numbers.h"
#include "ui/Notification.h"
#include "ui/NumberText.h"

#include <numeric>
#include <optional>
#include <vector>

namespace {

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

// One row's cell of the sorted column, as the sort compares it.
struct CSortKey {
    std::string shown;
    std::string trimmed;
    std::optional<float> number; // numeric columns only
};

// Negative, zero or positive as `cell` orders against `pivot`. In a numeric column a cell without
// a number comes after every number, and by its text among its like.
int Compare(const CSortKey& cell, const CSortKey& pivot) {
    if (cell.number && pivot.number) {
        return *cell.number < *pivot.number ? -1 : (*cell.number > *pivot.number ? 1 : 0);
    }
    if (cell.number || pivot.number) {
        return cell.number ? -1 : 1;
    }
    return cell.trimmed.compare(pivot.trimmed);
}

// Quicksort of the places `low` to `high` of `order`, each place holding the row whose key it
// shows; rows whose cells read alike stay where they are.
class CRowOrder {
public:
    CRowOrder(std::vector<CSortKey> keys, bool ascending)
        : keys(std::move(keys)), order(this->keys.size()), sign(ascending ? 1 : -1) {
        std::iota(order.begin(), order.end(), 0);
    }

    void Sort(int low, int high) {
        if (low >= high) {
            return;
        }
        const CSortKey& pivot = At((low + high) / 2);
        int left = low;
        int right = high;
        while (left <= right) {
            while (left < high && sign * Compare(At(left), pivot) < 0) {
                ++left;
            }
            while (right > low && sign * Compare(At(right), pivot) > 0) {
                --right;
            }
            if (left <= right) {
                if (At(left).shown != At(right).shown) {
                    std::swap(order[static_cast<std::size_t>(left)], order[static_cast<std::size_t>(right)]);
                }
                ++left;
                --right;
            }
        }
        Sort(low, right);
        Sort(left, high);
    }
    const std::vector<int>& Order() const { return order; }

private:
    const CSortKey& At(int place) const {
        return keys[static_cast<std::size_t>(order[static_cast<std::size_t>(place)])];
    }

    std::vector<CSortKey> keys; // by row as it stood
    std::vector<int> order;     // place → row as it stood
    int sign;
};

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

void CSortListCtrl::SortRows(int column, int low, int high) {
    if (low < 0 || high >= GetItemCount() || low >= high) {
        return;
    }
    std::vector<CSortKey> keys;
    keys.reserve(static_cast<std::size_t>(GetItemCount()));
    for (int row = 0; row < GetItemCount(); ++row) {
        CSortKey key{GetItemText(row, column), {}, {}};
        key.trimmed = Trimmed(key.shown);
        key.number = IsNumeric(column) ? LeadingFloat(key.trimmed) : std::nullopt;
        keys.push_back(std::move(key));
    }
    CRowOrder rows(std::move(keys), ascending);
    rows.Sort(low, high);
    ReorderItems(rows.Order());
}
