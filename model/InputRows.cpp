// model/InputRows.cpp: building an input table from its rows.
#include "model/InputRows.h"

#include "platform/Numbers.h"
#include "results/MultilineTable.h"

#include <utility>

void CInputRows::Add(std::string_view label, std::string cell) {
    AddText(label, WithDecimalComma(std::move(cell)));
}

// Label and cell are added together, so both lists keep the same length and the same index means
// the same row.
void CInputRows::AddText(std::string_view label, std::string cell) {
    labels.emplace_back(label);
    cells.push_back(std::move(cell));
}

// The rows are left unchanged, so more can be added afterwards.
std::unique_ptr<CMultilineTable> CInputRows::MakeTable(std::string_view title) const {
    auto table = std::make_unique<CMultilineTable>();
    table->FillTexts(title, {"Beskrivelse", "Verdi"}, labels, cells);
    return table;
}
