// evaluation/EvaluationSimRows.h: how the evaluation's check tables are put together: rows with a mark
// each, the header's mark failing with any row, numbers with the decimal comma.
#pragma once

#include "results/EvalTable.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace evaluation_rows {

inline constexpr std::string_view kDescription = "Beskrivelse";
inline constexpr std::string_view kValue = "Verdi";
inline constexpr std::string_view kRequirement = "Krav";

// `value` in a printf format with the decimal comma.
std::string Comma(std::string_view format, float value);

// The rows of one check table. The header's mark (entry 0) is 1 until a row fails.
class CMarkedRows {
public:
    // Appends a row of a label and its value cells; returns `passed`.
    bool Add(std::string label, std::initializer_list<std::string> values, bool passed);
    // Every mark, the header's included, becomes `passed`.
    void MarkAll(bool passed);
    // The header's mark alone, for a table whose verdict is not that of its rows.
    void SetHeaderMark(bool passed) { marks.front() = passed ? 1 : 0; }
    bool Passed() const { return marks.front() != 0; }
    std::unique_ptr<CEvalTable> Build(std::string_view title,
                                      std::initializer_list<std::string_view> headers) const;

private:
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    std::vector<std::int32_t> marks{1};
};

} // namespace evaluation_rows
