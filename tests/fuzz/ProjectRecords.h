// What a saved project must give back of each element when it is opened again, and what a database
// edit or a load's answer may change of it: kind, name, comment and the item each of its links
// holds, read twice, through the element's links and from the project XML it writes.
#pragma once

#include "model/ElementType.h"
#include "model/InputPage.h"
#include "reference/DatabaseLists.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzzing {

// An item a link holds: the list it comes from and its name (empty for a link without item).
struct CItemRecord {
    int list = -1;
    std::string name;
    auto operator<=>(const CItemRecord&) const = default;
};

// An attribute of project XML that names an item, with its value ("egendefinert" for the user's
// own value): each writer of an element's choices, listed here apart from the links the elements
// list themselves, so that a link an element leaves out of its list is still seen.
struct CXmlItemRecord {
    std::string attribute;
    std::string value;
    auto operator<=>(const CXmlItemRecord&) const = default;
};

struct CElementRecord {
    int type = 0;
    std::string name;
    std::string comment;
    std::vector<CItemRecord> items;       // through the element's links, in their order
    std::vector<CXmlItemRecord> xmlItems; // as its own element of project XML names them
    auto operator<=>(const CElementRecord&) const = default;
};

// The records of the elements a file stores, sorted: the formats may order a zone's children
// otherwise (project XML makes a connection's twin last in its zone).
using CProjectRecord = std::vector<CElementRecord>;

// The attributes that name items, by element tag ("" for any element).
struct CXmlItemAttribute {
    std::string_view tag;
    std::string_view attribute;
};
inline constexpr CXmlItemAttribute kXmlItemAttributes[] = {
    {"", "construction"},
    {"", "internal_layer"},
    {"", "internal_layer2"},
    {"", "wall_construction"},
    {"", "wall_internal_layer"},
    {"", "window_type"},
    {"", "edge_insulation_product"},
    {"", "unheated_zone"},
    {"", "ground_condition"},
    {"", "pane_type"},
    {"", "frame_type"},
    {"", "sun_shading"},
    {"", "furniture"},
    {"", "working_days"},
    {"door", "type"},
};

inline const XmlAttr* FindXmlAttribute(const XmlElem& element, std::string_view name) {
    for (const auto& attribute : element.GetAttributes()) {
        if (attribute->GetName() == name) {
            return attribute.get();
        }
    }
    return nullptr;
}

// The elements of project XML by their "id", the key of the element that wrote each.
using CXmlByKey = std::map<std::string, const XmlElem*, std::less<>>;

inline void IndexByKey(const XmlElem& element, CXmlByKey& index) {
    if (const XmlAttr* key = FindXmlAttribute(element, "id")) {
        index.emplace(key->GetValue(), &element);
    }
    for (const auto& child : element.GetChildren()) {
        if (child != nullptr) {
            IndexByKey(*child, index);
        }
    }
}

inline std::vector<CXmlItemRecord> XmlItemsOf(const XmlElem* element) {
    std::vector<CXmlItemRecord> items;
    if (element == nullptr) {
        return items;
    }
    const std::string tag = element->GetName();
    for (const CXmlItemAttribute& named : kXmlItemAttributes) {
        if (!named.tag.empty() && named.tag != tag) {
            continue;
        }
        if (const XmlAttr* attribute = FindXmlAttribute(*element, named.attribute)) {
            items.push_back({std::string(named.attribute), attribute->GetValue()});
        }
    }
    return items;
}

inline void AddRecords(CInputPage& element, const CXmlByKey& xml, CProjectRecord& records) {
    if (element.IsLeftOutOfFiles()) {
        return;
    }
    // The energy supply's own comment names the layout of its stored records; what the user
    // writes goes to its carriers' comments.
    const bool userComment = element.GetType() != ElementType::Energy;
    CElementRecord record{
        element.GetType(), element.GetNameText(), userComment ? element.GetComment() : "", {}, {}};
    for (const CItemLink& link : element.GetItemLinks()) {
        const CDatabaseItem* item = link.GetItem();
        record.items.push_back({link.GetListIndex(), item != nullptr ? item->GetName() : std::string()});
    }
    const auto written = xml.find(element.GetKey());
    record.xmlItems = XmlItemsOf(written != xml.end() ? written->second : nullptr);
    records.push_back(std::move(record));
    for (const auto& child : element.GetChildren()) {
        AddRecords(*child, xml, records);
    }
}

