// import/gbXMLDlg.h: dialog 775, the choice of the building and rooms of a gbXML file.
#pragma once

#include "import/gbXMLBuilding.h"
#include "ui/HlpDlg.h"

#include <memory>
#include <vector>

class CComboBox;
class CListBox;
class XmlElem;

// Offers the buildings of a gbXML file, sorted by their display names, and the rooms of the one
// chosen, in file order, to mark for import. OK marks the rooms selected in the list; a user who
// marks none takes the building without rooms. The caller gives the root before the dialog opens
// and reads the current building after it closed, while the dialog and the file still exist.
class CgbXMLDlg : public CHlpDlg {
public:
    explicit CgbXMLDlg(CUiContext& ui, CWnd* parentWindow = nullptr);

    void SetRoot(const XmlElem& gbXmlRoot) { root = &gbXmlRoot; }
    // The building whose rooms are listed; null while the file has none.
    CgbXMLBuilding* GetCurrentBuilding() const { return current; }
    const std::vector<std::unique_ptr<CgbXMLBuilding>>& GetBuildings() const { return buildings; }

    // The handlers of the combo box's selection and of "Velg alle rom".
    void OnSelchangeBuilding();
    void OnSelectAll();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void FillBuildings();
    void FillSpaces();

    const XmlElem* root = nullptr;
    std::vector<std::unique_ptr<CgbXMLBuilding>> buildings;
    CgbXMLBuilding* current = nullptr;
    CComboBox* buildingCombo = nullptr;
    CListBox* spaceList = nullptr;
};
