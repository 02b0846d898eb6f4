// reference/DatabaseItemDialogs.cpp: the conflict and removed-item dialogs as the answers of a project load.
#include "reference/DatabaseItemDialogs.h"

#include "reference/DatabaseItemConflictDlg.h"
#include "reference/DatabaseItemRemovedDlg.h"

bool CDatabaseItemDialogs::AskForNewName(CDatabaseItem& projectItem, const CDatabaseItem& databaseItem,
                                         std::string_view listCaption, int listIndex) {
    CDatabaseItemConflictDlg dialog(ui, context, projectItem, databaseItem, listCaption, listIndex,
                                    parentWindow);
    dialog.DoModal();
    return dialog.GetChoice() == 1;
}

// The dialog names the item and its list; the element is not part of its question.
CDatabaseItem* CDatabaseItemDialogs::AskForReplacement(const CDatabaseItem& projectItem,
                                                       std::string_view listCaption, int listIndex,
                                                       std::string_view) {
    CDatabaseItemRemovedDlg dialog(ui, database, projectItem, listCaption, listIndex, parentWindow);
    dialog.DoModal();
    return dialog.GetChosenItem();
}
