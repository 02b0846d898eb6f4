// What a saved project must give back of each element when it is opened again, and what a database
// edit or a load's answer may change of it: kind, name, comment, the zone a zone connection faces,
// the copies of its items' values a construction stores, and the item each of its links holds with
// the item's values, read twice, through the element's links and from the project XML it writes
// (in the form the program exports and in the version-7 form, which writes every choice, in use
// or not).
#pragma once

#include "envelope/ConstrPage.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementType.h"
#include "model/InputPage.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/DatabaseItem.h"
#include "reference/DatabaseLists.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzzing {

// An item's values as it stores them, its name left out: what tells two items of one name apart,
// to the bit.
using CItemValues = std::vector<std::uint8_t>;

inline CItemValues ValuesOf(const CDatabaseItem& item) {
    const std::unique_ptr<CDatabaseItem> copy = item.CopyOrClone();
    copy->SetName({});
    CArchive archive;
    copy->Serialize(archive);
    return archive.TakeBytes();
}

// An item a link holds: the list it comes from, its name (empty for a link without item) and its
// values. In a record expected of a file that does not name the item, `any` lets the link hold
// any item of its list; one expected after a change that may have given the item other values
// has none, and takes any.
struct CItemRecord {
    int list = -1;
    std::string name;
    CItemValues values;
    bool any = false;
    auto operator<=>(const CItemRecord&) const = default;
};

// An attribute of project XML that names an item, with its value ("egendefinert" for the user's
// own value): each writer of an element's choices, listed here apart from the links the elements
// list themselves, so that a link an element leaves out of its list is still seen. In a record
// expected after a change, `alternatives` are the other values the attribute may hold where the
// element's links cannot tell which list its value names; a written record has none.
struct CXmlItemRecord {
    std::string attribute;
    std::string value;
    std::vector<std::string> alternatives;
    auto operator<=>(const CXmlItemRecord&) const = default;
};

// A value a construction stores beside a link, in force where the user typed it as his own (a
// U-value beside the construction, a heat capacity beside the layer); while it is not his own,
// it is the value of the item the link holds, as the item holds it. In a record expected after a
// change of that item, or of a file that writes it rounded, `any` value will do; of an export
// that writes no item choice of the element (the pair of a zone connection stands once, with one
// side's choices), its own value or the item's.
struct CStoredCopy {
    int list = -1;
    std::string item; // the name of the item linked; empty for none
    float value = 0;
    int own = 0;
    float itemValue = 0; // the item's, where one is linked
    bool any = false;
    bool anyOwn = false; // the element writes no item choice of its own (a connection's second side)
    auto operator<=>(const CStoredCopy&) const = default;
};

struct CElementRecord {
    int type = 0;
    std::string name;
    std::string comment;
    std::string facing;                   // the zone a zone connection faces
    std::vector<CStoredCopy> stored;      // a construction's U-value and heat capacity
    std::vector<CItemRecord> items;       // through the element's links, in their order
    std::vector<CXmlItemRecord> xmlItems; // as its own element of project XML names them, both forms
    auto operator<=>(const CElementRecord&) const = default;
};

// The records of the elements a file stores, sorted: the formats may order a zone's children
// otherwise (project XML makes a connection's twin last in its zone).
using CProjectRecord = std::vector<CElementRecord>;

// The attributes that name items, by element tag ("" for any element). The version-7 form writes
// a window's two shadings apart, and every choice whether it is in use or not.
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
    {"", "const_sun_shading"},
    {"", "var_sun_shading"},
    {"", "furniture"},
    {"", "working_days"},
    {"door", "type"},
};

// The prefix of the attributes read from the version-7 form.
inline constexpr std::string_view kVersion7 = "v7 ";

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

