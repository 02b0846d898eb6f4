// pages/InputPropPage.cpp: binding a page to its element, accepting, navigation, help and keys.
#include "pages/InputPropPage.h"

#include "app/DocumentViews.h"
#include "app/InsertMenu.h"
#include "model/ElementDocument.h"
#include "model/InputPage.h"
#include "pages/PageTitles.h"
#include "ui/DataExchange.h"
#include "ui/Help.h"
#include "ui/PopupMenu.h"
#include "ui/RichEditCtrl.h"
#include "ui/ShownNumbers.h"
#include "ui/UiContext.h"

namespace {

// Connects a property page to the input element it shows. SetElement stores the pointer, lets the
// element fill the page's members and sends them to the controls; edits raise `modified`, and
// TakeChanges hands the values back when the page is applied or walked on from. Apply, the
// navigation buttons and TakeUnseen share that flag and the TakesNothing test, so a held or
// blocked element gets nothing. SafeUpdateData reaches the controls only once the first fill has
// set `controlsExist`.
constexpr int kMaxNameChars = 256;
const CCharFormat kTitleFormat{"Arial", 150, true, RGB(102, 114, 135)};

} // namespace

bool IsEditingBlockedFor(const CInputPage* element) {
    const IElementDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    return document != nullptr && document->IsEditingBlocked();
}

CInputPropPage::CInputPropPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                               std::string_view helpTopic)
    : CPropertyPage(ui, dialogTemplate), helpPath(ui.GetHelpFilePath()), view(view) {
    helpPath += "::/html/";
    helpPath += helpTopic;
    // A dot anywhere in the topic counts as its extension: "int_gain" has none and ends up as
    // "::/html/int_gain.htm" behind the help file's path.
    if (helpTopic.find('.') == std::string_view::npos) {
        helpPath += ".htm";
    }
    On(PageControl::kNext, Notification::Clicked, &CInputPropPage::OnNextPage);
    On(PageControl::kPrevious, Notification::Clicked, &CInputPropPage::OnPreviousPage);
    On(PageControl::kName, Notification::EditChange, &CInputPropPage::OnCtrlChanged);
    On(PageControl::kComment, Notification::EditChange, &CInputPropPage::OnCtrlChanged);
    On(PageControl::kHelp, Notification::Clicked, &CInputPropPage::OnHelp);
}

void CInputPropPage::SetElement(CInputPage* newElement) {
    element = newElement;
    modified = 0;
    // The kept numbers belong to the former element's fill. Left in place, they could make
    // ShowsAsFilled true and hand the old element's value to the new one.
    ShownNumbers().Clear();
    if (element == nullptr) {
        return;
    }
    element->FillPage(*this);
    if (IElementDocument* document = element->GetDocument()) {
        document->SetCurrentElement(element);
    }
    SafeUpdateData(false);
}

CAppContext* CInputPropPage::GetAppContext() const {
    IElementDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    return document != nullptr ? document->GetAppContext() : nullptr;
}

void CInputPropPage::Unbind() {
    element = nullptr;
    modified = 0;
    ShownNumbers().Clear();
}

bool CInputPropPage::SafeUpdateData(bool saveAndValidate) {
    return controlsExist == 0 || UpdateData(saveAndValidate);
}

void CInputPropPage::DoDataExchange(CDataExchange& dx) {
    if (noName == 0) {
        DDX_Text(dx, PageControl::kName, name);
        DDV_MaxChars(dx, name, kMaxNameChars);
    }
    if (noComment == 0) {
        DDX_Text(dx, PageControl::kComment, comment);
        DDV_MaxChars(dx, comment, CInputPage::kMaxCommentChars);
    }
    DDX_Control(dx, PageControl::kTitle, title);
    // The title line is output only, so saving stops here. DDX_Control has to come before
    // WriteTitle, which writes through the `title` pointer it binds.
    if (dx.saveAndValidate) {
        return;
    }
    WriteTitle();
    // Set by the first exchange into the controls. SafeUpdateData does nothing until then, so that
    // first one has to come through UpdateData itself.
    controlsExist = 1;
}

void CInputPropPage::WriteTitle() {
    if (element == nullptr) {
        return;
    }
    title->SetDefaultCharFormat(kTitleFormat);
    title->SetWindowText(PageTitle(element->GetType()));
}

// An element that holds a measure's values while a run lasts gets its own values back when the
// run ends: what it took from the page now would be lost then. While editing is blocked nothing
// on the page could be changed: a tab switch is all it can hold.
bool CInputPropPage::TakesNothing() const {
    return element == nullptr || element->HoldsMeasureValues() || IsEditingBlocked();
}

bool CInputPropPage::TakeChanges() {
    // True also when there was nothing to take, so callers can go on; false comes from a refusing
    // element alone. `modified` is left for the callers to clear after success.
    if (modified == 0 || TakesNothing()) {
        return true;
    }
    if (element->TakeFromPage(*this) == 0) {
        return false;
    }
    if (treeView != nullptr) {
        treeView->UpdateElementText(*element);
    }
    return true;
}

