// import/gbXMLBuilding.h: the buildings and rooms of a gbXML file, as the import dialog offers them.
#pragma once

#include "model/GbXmlQuestions.h"

#include <memory>
#include <string>
#include <vector>

class XmlElem;

// One "Space" of a building: how the dialog lists it and whether the user marked it. It points
// into the loaded file, which outlives it.
class CgbXMLSpace {
public:
    explicit CgbXMLSpace(const XmlElem& element);

    // The text of "Name", else the "id"; then " (conditionType)" when the space gives one.
    const std::string& GetDisplayName() const { return displayName; }
    const std::string& GetId() const { return id; }
    const std::string& GetConditionType() const { return conditionType; }
    const XmlElem& GetElement() const { return element; }
    int IsSelected() const { return selected; }
    void SetSelected(int flag) { selected = flag != 0 ? 1 : 0; }

private:
    const XmlElem& element;
    std::string id;
    std::string displayName;
    std::string conditionType;
    int selected = 0;
};

// One "Building" of a campus with its spaces in file order.
class CgbXMLBuilding {
public:
    explicit CgbXMLBuilding(const XmlElem& element);

    // The text of "Name", else the "id"; then " (buildingType)" when the building gives one.
    const std::string& GetDisplayName() const { return displayName; }
    const std::string& GetId() const { return id; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetBuildingType() const { return buildingType; }
    // The BlowerDoorValue of its InfiltrationFlow as written (0 for an empty one); -1 without one.
    float GetAirTightness() const { return airTightness; }
    const std::vector<std::unique_ptr<CgbXMLSpace>>& GetSpaces() const { return spaces; }
    const XmlElem& GetElement() const { return element; }

    // What the import takes: this building and its selected spaces.
    CGbXmlBuildingChoice MakeChoice() const;
    // Appends its selected spaces to the rooms of `choice`.
    void AddSelectedRooms(CGbXmlBuildingChoice& choice) const;

private:
    const XmlElem& element;
    std::string id;
    std::string displayName;
    std::string description;
    std::string buildingType;
    float airTightness = -1.0f; // [1/h]
    std::vector<std::unique_ptr<CgbXMLSpace>> spaces;
};

// Every "Building" of every "Campus" of the gbXML root, in file order.
std::vector<std::unique_ptr<CgbXMLBuilding>> ReadGbXmlBuildings(const XmlElem& root);