// The item attributes of the element of `index` that `key` wrote, each named with `prefix`.
inline void AddXmlItems(const CXmlByKey& index, const std::string& key, std::string_view prefix,
                        std::vector<CXmlItemRecord>& items) {
    const auto written = index.find(key);
    if (written == index.end()) {
        return;
    }
    const XmlElem& element = *written->second;
    const std::string tag = element.GetName();
    for (const CXmlItemAttribute& named : kXmlItemAttributes) {
        if (!named.tag.empty() && named.tag != tag) {
            continue;
        }
        if (const XmlAttr* attribute = FindXmlAttribute(element, named.attribute)) {
            items.push_back({std::string(prefix) + std::string(named.attribute), attribute->GetValue(), {}});
        }
    }
}

// The project's XML in both forms, each indexed by key.
struct CWrittenXml {
    CXmlByKey current;
    CXmlByKey version7;
};

template <class Item>
CStoredCopy StoredCopyOf(float value, int own, const Item* item, float (Item::*itemValue)() const) {
    return {item != nullptr ? item->GetListIndex() : -1,
            item != nullptr ? item->GetName() : std::string(),
            value,
            own,
            item != nullptr ? (item->*itemValue)() : 0.0f,
            false,
            false};
}

// The values a construction stores beside its construction and layer.
inline std::vector<CStoredCopy> StoredCopiesOf(const CInputPage& element) {
    const auto* construction = dynamic_cast<const CConstrPage*>(&element);
    if (construction == nullptr) {
        return {};
    }
    CConstructionData data;
    construction->GetConstructionData(data);
    return {StoredCopyOf(data.uValue, data.ownConstruction, data.construction, &CConstruction::GetUValue),
            StoredCopyOf(data.heatCapacity, data.ownLayer, data.layer, &CAccLayer::GetHeatCapacity)};
}

inline std::string FacingOf(const CInputPage& element) {
    const auto* connection = dynamic_cast<const CZoneConnection*>(&element);
    const CZone* zone = connection != nullptr ? connection->GetConnectedZone() : nullptr;
    return zone != nullptr ? zone->GetNameText() : std::string();
}

inline void AddRecords(CInputPage& element, const CWrittenXml& xml, CProjectRecord& records) {
    if (element.IsLeftOutOfFiles()) {
        return;
    }
    // The energy supply's own comment names the layout of its stored records; what the user
    // writes goes to its carriers' comments.
    const bool userComment = element.GetType() != ElementType::Energy;
    CElementRecord record{element.GetType(),
                          element.GetNameText(),
                          userComment ? element.GetComment() : "",
                          FacingOf(element),
                          StoredCopiesOf(element),
                          {},
                          {}};
    for (const CItemLink& link : element.GetItemLinks()) {
        const CDatabaseItem* item = link.GetItem();
        record.items.push_back({link.GetListIndex(), item != nullptr ? item->GetName() : std::string(),
                                item != nullptr ? ValuesOf(*item) : CItemValues(), false});
    }
    AddXmlItems(xml.current, element.GetKey(), {}, record.xmlItems);
    AddXmlItems(xml.version7, element.GetKey(), kVersion7, record.xmlItems);
    records.push_back(std::move(record));
    for (const auto& child : element.GetChildren()) {
        AddRecords(*child, xml, records);
    }
}

inline CProjectRecord RecordOf(CInputPage& project) {
    const std::unique_ptr<XmlElem> current = project.WriteXml();
    const std::unique_ptr<XmlElem> version7 = project.WriteXmlV7();
    CWrittenXml xml;
    IndexByKey(*current, xml.current);
    IndexByKey(*version7, xml.version7);
    CProjectRecord records;
    AddRecords(project, xml, records);
    std::sort(records.begin(), records.end());
    return records;
}

// An item a command gave another name or other values on purpose, or took another item in place
// of: a database edit, a load's answer to its question about an item.
struct CItemChange {
    int list = -1;
    std::string from;
    std::string to;
};
using CItemChanges = std::vector<CItemChange>;

