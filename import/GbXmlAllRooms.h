// import/GbXmlAllRooms.h: the answer to the gbXML import's question where no one can be asked.
#pragma once

#include "model/GbXmlQuestions.h"

// Takes every room of every building of the file, as a user who chooses each building in the
// dialog and takes "Velg alle rom" would. The building the dialog lists first (by its display
// name) gives the project its key, name, description and building type.
class CGbXmlAllRooms : public IGbXmlQuestions {
public:
    // False only for a file without a building.
    bool ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) override;
};
