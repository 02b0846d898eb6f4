// model/InputRows.h: the label and value rows of an element's table in the input report.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CMultilineTable;

// The rows of an input table "Beskrivelse" / "Verdi", in the order they are added.
struct CInputRows {
    std::vector<std::string> labels;
    std::vector<std::string> cells;

    // The decimal comma applies to the whole cell, names in it included.
    void Add(std::string_view label, std::string cell);
    // A cell shown as it is (a name).
    void AddText(std::string_view label, std::string cell);
    // The table titled `title` with these rows.
    std::unique_ptr<CMultilineTable> MakeTable(std::string_view title) const;
};
