// Feeds arbitrary bytes, as a gbXML file, to the document's XML import, with an answer to the
// import's question that takes every room of the first building. A file that cannot be read ends
// with a message; a building that is read must store to bytes that load, and write its project
// XML.
#include "FuzzContext.h"

#include "import/gbXMLBuilding.h"
#include "model/GbXmlQuestions.h"

#include <cstdint>

namespace {

class CEveryRoom : public IGbXmlQuestions {
public:
    bool ChooseBuilding(const XmlElem& root, CGbXmlBuildingChoice& choice) override {
        const std::vector<std::unique_ptr<CgbXMLBuilding>> buildings = ReadGbXmlBuildings(root);
        if (buildings.empty()) {
            return false;
        }
        for (const auto& space : buildings.front()->GetSpaces()) {
            space->SetSelected(1);
        }
        choice = buildings.front()->MakeChoice();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFileFuzzContext fuzz;
    static CEveryRoom answer;
    fuzz.app.State<CGbXmlImportQuestions>().questions = &answer;
    fuzz.Prepare(data, size);
    fuzz.ImportXmlFile();
    return 0;
}
