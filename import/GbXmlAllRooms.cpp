// import/GbXmlAllRooms.cpp: every room of a gbXML file, chosen without a dialog.
#include "import/GbXmlAllRooms.h"

#include "import/gbXMLBuilding.h"
#include "ui/Collate.h"

#include <algorithm>

// Reads the file's buildings, sorts them by display name, selects every space, then makes the
// choice from the first building and adds the others' rooms to it.
bool CGbXmlAllRooms::ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) {
    std::vector<std::unique_ptr<CgbXMLBuilding>> buildings = ReadGbXmlBuildings(root);
    if (buildings.empty()) {
        return false;
    }
    // The stable sort keeps buildings with equal names in the order they were read, which settles
    // which one leads.
    std::stable_sort(buildings.begin(), buildings.end(), [](const auto& a, const auto& b) {
        return CompareUiText(a->GetDisplayName(), b->GetDisplayName()) < 0;
    });
    for (const auto& building : buildings) {
        for (const auto& space : building->GetSpaces()) {
            space->SetSelected(1);
        }
    }
    choice = buildings.front()->MakeChoice();
    for (auto other = buildings.begin() + 1; other != buildings.end(); ++other) {
        (*other)->AddSelectedRooms(choice);
    }
    return true;
}
