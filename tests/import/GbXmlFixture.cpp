// The import tests' document, context and scripted answer.
#include "GbXmlFixture.h"

#include "app/AppClasses.h"
#include "model/ElementType.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/DatabaseTestSupport.h"
#include "xml/XmlDoc.h"

#include <stdexcept>

namespace gbxml_test {

// Counts the question before anything else, so `asked` also rises on a cancel, which leaves
// `choice` untouched. A `building` outside the file's list, negative included, throws from `at`.
bool CScriptedAnswer::ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) {
    ++asked;
    if (cancel) {
        return false;
    }
    std::vector<std::unique_ptr<CgbXMLBuilding>> buildings = ReadGbXmlBuildings(root);
    CgbXMLBuilding& chosen = *buildings.at(static_cast<std::size_t>(building));
    const auto& spaces = chosen.GetSpaces();
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        // `rooms` holds positions among the chosen building's spaces, from 0. Each space is set
        // either way, so no earlier selection shows through; with three spaces and rooms {0, 2}
        // the ticks become 1, 0, 1. A position past the last space matches nothing and goes
        // unnoticed.
        const bool ticked = allRooms || std::find(rooms.begin(), rooms.end(), static_cast<int>(i)) != rooms.end();
        spaces[i]->SetSelected(ticked ? 1 : 0);
    }
    // Comes after the loop because the ticks are kept on the building's own spaces.
    choice = chosen.MakeChoice();
    return true;
}

namespace {

// The context goes in before the climate and the project are constructed on the document. The cast
// holds because the page handed to SetProject is the CProject made here.
CProject& MakeProject(CSimpleDocument& document, CTestContext& test) {
    document.SetAppContext(&test.Context());
    document.SetClimate(std::make_unique<CClimate>(&document, test.Context().State<CClimateList>()));
    return static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
}

} // namespace

// Members are initialised in the order the header declares them: `test` first, then `database`,
// `document` and `project`, each needing those before it. The comma expression registers the
// classes and writes TERVAK.dat before the CDatabase is constructed on the same context.
CGbXmlFixture::CGbXmlFixture()
    : database((RegisterProgramObjects(test.Context()),
                database_test::WriteAll(test.Paths().GetDataFolder() / "TERVAK.dat",
                                        CDatabase::Store(database_test::DefaultLists())),
                std::make_unique<CDatabase>(test.Context()))),
      project(MakeProject(document, test)) {
    test.Context().State<CGbXmlImportQuestions>().questions = &answer;
}

// The context holds a bare pointer to `answer`, which is destroyed before the other members;
// clearing it here keeps it from dangling while they go.
CGbXmlFixture::~CGbXmlFixture() {
    test.Context().State<CGbXmlImportQuestions>().questions = nullptr;
}

// The XML and the read context are new for each call but the project is not, so a second import in
// one test meets what the first left.
int CGbXmlFixture::Import(std::string_view text) {
    XmlDoc xml;
    xml.LoadText(text);
    CXmlReadContext context(test.Context());
    return project.ReadXml(xml, context);
}

int CGbXmlFixture::ImportBody(std::string_view body, std::string_view rootAttributes) {
    return Import("<gbXML " + std::string(rootAttributes) + ">" + std::string(body) + "</gbXML>");
}

std::vector<CZone*> CGbXmlFixture::Zones() const {
    std::vector<CZone*> zones;
    for (const auto& child : project.GetChildren()) {
        if (auto* zone = dynamic_cast<CZone*>(child.get())) {
            zones.push_back(zone);
        }
    }
    return zones;
}

// The first zone wins when several share the name.
CZone& CGbXmlFixture::ZoneNamed(std::string_view name) const {
    for (CZone* zone : Zones()) {
        if (zone->GetNameText() == name) {
            return *zone;
        }
    }
    throw std::out_of_range("no zone " + std::string(name));
}

std::vector<int> CGbXmlFixture::ChildTypes(const CInputPage& element) {
    std::vector<int> types;
    for (const auto& child : element.GetChildren()) {
        types.push_back(child->GetType());
    }
    return types;
}

std::vector<std::string> CGbXmlFixture::Messages() {
    return database_test::Messages(test.MessageBox());
}

std::string Campus(std::string_view content) {
    return "<Campus id=\"c1\">" + std::string(content) + "</Campus>";
}

// Attributes given by the caller replace the default whole, the id included. Texts go in unescaped
// here and in the other helpers, so a caller writes & as an entity.
std::string Building(std::string_view spaces, std::string_view attributes) {
    return "<Building " + std::string(attributes) + "><Name>Bygg</Name>" + std::string(spaces) + "</Building>";
}

std::string Space(std::string_view id, std::string_view children, std::string_view attributes) {
    return "<Space id=\"" + std::string(id) + "\" " + std::string(attributes) + ">" + std::string(children) +
           "</Space>";
}

std::string Surface(std::string_view id, std::string_view type, std::string_view space, std::string_view children,
                    std::string_view attributes) {
    return "<Surface id=\"" + std::string(id) + "\" surfaceType=\"" + std::string(type) + "\" " +
           std::string(attributes) + "><AdjacentSpaceId spaceIdRef=\"" + std::string(space) + "\"/>" +
           std::string(children) + "</Surface>";
}

std::string Geometry(std::string_view children) {
    return "<RectangularGeometry>" + std::string(children) + "</RectangularGeometry>";
}

std::string Outline(std::initializer_list<CXyz> points) {
    std::string loop = "<PlanarGeometry><PolyLoop>";
    for (const CXyz& point : points) {
        // Twelve significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. The first
        // point is not repeated at the end.
        loop += FormatString("<CartesianPoint><Coordinate>%.12g</Coordinate><Coordinate>%.12g</Coordinate>"
                             "<Coordinate>%.12g</Coordinate></CartesianPoint>",
                             point[0], point[1], point[2]);
    }
    return loop + "</PolyLoop></PlanarGeometry>";
}

std::string Note(std::string_view text) {
    return "<IMPORTMELDING: " + std::string(text) + ">";
}

std::string Notes(std::initializer_list<std::string_view> texts) {
    std::string comment;
    for (const std::string_view text : texts) {
        comment += (comment.empty() ? "" : "\r\n") + Note(text);
    }
    return comment;
}

} // namespace gbxml_test
