// reference/Database.cpp: making the database, its lists and the views it tells about edits.
#include "reference/Database.h"

#include "platform/AppContext.h"
#include "platform/DataFileSettings.h"

#include <algorithm>
#include <utility>

// The paths are settled before loading, which needs them. The table names this database before the
// load but points at its lists only afterwards.
CDatabase::CDatabase(CAppContext& context) : replacedFile(MakeReplacedFileKeeper()), context(context) {
    const std::string name = GetDataFileName(context.Settings(), kDatabaseFileSetting);
    filePath = context.Paths().ResolveDataFile(name);
    installedPath = context.Paths().FindInstalledDataFile(name);
    CDatabaseLists& table = context.State<CDatabaseLists>();
    table.SetDatabase(this);
    LoadSaveDatabase(FileAccess::Load);
    table.PointAt(&lists);
}

// Clears the table only while it still names this database, so that a successor's entries survive.
CDatabase::~CDatabase() {
    CDatabaseLists& table = context.State<CDatabaseLists>();
    if (table.GetDatabase() != this) {
        return; // another database has taken the table since
    }
    table.SetDatabase(nullptr);
    table.PointAt(nullptr);
}

DatabaseItemList& CDatabase::GetList(int listIndex) {
    return lists.at(static_cast<std::size_t>(listIndex));
}

void CDatabase::AddView(IDatabaseView& view) {
    if (std::find(views.begin(), views.end(), &view) == views.end()) {
        views.push_back(&view);
    }
}

void CDatabase::RemoveView(IDatabaseView& view) {
    std::erase(views, &view);
}

// `target` must not be `source`, since it is cleared first. The links to the replaced items are
// not owning, so `source` must outlive their use.
void CDatabase::CopyItemList(DatabaseItemList& target, const DatabaseItemList& source) {
    target.clear();
    for (const auto& item : source) {
        target.push_back(item->Clone());
        target.back()->SetReplacedItem(item.get());
    }
}

// `replaced` keeps the old items alive until the function returns, after the users are notified
// and the links cleared.
void CDatabase::ReplaceItemList(DatabaseItemList& target, DatabaseItemList& source, bool notify) {
    const DatabaseItemList replaced = std::exchange(target, std::move(source));
    // A moved-from list is only sure to be valid, not empty.
    source.clear();
    if (notify) {
        for (const auto& item : target) {
            item->NotifyUsers();
        }
    }
    // Done without `notify` too, as the links would otherwise point at items destroyed on return.
    for (const auto& item : target) {
        item->SetReplacedItem(nullptr);
    }
}
