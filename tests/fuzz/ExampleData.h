// The example projects the command-sequence target imports, and the data files its program
// starts from: a component database that holds the items the examples name, and a climate file.
#pragma once

#include "FuzzContext.h"

#include "app/AppClasses.h"
#include "model/XmlReadContext.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "reference/EdgeInsulation.h"
#include "reference/NewClimate.h"
#include "reference/UnheatedZone.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "xml/XmlDoc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The example projects in project XML, by name: the program's own, then this target's, which
// hold the items its database puts around the program's examples' items.
inline std::vector<std::filesystem::path> ExampleProjects() {
    std::vector<std::filesystem::path> examples;
    const std::filesystem::path source(TERVAK_SOURCE_DIR);
    for (const std::filesystem::path& folder :
         {source / "examples", source / "tests" / "fuzz" / "examples"}) {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".xml" &&
                FileText(entry.path()).find("<tervak_project") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        examples.insert(examples.end(), found.begin(), found.end());
    }
    return examples;
}

// The items the database adds to each list besides the default and the examples' items: one
// whose name sorts before every other name, listed before the examples' items, and one listed
// after them.
inline std::string ItemBefore(std::size_t list) {
    return "0 Foran " + std::to_string(list);
}
inline std::string ItemAfter(std::size_t list) {
    return "Andre " + std::to_string(list);
}

// The names of items, list by list.
using CItemNames = std::array<std::set<std::string>, kDatabaseListCount>;

inline std::size_t ListOfCaption(std::string_view caption) {
    for (int list = 0; list < kDatabaseListCount; ++list) {
        if (GetListCaption(list) == caption) {
            return static_cast<std::size_t>(list);
        }
    }
    std::fprintf(stderr, "No list has the caption \"%s\".\n", std::string(caption).c_str());
    std::abort();
}

// The items the examples name: each is read with a database of the lists' default items alone,
// which notes every name it lacks with its list.
inline CItemNames ExampleItemNames(const std::vector<std::filesystem::path>& examples) {
    CFuzzContext fuzz;
    RegisterProgramObjects(fuzz.app);
    CItemNames names;
    for (const std::filesystem::path& example : examples) {
        XmlDoc xml;
        xml.LoadText(FileText(example));
        CSimpleDocument document;
        document.SetAppContext(&fuzz.app);
        auto& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
        CXmlReadContext context(fuzz.app);
        project.ReadXml(xml, context);
        for (const CNotedElement& element : context.itemNotes.GetNotedElements()) {
            for (const CItemNote& note : element.links) {
                names[ListOfCaption(note.list)].insert(note.nameRead);
            }
        }
    }
    return names;
}

// Values of more digits than a dialog shows at first glance, apart for each `variant`, given to
// the items ItemBefore and ItemAfter of the kinds that take them: an item dialog that changes a
// value it did not read, or a link that lands on a twin of its item, shows in the values.
inline void GiveOwnValues(CDatabaseItem& item, int variant) {
    const float shift = 0.0125f * static_cast<float>(variant);
    if (auto* edge = dynamic_cast<CEdgeInsulation*>(&item)) {
        edge->SetConductivity(0.0335f + shift);
        edge->SetThickness(7.25f + shift);
    } else if (auto* frame = dynamic_cast<CWindowFrame*>(&item)) {
        frame->SetUValue(1.234f + shift);
        frame->SetEdgePsi(0.0575f + shift);
    } else if (auto* pane = dynamic_cast<CWindowType*>(&item)) {
        pane->SetUValue(0.987f + shift);
    } else if (auto* unheated = dynamic_cast<CUnheatedZone*>(&item)) {
        unheated->SetHeatLossFactor(0.735f + shift);
    }
}

// A database whose lists hold their default item first, then ItemBefore, the items the examples
// name and ItemAfter, each of the default's kind: the examples' elements hold items other than
// their lists' first, and every list offers items on either side of theirs.
inline std::vector<std::uint8_t> DatabaseFile(const std::vector<std::filesystem::path>& examples) {
    const CItemNames named = ExampleItemNames(examples);
    DatabaseItemLists lists;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        DatabaseItemList& list = lists[i];
        list.push_back(MakeDefaultItem(static_cast<int>(i)));
        std::vector<std::string> names{ItemBefore(i)};
        for (const std::string& name : named[i]) {
            if (name != ItemBefore(i) && name != ItemAfter(i)) {
                names.push_back(name);
            }
        }
        names.push_back(ItemAfter(i));
        for (const std::string& name : names) {
            list.push_back(list.front()->CopyOrClone());
            list.back()->SetName(name);
        }
        GiveOwnValues(*list[1], 1);
        GiveOwnValues(*list.back(), 2);
    }
    return CDatabase::Store(lists);
}

// A climate file with the examples' location.
inline std::vector<std::uint8_t> ClimateFile() {
    CClimateList::Locations locations;
    locations.push_back(std::make_unique<CNewClimate>());
    locations.back()->SetName("Oslo");
    return CClimateList::Store(locations);
}

} // namespace fuzzing
