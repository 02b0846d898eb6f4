// app/ListEditDlg.h: dialog 1091, "Listebasert redigering av bygningskonstruksjoner": the facades,
// roofs, floors, windows or doors of the whole project in one table, edited several at once.
#pragma once

#include "app/SortListCtrl.h"
#include "ui/HlpDlg.h"

#include <string>
#include <vector>

class CDatabase;
class CInputPage;
class CInputPropPage;
class CTERVAKDoc;
struct CNotify;

// The table lists the elements of one kind from the model, from the measures or from both, with
// their key figures and a "Sum/snitt" row when there are two or more; a header click sorts it.
// The buttons select every row, edit the selected elements' construction, glazing, door type or
// shading in an item dialog, delete them, import elements from a tab-separated text file and copy
// the table as text. Every change is in force at once; closing the dialog undoes nothing, and
// `HasChanged` tells the caller whether anything changed.
//
// Sources: ListEditDlg.cpp (table, selection, copy), ListEditDlgActions.cpp (edit, delete,
// import, hint line); ListEditTables.h holds the kinds' columns.
class CListEditDlg : public CHlpDlg {
public:
    // `shownPage` is the page the view shows (null: none); neither it nor `document` is owned.
    CListEditDlg(CUiContext& ui, CTERVAKDoc& document, CInputPropPage* shownPage,
                 CWnd* parentWindow = nullptr);

    bool HasChanged() const { return changed; }
    int GetListKind() const { return kind; }
    int GetScope() const { return scope; }
    CSortListCtrl& GetTable() { return table; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnMouseMove(CPoint point, unsigned flags) override;

private:
    // ListEditDlg.cpp
    void OnKindChosen(CNotify& notify);
    void OnScopeChosen(CNotify& notify);
    void FillTable();
    // The elements of the kind in the scope, in the order of the tree.
    std::vector<CInputPage*> CollectElements() const;
    void AddRow(CInputPage& element);
    void AddSumRow(int rowCount);
    void OnSelectAll();
    void OnCopy();
    // The elements of the selected rows, in row order; rows without one are left out.
    std::vector<CInputPage*> SelectedElements() const;

    // ListEditDlgActions.cpp
    void OnEdit();
    void EditConstructions(const std::vector<CInputPage*>& elements);
    void EditOpenings(const std::vector<CInputPage*>& elements);
    void EditDoors(const std::vector<CInputPage*>& elements);
    void EditWindows(const std::vector<CInputPage*>& elements);
    void EditShading(const std::vector<CInputPage*>& elements);
    // After an edit that changed one of `elements`: the shown page shows the new values of its
    // element, the table too, and the dialog counts as changed. An OK that changed none changes
    // nothing.
    void AfterEdit(const std::vector<CInputPage*>& elements, bool changedOne);
    void OnDelete();
    void OnImport();
    void ShowHint(int buttonId);
    CDatabase* GetDatabase() const;

    CSortListCtrl table;
    int kind = 0;
    int scope = 0;
    bool changed = false;
    // Sums of the rows for the "Sum/snitt" row.
    struct CSums {
        float area = 0;          // [m²]
        float ua = 0;            // [W/K]
        float weightedValue = 0; // Σ area × U [W/K], or Σ area × solar factor [m²]
        float capacity = 0;      // Σ area × capacity per area [Wh/K]
    };
    CSums sums;

    // Links (not owned)
    CTERVAKDoc& document;
    CInputPropPage* shownPage;
};