inline CProjectRecord RecordOf(CInputPage& project) {
    const std::unique_ptr<XmlElem> xml = project.WriteXml();
    CXmlByKey index;
    IndexByKey(*xml, index);
    CProjectRecord records;
    AddRecords(project, index, records);
    std::sort(records.begin(), records.end());
    return records;
}

// An item a command gave another name on purpose, or took another item in place of: a database
// edit's rename, a load's answer to its question about an item.
struct CItemChange {
    int list = -1;
    std::string from;
    std::string to;
};
using CItemChanges = std::vector<CItemChange>;

// `record` with each link that held a changed item holding its new name.
inline CProjectRecord Changed(CProjectRecord record, const CItemChanges& changes) {
    for (CElementRecord& element : record) {
        for (CItemRecord& item : element.items) {
            for (const CItemChange& change : changes) {
                if (change.list == item.list && change.from == item.name) {
                    item.name = change.to;
                    break;
                }
            }
        }
    }
    std::sort(record.begin(), record.end());
    return record;
}

// Whether `actual` holds what `expected` (made by Changed) says. The XML does not say which list
// an attribute's item is of: its value may stay, or be a change's new name for it in any list (a
// list holds each name once, so a link whose item took another name cannot hold the old one).
inline bool XmlItemAgrees(const CXmlItemRecord& expected, const CXmlItemRecord& actual,
                          const CItemChanges& changes) {
    if (expected.attribute != actual.attribute) {
        return false;
    }
    return expected.value == actual.value || std::ranges::any_of(changes, [&](const CItemChange& change) {
               return change.from == expected.value && change.to == actual.value;
           });
}

inline bool Agrees(const CElementRecord& expected, const CElementRecord& actual,
                   const CItemChanges& changes) {
    return expected.type == actual.type && expected.name == actual.name &&
           expected.comment == actual.comment && expected.items == actual.items &&
           std::ranges::equal(expected.xmlItems, actual.xmlItems,
                              [&](const CXmlItemRecord& a, const CXmlItemRecord& b) {
                                  return XmlItemAgrees(a, b, changes);
                              });
}

// The records of `from` that agree with none of `other`'s.
inline CProjectRecord Unmatched(const CProjectRecord& from, const CProjectRecord& other,
                                const CItemChanges& changes, bool fromExpected) {
    CProjectRecord unmatched;
    std::vector<bool> taken(other.size(), false);
    for (const CElementRecord& record : from) {
        bool found = false;
        for (std::size_t i = 0; i < other.size() && !found; ++i) {
            found = !taken[i] &&
                    (fromExpected ? Agrees(record, other[i], changes) : Agrees(other[i], record, changes));
            if (found) {
                taken[i] = true;
            }
        }
        if (!found) {
            unmatched.push_back(record);
        }
    }
    return unmatched;
}

// Writes the records of `expected` that `actual` lacks and those it has in their place.
inline void ReportDifference(const CProjectRecord& expected, const CProjectRecord& actual,
                             const CItemChanges& changes) {
    const auto print = [](const char* what, const CProjectRecord& records) {
        for (const CElementRecord& record : records) {
            std::fprintf(stderr, "%s: type %d \"%s\" comment \"%s\" items", what, record.type, record.name.c_str(),
                         record.comment.c_str());
            for (const CItemRecord& item : record.items) {
                std::fprintf(stderr, " %d:\"%s\"", item.list, item.name.c_str());
            }
            std::fprintf(stderr, " xml");
            for (const CXmlItemRecord& item : record.xmlItems) {
                std::fprintf(stderr, " %s=\"%s\"", item.attribute.c_str(), item.value.c_str());
            }
            std::fprintf(stderr, "\n");
        }
    };
    for (const CItemChange& change : changes) {
        std::fprintf(stderr, "changed in list %d: \"%s\" to \"%s\"\n", change.list, change.from.c_str(),
                     change.to.c_str());
    }
    print("expected, not found", Unmatched(expected, actual, changes, true));
    print("found, not expected", Unmatched(actual, expected, changes, false));
}

// Whether `actual` holds what `expected` holds, each element's items changed as `changes` say.
inline bool AgreesWhole(const CProjectRecord& expected, const CProjectRecord& actual,
                        const CItemChanges& changes) {
    return expected.size() == actual.size() && Unmatched(expected, actual, changes, true).empty() &&
           Unmatched(actual, expected, changes, false).empty();
}

} // namespace fuzzing
