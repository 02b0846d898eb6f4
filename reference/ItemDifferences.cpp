// reference/ItemDifferences.cpp: the lines that compare two items value by value.
#include "reference/ItemDifferences.h"

#include "platform/Numbers.h"
#include "reference/DatabaseItem.h"
#include "ui/MessageFormat.h"

#include <array>
#include <charconv>

namespace {

// Compares two items by the texts of their named values, paired by position, and writes a line for
// each pair that differs.
constexpr const char* kDifferenceLine = "%1: %2 i filen, %3 i databasen";

} // namespace

std::string ItemValueText(float value) {
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // which fit the buffer with room to spare.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return WithDecimalComma(std::string(buffer.data(), written.ptr));
}

std::vector<std::string> DescribeDifferences(const CDatabaseItem& projectItem,
                                             const CDatabaseItem& databaseItem) {
    const std::vector<CNamedValue> project = projectItem.GetNamedValues();
    const std::vector<CNamedValue> database = databaseItem.GetNamedValues();
    std::vector<std::string> lines;
    // Stops at the end of the shorter list; the line takes its name from the project's item.
    for (std::size_t i = 0; i < project.size() && i < database.size(); ++i) {
        if (project[i].text != database[i].text) {
            lines.push_back(
                FormatMessageText(kDifferenceLine, {project[i].name, project[i].text, database[i].text}));
        }
    }
    return lines;
}
