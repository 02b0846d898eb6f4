// reference/DatabaseItemQuestions.h: the two questions a project load asks about its database items.
#pragma once

#include <string_view>

class CDatabaseItem;

// How a project item that does not match the installed database is settled. Neither question
// can be declined: each ends with one of its answers.
class IDatabaseItemQuestions {
public:
    virtual ~IDatabaseItemQuestions() = default;

    // List `listIndex` holds an item of the same name with other values, `databaseItem`. True:
    // the project's item is to be added under a new name, which has been given to `projectItem`
    // (unique in its list); false: the database's item is to be used. Adding is offered only for
    // an item that belongs to the list (BelongsToList); for another the answer must be false.
    virtual bool AskForNewName(CDatabaseItem& projectItem, const CDatabaseItem& databaseItem,
                               std::string_view listCaption, int listIndex) = 0;

    // The database has no item of that name in list `listIndex`; the element named
    // `elementName` uses it. Null: `projectItem` is to be added; otherwise the item of that list
    // chosen in its place. Adding is offered only for an item that belongs to the list
    // (BelongsToList); for another null takes the list's first item.
    virtual CDatabaseItem* AskForReplacement(const CDatabaseItem& projectItem, std::string_view listCaption,
                                             int listIndex, std::string_view elementName) = 0;
};
