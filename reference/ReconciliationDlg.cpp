// reference/ReconciliationDlg.cpp: the question's text with its values, and no way out but OK.
#include "reference/ReconciliationDlg.h"

#include "ui/UiContext.h"

#include <algorithm>

namespace {

// Each "%s" in turn replaced by the next value; the values' own text is not searched.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
    // The search goes on behind the inserted value, so a location named "A%sB" stays as it is and
    // cannot swallow the next value. Surplus values are dropped, and surplus "%s" stay in the
    // text.
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

} // namespace

CReconciliationDlg::CReconciliationDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                                       std::vector<std::string> textValues, CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), textValues(std::move(textValues)) {}

// With a user present this is the ordinary dialog. Unattended, no window of the dialog is opened,
// so OnInitDialog does not run and the choice has to be settled here.
int CReconciliationDlg::DoModal() {
    if (!Ui().IsUnattended()) {
        return CHlpDlg::DoModal();
    }
    // Must come before TakeUnattendedAnswer, which reads the choice.
    choice = FirstOfferedChoice();
    Ui().ShowMessage(GetQuestion() + " Valgt: " + TakeUnattendedAnswer(), MessageButtons::Ok,
                     MessageIcon::Information);
    return IDOK;
}

// Works from the template and not from the window, so it can be called without the dialog being
// open.
std::string CReconciliationDlg::GetQuestion() const {
    std::string question = FillPlaceholders(std::string(CaptionOf(kReconciliationTextId)), textValues);
    // For a text of blanks only, find_last_not_of gives npos; adding 1 wraps to 0 and the whole
    // text is erased.
    question.erase(question.find_last_not_of(' ') + 1);
    return question;
}

// Answers not offered are left out. The colon that ends some captions is cut before quoting, since
// it announces a control beside the button and would be out of place in a sentence.
std::string CReconciliationDlg::GetQuestionWithChoices() const {
    std::string answers;
    for (const int id : ChoiceIds()) {
        if (Offers(id)) {
            std::string_view caption = CaptionOf(id);
            if (caption.ends_with(':')) {
                caption.remove_suffix(1);
            }
            answers += (answers.empty() ? "'" : " eller '") + std::string(caption) + "'";
        }
    }
    const std::string question = GetQuestion();
    if (answers.empty()) {
        return question;
    }
    // A question ending in a colon already announces its answers and needs just a blank; with no
    // answers at all the bare question was returned above.
    return question + (question.ends_with(':') ? " " : " Du kan velge ") + answers + ".";
}

bool CReconciliationDlg::Offers(int) const {
    return true;
}

std::string CReconciliationDlg::WhyNotOffered(int) const {
    return {};
}

// Leaves the note as it stands when the answer is offered or no reason is given.
void CReconciliationDlg::ShowWhyNotOffered(int choiceId, int noteId) {
    if (const std::string why = Offers(choiceId) ? std::string() : WhyNotOffered(choiceId); !why.empty()) {
        GetDlgItem(noteId)->SetWindowText(why);
    }
}

// The choice is an index into the radio buttons, not an id; at() throws if the template has no
// such button.
std::string CReconciliationDlg::TakeUnattendedAnswer() {
    const std::vector<int> ids = ChoiceIds();
    return std::string(CaptionOf(ids.at(static_cast<std::size_t>(choice))));
}

std::vector<int> CReconciliationDlg::ChoiceIds() const {
    std::vector<int> ids;
    for (const CControlTemplate& control : GetTemplate().controls) {
        if (control.kind == ControlKind::RadioButton) {
            ids.push_back(control.id);
        }
    }
    return ids;
}

// The view points at the template's own caption and is empty for an unknown id. Where several
// controls share an id, the first one counts.
std::string_view CReconciliationDlg::CaptionOf(int id) const {
    for (const CControlTemplate& control : GetTemplate().controls) {
        if (control.id == id) {
            return control.caption;
        }
    }
    return {};
}

// Falls back on 0 when nothing is offered, so the result alone doesn't prove that the answer is
// available.
int CReconciliationDlg::FirstOfferedChoice() const {
    const std::vector<int> ids = ChoiceIds();
    const auto offered = std::find_if(ids.begin(), ids.end(), [this](int id) { return Offers(id); });
    return offered == ids.end() ? 0 : static_cast<int>(offered - ids.begin());
}

bool CReconciliationDlg::OnInitDialog() {
    CWnd* text = GetDlgItem(kReconciliationTextId);
    // Starts from the text the window already has, so the values are filled in once, at opening.
    text->SetWindowText(FillPlaceholders(text->GetWindowText(), textValues));
    const std::vector<int> ids = ChoiceIds();
    for (const int id : ids) {
        GetDlgItem(id)->EnableWindow(Offers(id));
    }
    // If choice 0 is not offered but choice 1 is, the dialog starts on 1. This is settled before
    // the base's set-up, which in MFC is where members are moved into the controls.
    if (!Offers(ids.at(static_cast<std::size_t>(choice)))) {
        choice = FirstOfferedChoice();
    }
    return CHlpDlg::OnInitDialog();
}
