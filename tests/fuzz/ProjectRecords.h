// What a saved project must give back of each element when it is opened again: kind, name,
// comment and the item each of its links holds.
#pragma once

#include "model/ElementType.h"
#include "model/InputPage.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace fuzzing {

struct CElementRecord {
    int type = 0;
    std::string name;
    std::string comment;
    std::vector<std::string> items; // in the element's order of links; empty for a link without item
    auto operator<=>(const CElementRecord&) const = default;
};

// The records of the elements a file stores, sorted: the formats may order a zone's children
// otherwise (project XML makes a connection's twin last in its zone).
using CProjectRecord = std::vector<CElementRecord>;

inline void AddRecords(CInputPage& element, CProjectRecord& records) {
    if (element.IsLeftOutOfFiles()) {
        return;
    }
    // The energy supply's own comment names the layout of its stored records; what the user
    // writes goes to its carriers' comments.
    const bool userComment = element.GetType() != ElementType::Energy;
    CElementRecord record{element.GetType(), element.GetNameText(), userComment ? element.GetComment() : "", {}};
    for (const CItemLink& link : element.GetItemLinks()) {
        record.items.push_back(link.GetItem() != nullptr ? link.GetItem()->GetName() : std::string());
    }
    records.push_back(std::move(record));
    for (const auto& child : element.GetChildren()) {
        AddRecords(*child, records);
    }
}

inline CProjectRecord RecordOf(CInputPage& project) {
    CProjectRecord records;
    AddRecords(project, records);
    std::sort(records.begin(), records.end());
    return records;
}

// The same without the items: what a load keeps whatever its questions were answered.
inline CProjectRecord WithoutItems(CProjectRecord records) {
    for (CElementRecord& record : records) {
        record.items.clear();
    }
    std::sort(records.begin(), records.end());
    return records;
}

// Writes the records of `saved` that `reopened` lacks and those it has in their place.
inline void ReportDifference(const CProjectRecord& saved, const CProjectRecord& reopened) {
    const auto print = [](const char* what, const CProjectRecord& from, const CProjectRecord& other) {
        CProjectRecord missing;
        std::set_difference(from.begin(), from.end(), other.begin(), other.end(), std::back_inserter(missing));
        for (const CElementRecord& record : missing) {
            std::fprintf(stderr, "%s: type %d \"%s\" comment \"%s\" items", what, record.type, record.name.c_str(),
                         record.comment.c_str());
            for (const std::string& item : record.items) {
                std::fprintf(stderr, " \"%s\"", item.c_str());
            }
            std::fprintf(stderr, "\n");
        }
    };
    print("saved, not reopened", saved, reopened);
    print("reopened, not saved", reopened, saved);
}

} // namespace fuzzing
