// model/GbXmlQuestions.h: the question a gbXML import asks: which building and which of its rooms.
#pragma once

#include <string>
#include <vector>

class XmlElem;

// A ticked room: its "Space" element and the BlowerDoorValue of its building, the leakage the
// room takes when it gives none itself [1/h]; -1 when the file gives none.
struct CGbXmlRoomChoice {
    const XmlElem* space = nullptr;
    float airTightness = -1.0f;
};

// The building the user took over and the rooms ticked, as the import reads them.
struct CGbXmlBuildingChoice {
    const XmlElem* building = nullptr; // the "Building" element: its "id" becomes the project's key
    std::string displayName;           // the name the user chose it by: the project's name
    std::string description;
    std::string buildingType;          // "buildingType" as written
    std::vector<CGbXmlRoomChoice> rooms; // in the building's order
};

// Asked once per import, after the file was found to hold a building; the program answers with
// its dialog, tests with a scripted answer. The elements pointed to belong to `root`.
class IGbXmlQuestions {
public:
    virtual ~IGbXmlQuestions() = default;

    // True with `choice` filled when the user took a building; false when the user cancelled.
    virtual bool ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) = 0;
};

// Program-wide state, reached through CAppContext::State<CGbXmlImportQuestions>(): who answers.
// Without anyone (a program without windows) every import ends as if cancelled.
struct CGbXmlImportQuestions {
    IGbXmlQuestions* questions = nullptr; // not owned
};