// `changes` followed by `later`: an item a later change names by its changed name keeps its first
// name as the one changed.
inline void AddChanges(CItemChanges& changes, const CItemChanges& later) {
    for (const CItemChange& change : later) {
        const auto earlier = std::ranges::find_if(changes, [&](const CItemChange& first) {
            return first.list == change.list && first.to == change.from;
        });
        if (earlier != changes.end()) {
            earlier->to = change.to;
        } else {
            changes.push_back(change);
        }
    }
}

// The name that an item of list `list` named `name` bears after `changes`.
inline std::string ChangedName(int list, const std::string& name, const CItemChanges& changes) {
    for (const CItemChange& change : changes) {
        if (change.list == list && change.from == name) {
            return change.to;
        }
    }
    return name;
}

// What an attribute naming `xml.value` must name after `changes`. The element's links tell which
// list the value names: where a link of a list that renamed it holds it, only the new name will
// do. Where links of several lists hold items of that name, each list's name is taken; where none
// does, the value may stay or take any change's new name of it.
inline void ExpectChanged(CXmlItemRecord& xml, const std::vector<CItemRecord>& links,
                          const CItemChanges& changes) {
    std::vector<std::string> names;
    for (const CItemRecord& link : links) {
        if (link.name == xml.value) {
            names.push_back(ChangedName(link.list, link.name, changes));
        }
    }
    if (names.empty()) {
        names.push_back(xml.value);
        for (const CItemChange& change : changes) {
            if (change.from == xml.value) {
                names.push_back(change.to);
            }
        }
    }
    xml.value = names.front();
    std::erase(names, xml.value);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    xml.alternatives = std::move(names);
}

// `record` with each link that held a changed item holding its new name, and each attribute of
// its XML that named it naming the new name.
inline CProjectRecord Changed(CProjectRecord record, const CItemChanges& changes) {
    for (CElementRecord& element : record) {
        for (CXmlItemRecord& xml : element.xmlItems) {
            ExpectChanged(xml, element.items, changes);
        }
        for (CStoredCopy& copy : element.stored) {
            copy.any = copy.any ||
                       (copy.own == 0 && std::ranges::any_of(changes, [&copy](const CItemChange& change) {
                            return change.list == copy.list && change.from == copy.item;
                        }));
            copy.item = ChangedName(copy.list, copy.item, changes);
        }
        for (CItemRecord& item : element.items) {
            const std::string name = ChangedName(item.list, item.name, changes);
            if (std::ranges::any_of(changes, [&](const CItemChange& change) {
                    return change.list == item.list && change.from == item.name;
                })) {
                item.values.clear();
            }
            item.name = name;
        }
    }
    std::sort(record.begin(), record.end());
    return record;
}

// What an import gives back of the project XML exported from the project `record` holds: the
// export is of the current form alone, and it names only the choices in use (not a window's
// shading of the kind it does not use, a floor's edge insulation it does not have, a door's type
// beside its own U-value), so that the import leaves every link it does not name on the reader's
// item of choice.
inline CProjectRecord AsExported(CProjectRecord record) {
    for (CElementRecord& element : record) {
        std::erase_if(element.xmlItems,
                      [](const CXmlItemRecord& xml) { return xml.attribute.starts_with(kVersion7); });
        for (CStoredCopy& copy : element.stored) {
            copy.any = true;
            copy.anyOwn = element.xmlItems.empty();
        }
        for (CItemRecord& item : element.items) {
            item.any = std::ranges::none_of(
                element.xmlItems, [&item](const CXmlItemRecord& xml) { return xml.value == item.name; });
        }
    }
    return record;
}

inline bool ItemAgrees(const CItemRecord& expected, const CItemRecord& actual) {
    return expected.list == actual.list &&
           (expected.any ||
            (expected.name == actual.name && (expected.values.empty() || expected.values == actual.values)));
}

