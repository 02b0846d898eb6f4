// What an imported example must hold: each item its project XML names, as written there, where
// the database holds an item of that name (an edit may have renamed the example's item away). The
// project's own XML, in the form it exports, must name the same item wherever both name one; an
// element of the file that the project's XML lacks was lost. The check is itself checked once on
// the examples, against copies with an item changed.
#pragma once

#include "ExampleData.h"
#include "ProjectRecords.h"

#include "model/InputPage.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fuzzing {

// The elements below `element` by their path of tags and names, each with how many elements of
// that path came before it ("zone:Kontor/facade:Sørvegg#0").
using CXmlByPath = std::map<std::string, const XmlElem*>;

inline void IndexByPath(const XmlElem& element, const std::string& path, CXmlByPath& index) {
    std::map<std::string, int> seen;
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const XmlAttr* name = FindXmlAttribute(*child, "name");
        const std::string step =
            child->GetName() + ":" + (name != nullptr ? name->GetValue() : std::string());
        const std::string childPath = path + "/" + step + "#" + std::to_string(seen[step]++);
        index.emplace(childPath, child.get());
        IndexByPath(*child, childPath, index);
    }
}

inline CXmlByPath IndexByPath(const XmlElem& root) {
    CXmlByPath index;
    IndexByPath(root, {}, index);
    return index;
}

// What the elements `imported` holds name otherwise than those `read` from a file, of the items
// `held` names, or the first element of the file they lack: empty when nothing.
inline std::string ItemDifference(const CXmlByPath& read, const CXmlByPath& imported,
                                  const std::set<std::string>& held) {
    for (const auto& [path, element] : read) {
        const auto found = imported.find(path);
        if (found == imported.end()) {
            return "lost " + path;
        }
        for (const CXmlItemAttribute& named : kXmlItemAttributes) {
            if (!named.tag.empty() && named.tag != element->GetName()) {
                continue;
            }
            const XmlAttr* asRead = FindXmlAttribute(*element, named.attribute);
            const XmlAttr* asHeld = FindXmlAttribute(*found->second, named.attribute);
            if (asRead != nullptr && asHeld != nullptr && held.contains(asRead->GetValue()) &&
                asRead->GetValue() != asHeld->GetValue()) {
                return "gave " + path + " " + std::string(named.attribute) + "=\"" + asHeld->GetValue() +
                       "\" in place of \"" + asRead->GetValue() + "\"";
            }
        }
    }
    return {};
}

// Ends the run where the project imported from `example` names another item than the file, of
// those `held` names, or lacks one of its elements.
inline void ExpectItemsOf(const std::filesystem::path& example, CInputPage& project,
                          const std::set<std::string>& held) {
    XmlDoc file;
    file.LoadText(FileText(example));
    const std::unique_ptr<XmlElem> written = project.WriteXml();
    if (file.GetRoot() == nullptr || written == nullptr) {
        return;
    }
    const std::string difference = ItemDifference(IndexByPath(*file.GetRoot()), IndexByPath(*written), held);
    if (!difference.empty()) {
        std::fprintf(stderr, "The import of %s %s.\n", example.filename().c_str(), difference.c_str());
        std::abort();
    }
}

// The names of the items the examples name, of every list.
inline std::set<std::string> ExampleItemNameSet(const std::vector<std::filesystem::path>& examples) {
    std::set<std::string> names;
    for (const std::set<std::string>& list : ExampleItemNames(examples)) {
        names.insert(list.begin(), list.end());
    }
    return names;
}

// The check above sees an item changed in any element of the examples that names one: each
// example's elements against a second reading of the file in which one element's items are
// renamed, element by element. A check that looks at fewer elements ends the run before any input.
inline void ExpectItemCheckSeesEveryElement(const std::vector<std::filesystem::path>& examples) {
    const std::set<std::string> held = ExampleItemNameSet(examples);
    for (const std::filesystem::path& example : examples) {
        XmlDoc file;
        XmlDoc changed;
        file.LoadText(FileText(example));
        changed.LoadText(FileText(example));
        if (file.GetRoot() == nullptr || changed.GetRoot() == nullptr) {
            continue;
        }
        const CXmlByPath read = IndexByPath(*file.GetRoot());
        const CXmlByPath copy = IndexByPath(*changed.GetRoot());
        for (const auto& [path, element] : copy) {
            for (const auto& attribute : element->GetAttributes()) {
                const std::string value = attribute->GetValue();
                if (!held.contains(value) || attribute->GetName() == "name") {
                    continue;
                }
                attribute->SetValue(value + " endret");
                const bool seen = !ItemDifference(read, copy, held).empty();
                attribute->SetValue(value);
                if (!seen) {
                    std::fprintf(stderr, "The import check misses %s of %s changed in %s.\n",
                                 attribute->GetName().c_str(), path.c_str(), example.filename().c_str());
                    std::abort();
                }
            }
        }
    }
}

} // namespace fuzzing
