// The persons element and the solar panel added to an example project.
#include "ExampleAdditions.h"

#include "app/TERVAKDoc.h"
#include "model/Project.h"
#include "services/Persons.h"
#include "services/SolarPanel.h"

#include <stdexcept>

void AddPersonsAndSolarPanel(CTERVAKDoc& document, std::string_view zoneName) {
    CProject& project = *document.GetProject();
    CInputPage* zone = nullptr;
    // Looks only at the project's direct children and does not stop at a match, so the last of
    // several zones with the same name is taken.
    for (const auto& child : project.GetChildren()) {
        zone = child->GetNameText() == zoneName ? child.get() : zone;
    }
    if (zone == nullptr) {
        throw std::logic_error("the example has no zone " + std::string(zoneName));
    }
    zone->AddChild(std::make_unique<CPersons>(&document, zone), -1).SetName("Personer");
    CSolarPanel::Create(&document, project, -1).SetName("Solcellepanel");
    // Comes after both elements are added and named, so the tree is built from their final names.
    document.RebuildTree();
}
