// reference/UserDefDatabaseDlg.h: the list dialog of one category of user-defined values.
#pragma once

#include "reference/UserDefDatabase.h"
#include "ui/HlpDlg.h"

class CListBox;

constexpr int kUserDefListId = 1163;
constexpr int kUserDefNewId = 1164;
constexpr int kUserDefEditId = 1165;
constexpr int kUserDefDeleteId = 1166;

// Works on `working`, clones that the database owns and takes back only after OK with changes.
// The item dialogs ask it about their names.
class CUserDefDatabaseDlg : public CHlpDlg {
public:
    CUserDefDatabaseDlg(CUiContext& ui, UserDefList& working, int category, CWnd* parentWindow = nullptr);

    bool IsChanged() const { return changed != 0; }
    // Refuses a name that another item than the one being edited has ("Dette navnet er allerede
    // brukt.") and a name of blanks only ("Du må legge inn en beskrivelse av verdien").
    bool CheckName(const std::string& name);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnCancel() override;

private:
    void OnNewItem();
    void OnEditItem();
    void OnDeleteItem();
    CUserDefItem* SelectedItem() const;
    void AddEntry(CUserDefItem& item);

    UserDefList& working;
    int category;
    CListBox* list = nullptr;
    int changed = 0;
    const CUserDefItem* editing = nullptr;
};
