// A project that holds an element of every kind, for tests that visit every page kind.
#pragma once

#include "app/InsertCommands.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "services/Persons.h"

#include "EditingFixture.h"

#include <map>
#include <memory>
#include <string>

namespace app_test {

class ElementKindsTest : public EditingTest {
protected:
    using EditingTest::EditingTest;

    // One element of each kind: the project's first of each, one made by the insert command of
    // each kind it lacks (in its first zone, on that zone's first facade), and occupants, which no
    // command makes.
    std::map<int, CInputPage*> OneOfEachKind() {
        std::map<int, CInputPage*> kinds;
        CollectKinds(*Document().GetClimate(), kinds);
        CollectKinds(Project(), kinds);
        CZone& zone = *ZonesOf(Document()).at(0);
        CInputPage& facade = *kinds.at(ElementType::Wall);
        for (const CInsertCommand& insert : InsertCommands()) {
            if (kinds.contains(insert.type)) {
                continue;
            }
            CInputPage& at = insert.parent == InsertParent::Project ? Project()
                             : insert.parent == InsertParent::Zone  ? static_cast<CInputPage&>(zone)
                                                                    : facade;
            kinds[insert.type] = &Add(at, insert.command, std::string(kElementTypes.at(insert.type).title));
        }
        if (!kinds.contains(ElementType::Persons)) {
            kinds[ElementType::Persons] = &zone.AddChild(std::make_unique<CPersons>(&Document(), &zone), -1);
            Document().RebuildTree();
        }
        return kinds;
    }

private:
    static void CollectKinds(CInputPage& element, std::map<int, CInputPage*>& kinds) {
        kinds.try_emplace(element.GetType(), &element);
        for (const auto& child : element.GetChildren()) {
            CollectKinds(*child, kinds);
        }
    }
};

} // namespace app_test
