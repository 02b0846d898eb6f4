// reference/DatabaseLists.h: the twenty lists of the component database, what they hold, the table to them.
#pragma once

#include "reference/DatabaseItem.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class CDatabase;

inline constexpr int kDatabaseListCount = 20;

// A list owns its items, in the order the user sees them.
using DatabaseItemList = std::vector<std::unique_ptr<CDatabaseItem>>;
using DatabaseItemLists = std::array<DatabaseItemList, kDatabaseListCount>;

// The list of each construction type 0-6 (types 3 and 6, the two sides of a floor divider,
// share list 9), then of each heat-storing layer type 0-2. Elements that read project files
// take the list index of their stored type from it.
inline constexpr std::array<int, 10> kTypeListIndices{4, 5, 6, 9, 7, 8, 9, 1, 2, 3};
inline constexpr int kConstructionTypeCount = 7;
inline constexpr int kLayerTypeCount = 3;

// The list of a construction type or a layer type; -1 for a type that has none.
int ConstructionTypeList(int constructionType);
int LayerTypeList(int layerType);

// What list `listIndex` (0-19) holds: the caption the reconciliation dialogs show, the class of
// its items, and a new default item with the list's construction or layer type (the item each
// list gets when the database file cannot be read).
std::string_view GetListCaption(int listIndex);
const CRuntimeClass& GetListClass(int listIndex);
std::unique_ptr<CDatabaseItem> MakeDefaultItem(int listIndex);
// Whether `item` may stand in list `listIndex`: of the list's class and, for constructions and
// heat-storing layers, of a type whose list it is. An item elsewhere would be shown, edited and
// saved as one of a list it does not belong to, and the database file's reader refuses it.
bool BelongsToList(const CDatabaseItem& item, int listIndex);

// The table through which items and elements find "their" list: the database's own lists, or,
// while the database editor is open, its working lists, so that a name check searches what the
// user is editing. Program-wide state, reached through context.State<CDatabaseLists>(); empty
// until a database points it at its lists.
class CDatabaseLists {
public:
    // Null without lists, and for an index or type that has no list.
    DatabaseItemList* GetList(int listIndex) const;
    DatabaseItemList* GetConstructionList(int constructionType) const;
    DatabaseItemList* GetLayerList(int layerType) const;

    // The program's one database; null while there is none.
    CDatabase* GetDatabase() const { return database; }

    // Used by the database only.
    void SetDatabase(CDatabase* instance) { database = instance; }
    void PointAt(DatabaseItemLists* newLists) { lists = newLists; }
    DatabaseItemLists* GetPointedLists() const { return lists; }

private:
    DatabaseItemLists* lists = nullptr; // link: the database's or the editor's lists, not owned
    CDatabase* database = nullptr;      // link, not owned
};
