// app/InputView.cpp: showing elements' pages and passing notices to them.
#include "app/InputView.h"

#include "model/ElementDocument.h"
#include "model/InputPage.h"
#include "pages/PropertyPages.h"
#include "reference/Database.h"

namespace {

// Whether `window` is still among the descendants of `ancestor`; it may be gone, so it is only
// compared, never used, until it is found.
bool StillHolds(const CWnd& ancestor, const CWnd* window) {
    for (const CWnd* child : ancestor.GetChildren()) {
        if (child == window || StillHolds(*child, window)) {
            return true;
        }
    }
    return false;
}

} // namespace

CInputView::CInputView(CUiContext& ui) : pages(MakePropertyPages(ui, *this)), sheet(ui) {}

CInputView::~CInputView() {
    if (database != nullptr) {
        database->RemoveView(*this);
    }
}

// The pages are added before the sheet is made, so that none is shown before an element is.
void CInputView::CreateSheet() {
    for (const auto& page : pages) {
        sheet.AddPage(*page);
    }
    sheet.Create(*this);
    sheet.GetTabControl().ShowWindow(false);
}

void CInputView::RegisterWith(CDatabase& editedDatabase) {
    database = &editedDatabase;
    database->AddView(*this);
}

// No element shows nothing new: the page shown stays, and that counts as shown. The page that
// gives way lets go of its element: a page holds an element only while it shows it, since the
// element may go while another page is shown (a project read in its place, a deletion for good)
// and every page is told of database edits.
bool CInputView::ShowItem(CInputPage* element, bool validate) {
    if (element == nullptr) {
        return true;
    }
    if (element->GetType() < 0 || element->GetType() >= static_cast<int>(pages.size())) {
        return false;
    }
    if (validate && shown != nullptr && shown->Apply() == 0) {
        return false;
    }
    CInputPropPage& next = GetPage(element->GetType());
    if (shown != nullptr && shown != &next) {
        shown->Unbind();
    }
    shown = &next;
    shown->SetElement(element);
    sheet.SetActivePage(*shown);
    UpdateReadOnly();
    return true;
}

void CInputView::UpdateReadOnly() {
    if (shown != nullptr && shown->GetElement() != nullptr) {
        shown->UpdateReadOnly();
    }
}

CInputPage* CInputView::GetCurrentElement() {
    if (shown == nullptr || shown->Apply() == 0) {
        return nullptr;
    }
    return shown->GetElement();
}

CInputPage* CInputView::GetShownElement() const {
    return shown != nullptr ? shown->GetElement() : nullptr;
}

void CInputView::TakeShownPageUnseen() {
    if (shown != nullptr) {
        shown->TakeUnseen();
    }
}

void CInputView::ForgetShownElement() {
    if (shown != nullptr) {
        shown->Unbind();
    }
}

void CInputView::SetTreeView(IElementTreeView* tree) {
    for (const auto& page : pages) {
        page->SetTreeView(tree);
    }
}

void CInputView::NotifyDatabaseChanged() {
    for (const auto& page : pages) {
        page->OnDatabaseChanged();
    }
    MarkDocumentModified();
}

void CInputView::NotifyClimateDatabaseChanged() {
    for (const auto& page : pages) {
        page->OnClimateDatabaseChanged();
    }
    MarkDocumentModified();
}

void CInputView::ReplaceValueOnPage(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                                    float oldValue, float newValue, float oldValue2, float newValue2) {
    if (shown != nullptr) {
        shown->ReplaceValue(kind, field, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
    }
}

void CInputView::SetNormativeValuesOnPage() {
    if (shown != nullptr) {
        shown->SetNormativeValues();
    }
}

void CInputView::MarkDocumentModified() {
    if (auto* document = dynamic_cast<IElementDocument*>(GetDocument())) {
        document->SetModifiedFlag();
    }
}

// A control on a page that is no longer shown cannot take the focus back: the view keeps it.
void CInputView::OnSetFocus(CWnd*) {
    if (savedFocus != nullptr && StillHolds(*this, savedFocus) && savedFocus->CanTakeInput()) {
        savedFocus->SetFocus();
        return;
    }
    savedFocus = nullptr;
}
