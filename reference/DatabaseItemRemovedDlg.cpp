// reference/DatabaseItemRemovedDlg.cpp: adding a missing project item or taking another of its list.
#include "reference/DatabaseItemRemovedDlg.h"

#include "reference/Database.h"
#include "reference/DatabaseMessage.h"

namespace {

// Asks what to do with a project item the database lacks, filling a fixed set of controls and
// leaving the choice handling to the base dialog. The constructor hands over the item's name and
// its list's caption, in the order of the two %s, and keeps references to the database and the
// item, so both must outlive the dialog. The overrides then decide whether adding is offered and
// what stands in when it is not.
constexpr CControlTemplate kControls[] = {
    {kReconciliationTextId, ControlKind::Static,
     "Databaseelementet %s (%s) finnes ikke i databasen. Velg en av løsningene under:"},
    {kAddChoiceId, ControlKind::RadioButton, "Legg elementet inn i databasen", kGroup},
    {kAddNoteId, ControlKind::Static, "Elementet legges permanent i databasen."},
    {kOtherChoiceId, ControlKind::RadioButton, "Velg et annet element i databasen:"},
    {kOtherComboId, ControlKind::ComboBox, "", kGroup | kSorted},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{174, "Databaseelement finnes ikke", {280, 130}, kControls};

} // namespace

CDatabaseItemRemovedDlg::CDatabaseItemRemovedDlg(CUiContext& ui, const CDatabase& database,
                                                 const CDatabaseItem& projectItem,
                                                 std::string_view listCaption, int listIndex,
                                                 CWnd* parentWindow)
    : CReconciliationReplaceDlg(ui, kTemplate, {projectItem.GetName(), std::string(listCaption)},
                                parentWindow),
      database(database), projectItem(projectItem), listIndex(listIndex) {
    AppendHelpTopic("::/html/databaseitemremoved.htm");
}

void CDatabaseItemRemovedDlg::FillChoices(CComboBox& choices) const {
    database.FillDatabaseCombo(choices, "", listIndex);
}

// Both conditions are needed: a layer whose own list is 1 fails here for list 3 even when the file
// may be saved.
bool CDatabaseItemRemovedDlg::MayAdd() const {
    return BelongsToList(projectItem, listIndex) && database.MaySaveFile();
}

// Only the unwritten file is explained; an item of another list's type loses choice 0 without a
// note.
std::string CDatabaseItemRemovedDlg::WhyNotOffered(int id) const {
    return id == kAddChoiceId && !database.MaySaveFile() ? std::string(kNotAddedNote) : std::string();
}

// Every list holds an item; the first is the one a new element takes.
CReconciliationReplaceDlg::CChoice CDatabaseItemRemovedDlg::FallbackChoice() const {
    // The address must be that of a CDatabaseItem owned by the list, since GetChosenItem casts the
    // choice back without a check.
    CDatabaseItem& first = *database.GetLists().at(static_cast<std::size_t>(listIndex)).front();
    return {&first, first.GetName()};
}
