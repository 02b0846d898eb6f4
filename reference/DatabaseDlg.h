// reference/DatabaseDlg.h: dialog 165: the component database editor, one list at a time.
#pragma once

#include "reference/DatabaseEditor.h"
#include "ui/HlpDlg.h"

#include <array>

class CAppContext;
class CListBox;

constexpr int kDatabaseListBoxId = 1163;
constexpr int kNewItemId = 1164;
constexpr int kCopyItemId = 1167;
constexpr int kEditItemId = 1165;
constexpr int kDeleteItemId = 1166;

// The radio button that shows each list; the persons' list (15) has none.
struct CDatabaseListButton {
    int id;
    int listIndex;
};
inline constexpr std::array<CDatabaseListButton, 19> kDatabaseListButtons{{
    {1155, 0},  {1154, 1},  {1156, 2},  {1157, 3},  {1370, 4},  {1171, 5},  {1168, 6},
    {1169, 7},  {1369, 8},  {1170, 9},  {1172, 10}, {1161, 11}, {1907, 12}, {2022, 13},
    {2023, 14}, {1286, 16}, {1287, 17}, {1522, 18}, {2038, 19},
}};

// The editor CDatabase::EditDatabase runs on its working lists. No list shows until a radio
// button is clicked. New, Copy, Edit and Delete work on the shown list; each accepted change
// marks the lists changed (an edit whose OK left the item as it was is none), and OK then asks
// whether to save them, or, when the database's file could not be read, says that they are not
// saved and hold until the program closes.
class CDatabaseDlg : public CHlpDlg, public IDatabaseEditor {
public:
    CDatabaseDlg(CUiContext& ui, CAppContext& context, CWnd* parentWindow = nullptr);

    bool Run(DatabaseItemLists& workingLists) override;
    // Makes list `listIndex` current and lists its items' names, each with its item.
    void ShowList(int listIndex);
    int GetCurrentList() const { return currentList; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnListButton(CNotify& notify);
    void OnNewItem();
    void OnCopyItem();
    void OnEditItem();
    void OnDeleteItem();
    // Edits a copy of `source` without users; appends it to the shown list after OK.
    void AddCopyOf(const CDatabaseItem& source);
    CDatabaseItem* SelectedItem() const;
    void AddEntry(CDatabaseItem& item);

    CAppContext& context;
    DatabaseItemLists* lists = nullptr;
    CListBox* listBox = nullptr;
    int currentList = -1;
    int changed = 0;
    int save = 0;
};
