// reference/DatabaseItemDialogs.h: the questions of a project load, asked in their two dialogs.
#pragma once

#include "reference/DatabaseItemQuestions.h"

class CAppContext;
class CDatabase;
class CUiContext;
class CWnd;

// What the program gives the database (CDatabase::SetItemQuestions): each question opens its
// dialog modally over `parentWindow` and returns the user's answer.
class CDatabaseItemDialogs : public IDatabaseItemQuestions {
public:
    CDatabaseItemDialogs(CUiContext& ui, CAppContext& context, const CDatabase& database,
                         CWnd* parentWindow = nullptr)
        : ui(ui), context(context), database(database), parentWindow(parentWindow) {}

    bool AskForNewName(CDatabaseItem& projectItem, const CDatabaseItem& databaseItem,
                       std::string_view listCaption, int listIndex) override;
    CDatabaseItem* AskForReplacement(const CDatabaseItem& projectItem, std::string_view listCaption,
                                     int listIndex, std::string_view elementName) override;

private:
    CUiContext& ui;
    CAppContext& context;
    const CDatabase& database;
    CWnd* parentWindow;
};
