// reference/DatabaseItemConflictDlg.cpp: keeping the database's item or adding the project's under a new
// name.
#include "reference/DatabaseItemConflictDlg.h"

#include "platform/AppContext.h"
#include "platform/TrimText.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "reference/DatabaseMessage.h"
#include "reference/ItemDifferences.h"

namespace {

// The question has two %s places; the constructor hands its base the item's name and the list
// caption in that order.
constexpr CControlTemplate kControls[] = {
    {kReconciliationTextId, ControlKind::Static,
     "Databaseelementet %s (%s) er forandret etter at denne filen ble lagret, dette problemet kan løses på "
     "to "
     "måter:"},
    {kUseInstalledChoiceId, ControlKind::RadioButton, "Bruk elementet i databasen", kGroup},
    {IDC_STATIC, ControlKind::Static, "Elementet i den leste filen vil bli tapt neste gang du lagrer."},
    {kRenameChoiceId, ControlKind::RadioButton, "Legg inn et nytt navn på elementet"},
    {IDC_STATIC, ControlKind::Static, "Nytt navn:", kGroup},
    {kNewNameId, ControlKind::Edit},
    {kRenameNoteId, ControlKind::Static, "Etter at elementet har fått nytt navn legges det inn i databasen."},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{173, "Databasekonflikt", {280, 150}, kControls};

} // namespace

// The differences are worked out once, here, while both items still carry the same name; a later
// rename does not alter them. The project item is kept by reference and must outlive the dialog.
CDatabaseItemConflictDlg::CDatabaseItemConflictDlg(CUiContext& ui, CAppContext& context,
                                                   CDatabaseItem& projectItem,
                                                   const CDatabaseItem& databaseItem,
                                                   std::string_view listCaption, int listIndex,
                                                   CWnd* parentWindow)
    : CReconciliationRenameDlg(ui, kTemplate, {projectItem.GetName(), std::string(listCaption)},
                               projectItem.GetName(), parentWindow),
      context(context), projectItem(projectItem), listIndex(listIndex),
      differences(DescribeDifferences(projectItem, databaseItem)) {
    AppendHelpTopic("::/html/databaseconflict.htm");
}

bool CDatabaseItemConflictDlg::OnInitDialog() {
    // The base runs first because the lines below extend the question text it leaves in the
    // control.
    const bool result = CReconciliationRenameDlg::OnInitDialog();
    CWnd* question = GetDlgItem(kReconciliationTextId);
    std::string text = question->GetWindowText();
    for (std::size_t i = 0; i < differences.size() && i < kItemDifferencesShown; ++i) {
        text += "\n" + differences[i];
    }
    // Eight differences give six lines and "og 2 til"; exactly six give no closing line.
    if (differences.size() > kItemDifferencesShown) {
        text += "\nog " + std::to_string(differences.size() - kItemDifferencesShown) + " til";
    }
    question->SetWindowText(text);
    return result;
}

bool CDatabaseItemConflictDlg::Offers(int id) const {
    // Choices other than the rename pass at once. The rename needs both an item that belongs to
    // the list and an empty reason from WhyNotOffered.
    return id != kRenameChoiceId || (BelongsToList(projectItem, listIndex) && WhyNotOffered(id).empty());
}

std::string CDatabaseItemConflictDlg::WhyNotOffered(int id) const {
    const CDatabase* database = context.State<CDatabaseLists>().GetDatabase();
    // Without a database there is no reason to give, so this test does not hold the rename back.
    return id == kRenameChoiceId && database != nullptr && !database->MaySaveFile()
               ? std::string(kNotAddedNote)
               : std::string();
}

// The name without the blanks around it, as the item dialogs take it; the check shows "Dette
// navnet er allerede brukt." itself.
bool CDatabaseItemConflictDlg::AcceptNewName(const std::string& typed) {
    // The trimmed copy is both checked and stored, so the typed blanks never reach the item.
    std::string name = TrimWhiteSpace(typed);
    if (name.empty()) {
        ShowDatabaseMessage(context.MessageBox(), "Du må legge inn et navn på elementet");
        return false;
    }
    // Keeping the old name fails while the list holds the database's item of that name, since that
    // is another object.
    if (!projectItem.IsNameUnique(name, context)) {
        return false;
    }
    // The rename happens here, inside the dialog, so the caller that sees choice 1 finds the item
    // already carrying its new name.
    projectItem.SetName(std::move(name));
    return true;
}
