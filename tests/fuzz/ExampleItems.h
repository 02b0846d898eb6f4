// What an imported example must hold: each item its project XML names, as written there, where
// the database holds an item of that name (an edit may have renamed the example's item away). The
// project's own XML, in the form it exports, must name the same item wherever both name one; an
// element of the file that the project's XML lacks was lost.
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
    const CXmlByPath read = IndexByPath(*file.GetRoot());
    const CXmlByPath imported = IndexByPath(*written);
    for (const auto& [path, element] : read) {
        const auto found = imported.find(path);
        if (found == imported.end()) {
            std::fprintf(stderr, "The import of %s lost %s.\n", example.filename().c_str(), path.c_str());
            std::abort();
        }
        for (const CXmlItemAttribute& named : kXmlItemAttributes) {
            if (!named.tag.empty() && named.tag != element->GetName()) {
                continue;
            }
            const XmlAttr* asRead = FindXmlAttribute(*element, named.attribute);
            const XmlAttr* asHeld = FindXmlAttribute(*found->second, named.attribute);
            if (asRead != nullptr && asHeld != nullptr && held.contains(asRead->GetValue()) &&
                asRead->GetValue() != asHeld->GetValue()) {
                std::fprintf(stderr, "The import of %s gave %s %s=\"%s\" in place of \"%s\".\n",
                             example.filename().c_str(), path.c_str(), std::string(named.attribute).c_str(),
                             asHeld->GetValue().c_str(), asRead->GetValue().c_str());
                std::abort();
            }
        }
    }
}

} // namespace fuzzing
