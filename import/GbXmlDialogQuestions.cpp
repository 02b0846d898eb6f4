// import/GbXmlDialogQuestions.cpp: the gbXML dialog as the answer of the import's question.
#include "import/GbXmlDialogQuestions.h"

#include "import/gbXMLDlg.h"

bool CGbXmlDialogQuestions::ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) {
    CgbXMLDlg dialog(ui);
    dialog.SetRoot(root);
    if (dialog.DoModal() != IDOK || dialog.GetCurrentBuilding() == nullptr) {
        return false;
    }
    choice = dialog.GetCurrentBuilding()->MakeChoice();
    return true;
}
