// reference/ClimateDatabaseDlg.h: dialog 382: the climate database: its locations made, copied,
// edited and deleted on a working list.
#pragma once

#include "reference/NewClimate.h"
#include "ui/HlpDlg.h"

#include <memory>
#include <vector>

class CClimateList;
class CListBox;

constexpr int kClimateListId = 1163;
constexpr int kNewLocationId = 1710;
constexpr int kCopyLocationId = 1711;
constexpr int kEditLocationId = 1712;
constexpr int kDeleteLocationId = 1713;

// Works on `working`, copies that the caller owns and installs only when the dialog ends with
// OK and the save choice 1. Every accepted change marks the list modified (an edit whose OK left
// the location as it was is none); OK then asks whether
// to save, Cancel whether to drop the changes. While `list`, whose copies they are, is not saved
// (its file did not read), OK says so in place of the question and takes the changes until the
// program closes.
class CClimateDatabaseDlg : public CHlpDlg {
public:
    using Locations = std::vector<std::unique_ptr<CNewClimate>>;

    CClimateDatabaseDlg(CUiContext& ui, Locations& working, CWnd* parentWindow = nullptr,
                        const CClimateList* list = nullptr);

    int GetSaveChoice() const { return saveChoice; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnNew();
    void OnCopy();
    void OnEdit();
    void OnDelete();
    // Edits `location`, which is not in the list yet; appends it after OK.
    void AddEdited(std::unique_ptr<CNewClimate> location);
    // The selected entry's location; null after "Velg et element i listeboksen".
    CNewClimate* SelectedOrTell();
    void AddEntry(CNewClimate& location);

    Locations& working;
    const CClimateList* savedList; // not owned; null: saved as the user answers
    CListBox* list = nullptr;
    int modified = 0;
    int saveChoice = 0;
};