inline bool XmlItemAgrees(const CXmlItemRecord& expected, const CXmlItemRecord& actual) {
    return expected.attribute == actual.attribute &&
           (expected.value == actual.value || std::ranges::count(expected.alternatives, actual.value) != 0);
}

inline bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// A stored value taken from an item is the item's; one expected to the bit is that. Which item a
// link holds the links' records tell.
inline bool StoredAgrees(const CStoredCopy& expected, const CStoredCopy& actual) {
    const bool item = actual.own == 0 && !actual.item.empty();
    return (expected.anyOwn || expected.own == actual.own) &&
           (!item || SameFloat(actual.value, actual.itemValue)) &&
           (expected.any || SameFloat(expected.value, actual.value));
}

// Whether `actual` is what `expected` (made by Changed) says.
inline bool Agrees(const CElementRecord& expected, const CElementRecord& actual) {
    return expected.type == actual.type && expected.name == actual.name &&
           expected.comment == actual.comment && expected.facing == actual.facing &&
           std::ranges::equal(expected.stored, actual.stored, StoredAgrees) &&
           std::ranges::equal(expected.items, actual.items, ItemAgrees) &&
           std::ranges::equal(expected.xmlItems, actual.xmlItems, XmlItemAgrees);
}

// The records of `from` that agree with none of `other`'s.
inline CProjectRecord Unmatched(const CProjectRecord& from, const CProjectRecord& other, bool fromExpected) {
    CProjectRecord unmatched;
    std::vector<bool> taken(other.size(), false);
    for (const CElementRecord& record : from) {
        bool found = false;
        for (std::size_t i = 0; i < other.size() && !found; ++i) {
            found = !taken[i] && (fromExpected ? Agrees(record, other[i]) : Agrees(other[i], record));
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

// Writes the changes, the records of `expected` that `actual` lacks and those it has in their place.
inline void ReportDifference(const CProjectRecord& expected, const CProjectRecord& actual,
                             const CItemChanges& changes) {
    const auto print = [](const char* what, const CProjectRecord& records) {
        for (const CElementRecord& record : records) {
            std::fprintf(stderr, "%s: type %d \"%s\" comment \"%s\" facing \"%s\" stored", what, record.type,
                         record.name.c_str(), record.comment.c_str(), record.facing.c_str());
            for (const CStoredCopy& copy : record.stored) {
                std::fprintf(stderr, " %.9g%s (item \"%s\" %.9g)", static_cast<double>(copy.value),
                             copy.own != 0 ? " own" : "", copy.item.c_str(),
                             static_cast<double>(copy.itemValue));
            }
            std::fprintf(stderr, " items");
            for (const CItemRecord& item : record.items) {
                std::fprintf(stderr, " %d:\"%s\"%s", item.list, item.name.c_str(),
                             item.any ? " (or any)" : "");
            }
            std::fprintf(stderr, " xml");
            for (const CXmlItemRecord& item : record.xmlItems) {
                std::fprintf(stderr, " %s=\"%s\"", item.attribute.c_str(), item.value.c_str());
                for (const std::string& alternative : item.alternatives) {
                    std::fprintf(stderr, "|\"%s\"", alternative.c_str());
                }
            }
            std::fprintf(stderr, "\n");
        }
    };
    for (const CItemChange& change : changes) {
        std::fprintf(stderr, "changed in list %d: \"%s\" to \"%s\"\n", change.list, change.from.c_str(),
                     change.to.c_str());
    }
    print("expected, not found", Unmatched(expected, actual, true));
    print("found, not expected", Unmatched(actual, expected, false));
}

// Whether `actual` holds what `expected` (made by Changed) says.
inline bool AgreesWhole(const CProjectRecord& expected, const CProjectRecord& actual) {
    return expected.size() == actual.size() && Unmatched(expected, actual, true).empty() &&
           Unmatched(actual, expected, false).empty();
}

} // namespace fuzzing
