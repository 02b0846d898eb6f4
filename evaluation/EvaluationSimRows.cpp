// evaluation/EvaluationSimRows.cpp: the rows of the evaluation's check tables.
#include "evaluation/EvaluationSimRows.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace evaluation_rows {

std::string Comma(std::string_view format, float value) {
    return FormatDecimalComma(format, static_cast<double>(value));
}

// Values go into one flat list, so each row needs as many as there are headers after the label's.
// Row i, counted from 0, has its mark at i + 1.
bool CMarkedRows::Add(std::string label, std::initializer_list<std::string> values, bool passed) {
    labels.push_back(std::move(label));
    cells.insert(cells.end(), values.begin(), values.end());
    marks.push_back(passed ? 1 : 0);
    if (!passed) {
        // One failure is lasting: later passing rows don't restore the header's mark.
        marks.front() = 0;
    }
    return passed;
}

// CheckEnergyFrame adds its rows as passed, then sets them all by the final verdict.
void CMarkedRows::MarkAll(bool passed) {
    std::fill(marks.begin(), marks.end(), passed ? 1 : 0);
}

std::unique_ptr<CEvalTable> CMarkedRows::Build(std::string_view title,
                                               std::initializer_list<std::string_view> headers) const {
    auto table = std::make_unique<CEvalTable>();
    table->FillTextsMarked(title, std::vector<std::string>(headers.begin(), headers.end()), labels, cells,
                           marks);
    return table;
}

} // namespace evaluation_rows
