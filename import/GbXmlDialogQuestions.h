// import/GbXmlDialogQuestions.h: the program's answer to the gbXML import's question: dialog 775.
#pragma once

#include "model/GbXmlQuestions.h"

class CUiContext;

// What the program puts in CGbXmlImportQuestions: the dialog opens modally without a parent,
// and OK gives its current building with the rooms marked.
class CGbXmlDialogQuestions : public IGbXmlQuestions {
public:
    explicit CGbXmlDialogQuestions(CUiContext& ui) : ui(ui) {}

    bool ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) override;

private:
    CUiContext& ui;
};
