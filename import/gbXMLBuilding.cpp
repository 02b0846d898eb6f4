// import/gbXMLBuilding.cpp: buildings and spaces read from the elements of a gbXML file.
#include "import/gbXMLBuilding.h"

#include "model/GbXmlFields.h"
#include "xml/XmlElem.h"

namespace {

// `name`, else `id`; then " (kind)" for a kind that is given.
std::string DisplayName(const std::string& name, const std::string& id, const std::string& kind) {
    std::string shown = name.empty() ? id : name;
    if (!kind.empty()) {
        shown += " (" + kind + ")";
    }
    return shown;
}

} // namespace

// The display name is put together in the body because it needs the finished id and conditionType.
// A space with id "sp1", no name and conditionType "Heated" is listed as "sp1 (Heated)".
CgbXMLSpace::CgbXMLSpace(const XmlElem& element)
    : element(element), id(ReadXmlString(element, "id")), conditionType(ReadXmlString(element, "conditionType")) {
    const XmlElem* name = FindGbXmlChild(element, "name");
    displayName = DisplayName(name != nullptr ? ReadXmlContentText(*name, 0) : std::string(), id, conditionType);
}

// One pass over the direct children fills the fields, whatever order they come in. Of a repeated
// name or description the last one wins, while spaces add up in file order.
CgbXMLBuilding::CgbXMLBuilding(const XmlElem& element)
    : element(element), id(ReadXmlString(element, "id")), buildingType(ReadXmlString(element, "buildingType")) {
    std::string name;
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string tag = GetXmlElementName(*child);
        if (tag == "name") {
            name = ReadXmlContentText(*child, 0);
        } else if (tag == "description") {
            description = ReadXmlContentText(*child, 0);
        } else if (tag == "infiltrationflow") {
            // Without a blowerdoorvalue the field keeps its initial -1; a read that yields no
            // value sets -1 too.
            if (const XmlElem* value = FindGbXmlChild(*child, "blowerdoorvalue")) {
                airTightness = ReadXmlContentFloat(CGbXmlUnits{}, *value, 0, XmlUnit::None).value_or(-1.0f);
            }
        } else if (tag == "space") {
            // Each space has its own allocation, so the raw pointers the dialog keeps in its list
            // stay valid when this vector grows or moves.
            spaces.push_back(std::make_unique<CgbXMLSpace>(*child));
        }
    }
    displayName = DisplayName(name, id, buildingType);
}

// Reads the marks as they stand at the call, so it belongs after the dialog's OK. The choice
// points at the XML element, so the loaded file must outlive it.
CGbXmlBuildingChoice CgbXMLBuilding::MakeChoice() const {
    CGbXmlBuildingChoice choice{&element, displayName, description, buildingType, {}};
    AddSelectedRooms(choice);
    return choice;
}

// Rooms are appended without clearing or checking for duplicates: a second call on the same choice
// lists them twice. Each room carries the building's air tightness, including the -1 that stands
// for none.
void CgbXMLBuilding::AddSelectedRooms(CGbXmlBuildingChoice& choice) const {
    for (const auto& space : spaces) {
        if (space->IsSelected() != 0) {
            choice.rooms.push_back(CGbXmlRoomChoice{&space->GetElement(), airTightness});
        }
    }
}

// Looks exactly two levels down, campus under the root and building under campus; a building
// nested elsewhere is not found. The results refer into the tree of `root`.
std::vector<std::unique_ptr<CgbXMLBuilding>> ReadGbXmlBuildings(const XmlElem& root) {
    std::vector<std::unique_ptr<CgbXMLBuilding>> buildings;
    for (const auto& campus : root.GetChildren()) {
        if (campus == nullptr || GetXmlElementName(*campus) != "campus") {
            continue;
        }
        for (const auto& building : campus->GetChildren()) {
            if (building != nullptr && GetXmlElementName(*building) == "building") {
                buildings.push_back(std::make_unique<CgbXMLBuilding>(*building));
            }
        }
    }
    return buildings;
}