void CInputPropPage::TakeUnseen() {
    // A mere tab switch (1) is not enough here, while TakeChanges takes at 1 and 2. The result is
    // dropped and `modified` stays 2, so the next TakeChanges asks the element again and any
    // refusal is then shown.
    if (modified != kValueChanged || TakesNothing()) {
        return;
    }
    const CUiContext::CQuietScope quiet(Ui());
    element->TakeFromPage(*this);
}

int CInputPropPage::Apply() {
    if (!TakeChanges()) {
        return 0;
    }
    if (modified == 0 && element != nullptr) {
        element->FillPage(*this);
        SafeUpdateData(false);
    }
    modified = 0;
    return 1;
}

void CInputPropPage::UpdateReadOnly() {
    // Both calls also undo themselves: with no element bound, the window is enabled and the holds
    // are let go.
    EnableWindow(element == nullptr || !element->HoldsMeasureValues());
    HoldControls(*this, IsEditingBlocked());
}

bool CInputPropPage::IsEditingBlocked() const {
    return IsEditingBlockedFor(element);
}

// A control kept usable may hold others (a group of them): they are held one by one.
void CInputPropPage::HoldControls(CWnd& window, bool blocked) {
    for (CWnd* control : window.GetChildren()) {
        const bool usable = IsUsableWhileBlocked(*control);
        control->HoldDisabled(blocked && !usable);
        if (usable) {
            HoldControls(*control, blocked);
        }
    }
}

bool CInputPropPage::IsUsableWhileBlocked(const CWnd& control) const {
    const int id = control.GetDlgCtrlID();
    // Compares with helpButtonId, not kHelp: a page with a help button of its own uses the usual
    // one for another job, which has to be held.
    return !control.MayChangeValue() || id == PageControl::kPrevious || id == PageControl::kNext ||
           id == PageControl::kTitle || id == helpButtonId;
}

void CInputPropPage::ReplaceValue(int, int, CDatabaseItem*, CDatabaseItem*, float, float, float, float) {}

void CInputPropPage::OnNextPage() {
    if (!TakeChanges()) {
        return;
    }
    // Cleared before moving, so that showing the next element finds no changes still waiting to be
    // taken.
    modified = 0;
    if (element == nullptr) {
        return;
    }
    if (CInputPage* next = element->GetNext()) {
        MoveTo(*next);
        return;
    }
    PopUpInsertMenu();
}

void CInputPropPage::OnPreviousPage() {
    if (!TakeChanges()) {
        return;
    }
    modified = 0;
    if (element == nullptr) {
        return;
    }
    if (CInputPage* previous = element->GetPrevious()) {
        MoveTo(*previous);
    }
}

void CInputPropPage::OnTabSwitched() {
    // The guard drops the flag on every way out, also when an override of OnCtrlChanged throws.
    // With the flag up, the base version takes a page from 0 to 1 but leaves one at 2, since
    // max(2, 1) is 2.
    struct CSwitching {
        int& flag;
        explicit CSwitching(int& flag) : flag(flag) { flag = 1; }
        ~CSwitching() { flag = 0; }
    } switching(tabSwitching);
    OnCtrlChanged();
}

void CInputPropPage::MoveTo(CInputPage& target) {
    view.ShowItem(&target, true);
    if (treeView != nullptr) {
        treeView->SelectElement(target);
    }
}

// Right-aligned at the button's bottom-right corner; the main window owns it, so that its
// commands go where the menu bar's go.
void CInputPropPage::PopUpInsertMenu() {
    const CWnd* button = GetDlgItem(PageControl::kNext);
    const CRect corner = button != nullptr ? button->GetClientRect() : CRect();
    const CPoint point =
        button != nullptr ? button->ClientToScreen(CPoint(corner.right, corner.bottom)) : CPoint();
    // `menu` has to live until TrackPopupMenu returns, because the submenu handed over comes from
    // it.
    const CMenu menu = MakeInsertMenu();
    TrackPopupMenu(Ui(), *menu.GetSubMenu(0), TPM_RIGHTALIGN, point, GetTopLevel());
}

void CInputPropPage::SetHelpButton(int id) {
    helpButtonId = id;
    On(id, Notification::Clicked, &CInputPropPage::OnHelp);
}

void CInputPropPage::OnHelp() {
    ::ShowHelpTopic(Ui(), helpPath);
}

// Only the help file's path is put in front, so `topic` must bring its own "::/" part, unlike the
// constructor's topic.
void CInputPropPage::ShowHelpTopic(std::string_view topic) {
    ::ShowHelpTopic(Ui(), Ui().GetHelpFilePath() + std::string(topic));
}

bool CInputPropPage::OnHelpInfo(const CHelpInfo& info) {
    // Help asked for something other than a window counts as handled, without opening the page's
    // topic.
    if (info.context != HelpContext::Window) {
        return true;
    }
    return ::ShowHelpTopic(Ui(), helpPath);
}

bool CInputPropPage::PreTranslateKey(const CKeyEvent& key) {
    if (key.key == Key::Tab && key.ctrl) {
        return true;
    }
    return CPropertyPage::PreTranslateKey(key);
}
