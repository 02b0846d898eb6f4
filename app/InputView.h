// app/InputView.h: the page view: the right pane, one property page per element type, showing
// the page of the current element.
#pragma once

#include "app/DocumentViews.h"
#include "pages/InputPropPage.h"
#include "reference/DatabaseView.h"
#include "ui/PropertySheet.h"
#include "ui/View.h"

#include <memory>
#include <vector>

class CDatabase;
class CDatabaseItem;

// Holds a sheet of 28 pages, page i for element type code i, its tab strip hidden: only
// ShowItem changes the page. The shown page stays shown until another replaces it, and only the
// shown page is bound to an element. Database and climate edits reach every page; global changes
// and standard values reach the shown one.
// When the focus comes to the view itself, it goes on to the page control that last had it.
// The view sets no scroll size and paints no background: the backend shows the view in a
// scroll area that scrolls when the pane is smaller than the sheet, and paints the sheet.
class CInputView : public CView, public IInputView, public IDatabaseView {
public:
    explicit CInputView(CUiContext& ui);
    ~CInputView() override;

    // Makes the sheet inside the view, once the view is in its pane.
    void CreateSheet();
    // The database tells the view of edits from now until the view goes.
    void RegisterWith(CDatabase& editedDatabase);

    bool ShowItem(CInputPage* element, bool validate) override;
    // The shown page greys what it could not give back (CInputPropPage::UpdateReadOnly), so that
    // nothing is typed there.
    void UpdateReadOnly();
    CInputPage* GetCurrentElement() override;
    CInputPage* GetShownElement() const override;
    void ForgetShownElement() override;
    void SetTreeView(IElementTreeView* tree) override;
    void TakeShownPageUnseen() override;

    CInputPropPage* GetCurrentPage() const { return shown; }
    CInputPropPage& GetPage(int type) const { return *pages.at(static_cast<std::size_t>(type)); }
    CPropertySheet& GetSheet() { return sheet; }

    void NotifyDatabaseChanged() override;
    void NotifyClimateDatabaseChanged() override;
    void ReplaceValueOnPage(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                            float oldValue, float newValue, float oldValue2, float newValue2) override;
    void SetNormativeValuesOnPage() override;

    void OnSetFocus(CWnd* previous) override;
    void OnFocusLeft(CWnd& holder) override { savedFocus = &holder; }

private:
    void MarkDocumentModified();

    std::vector<std::unique_ptr<CInputPropPage>> pages; // before the sheet, which goes first
    CPropertySheet sheet;
    CInputPropPage* shown = nullptr; // never cleared once set
    CDatabase* database = nullptr;   // link: told of this view, not owned
    CWnd* savedFocus = nullptr;      // the control that had the focus when it left the view
};
