// The program on the example projects with the test database and a synthetic climate year, acted
// on as a user: examples imported through the menu, every page walked in the tree, the two
// database editors run and their questions answered.
#pragma once

#include "EditingFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace app_test {

class DatabaseSessionTest : public EditingTest {
protected:
    DatabaseSessionTest() : EditingTest(&WriteSessionDataFiles) {}

    // The test database, and a climate file of a synthetic Oslo and a copy of it named Bergen.
    static void WriteSessionDataFiles(CAppTestContext& context);

    // "Importer fra XML-fil" with the example `name`; a changed project is given up ("Nei").
    void ImportExample(const std::string& name);
    // The climate element, then the project and every element below it, parents first.
    std::vector<CInputPage*> Elements();
    // Every element of the two trees chosen in the tree in turn.
    void WalkEveryPage();
    // The elements of type `type`, in tree order.
    template <class T = CInputPage> std::vector<T*> ElementsOf(int type) {
        std::vector<T*> found;
        for (CInputPage* element : Elements()) {
            if (element->GetType() == type) {
                found.push_back(dynamic_cast<T*>(element));
            }
        }
        return found;
    }
    // Whether an item of the database's lists is at `data` now (an item an edit replaced is gone);
    // compared only, so the pointer may be anything.
    bool IsDatabaseItem(const void* data);
    // In an open editor: selects the entry `name` of the list shown.
    static void SelectEntry(CUserDriver& user, const std::string& name);

    // "Konstruksjonsdatabase...": the item `name` of the list that radio button `listButton`
    // shows is edited in its dialog (`inItemDialog` types there, OK closes it); then OK, and
    // `save` answers whether to save.
    void EditComponentItem(int listButton, const std::string& name,
                           const std::function<void(CUserDriver&)>& inItemDialog, MessageAnswer save);
    // "Klimadatabase...": the location `name` is edited in its dialog (`inLocationDialog` acts
    // there, OK closes it); then OK, and `save` answers whether to save.
    void EditClimateLocation(const std::string& name,
                             const std::function<void(CUserDriver&)>& inLocationDialog, MessageAnswer save);

private:
    // Both editors list their entries in one list box: `showList` fills it, the entry `name` is
    // edited with button `editButton`.
    void EditEntry(int command, const std::function<void(CUserDriver&)>& showList, const std::string& name,
                   int editButton, const std::function<void(CUserDriver&)>& inDialog, MessageAnswer save);
};

} // namespace app_test
