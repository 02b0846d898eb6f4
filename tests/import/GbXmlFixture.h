// A document with a new project, a climate element and a component database of default items on
// a context that knows every element class of the program, and a scripted answer to the gbXML
// import's question; helpers that read gbXML text into the project and find what it made.
#pragma once

#include "import/gbXMLBuilding.h"
#include "model/GbXmlQuestions.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/Zone.h"
#include "platform/TestContext.h"
#include "reference/Database.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gbxml_test {

// Takes the building at `building` (file order) and ticks the rooms at `rooms`, or every room
// when `allRooms` is set; or cancels.
class CScriptedAnswer : public IGbXmlQuestions {
public:
    bool ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) override;

    bool cancel = false;
    int building = 0;
    bool allRooms = true;
    std::vector<int> rooms;
    int asked = 0;
};

class CGbXmlFixture {
public:
    CGbXmlFixture();
    ~CGbXmlFixture();

    // Reads `text`, a whole gbXML file, into the project as the document's XML import does: the
    // import's result.
    int Import(std::string_view text);
    // The same with the file's content between "<gbXML ...>" (with `rootAttributes`) and its end.
    int ImportBody(std::string_view body, std::string_view rootAttributes = {});

    std::vector<CZone*> Zones() const;
    CZone& ZoneNamed(std::string_view name) const;
    // The types of the children of `element`, in order.
    static std::vector<int> ChildTypes(const CInputPage& element);
    // The first child of `element` of type `type`, cast to T; throws when there is none.
    template <class T> static T& Child(const CInputPage& element, int type, int index = 0) {
        int seen = 0;
        for (const auto& child : element.GetChildren()) {
            if (child->GetType() == type && seen++ == index) {
                return dynamic_cast<T&>(*child);
            }
        }
        throw std::out_of_range("no such child");
    }
    std::vector<std::string> Messages();

    CTestContext test;
    std::unique_ptr<CDatabase> database;
    CSimpleDocument document;
    CProject& project;
    CScriptedAnswer answer;
};

// A Campus holding `content` (buildings, surfaces, a location).
std::string Campus(std::string_view content);
// A Building named "Bygg" with `spaces` (the Space elements), an "Office" unless told.
std::string Building(std::string_view spaces, std::string_view attributes = R"(id="b1" buildingType="Office")");
// A Space with `children`.
std::string Space(std::string_view id, std::string_view children = "<Name>Rom</Name>",
                  std::string_view attributes = R"(conditionType="Heated")");
// An exterior surface of `type` of the room `space` with `children` (after its AdjacentSpaceId).
std::string Surface(std::string_view id, std::string_view type, std::string_view space, std::string_view children,
                    std::string_view attributes = {});
// "<RectangularGeometry>" with `children`.
std::string Geometry(std::string_view children);
// A point x, y, z in the file's length unit.
using CXyz = std::array<double, 3>;
// "<PlanarGeometry>" with a "PolyLoop" of `points`.
std::string Outline(std::initializer_list<CXyz> points);
// An import note as the elements' comments hold it, without the line break that comes before
// every note but a comment's first.
std::string Note(std::string_view text);
// A comment of these notes and nothing else.
std::string Notes(std::initializer_list<std::string_view> texts);

} // namespace gbxml_test
