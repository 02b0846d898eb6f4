// results/HeatingMark.cpp: the five heating-mark classes of a share of electric and fossil heating.
#include "results/HeatingMark.h"

int HeatingMarkColumn(float share) {
    for (int column = static_cast<int>(kHeatingMarkBounds.size()) - 1; column > 0; --column) {
        if (kHeatingMarkBounds[static_cast<std::size_t>(column)] > share) {
            return column;
        }
    }
    return 0;
}

std::optional<int> HeatingMarkCell(float share) {
    const int cells = static_cast<int>(kHeatingMarkBounds.size());
    for (int cell = 0; cell < cells; ++cell) {
        if (kHeatingMarkBounds[static_cast<std::size_t>(cells - 1 - cell)] > share) {
            return cell;
        }
    }
    return std::nullopt;
}
