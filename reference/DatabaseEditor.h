// reference/DatabaseEditor.h: the editor the component database opens on working copies of its lists.
#pragma once

#include "reference/DatabaseLists.h"

// Runs modally on the working lists (clones of the database's items that keep their users). It
// may add, change and delete items; it keeps that an item with users is not deleted and that a
// new item starts without users. True when the user ended with OK, changed something and
// chose to save the changes.
class IDatabaseEditor {
public:
    virtual ~IDatabaseEditor() = default;
    virtual bool Run(DatabaseItemLists& workingLists) = 0;
};
