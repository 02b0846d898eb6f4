// Feeds arbitrary bytes, as a gbXML file, to the document's XML import, with an answer to the
// import's question that takes every room of every building. A file that cannot be read ends
// with a message; a building that is read must store to bytes that load, and write its project
// XML.
#include "FuzzContext.h"

#include "import/GbXmlAllRooms.h"
#include "model/GbXmlQuestions.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFileFuzzContext fuzz;
    static CGbXmlAllRooms answer;
    fuzz.app.State<CGbXmlImportQuestions>().questions = &answer;
    fuzz.Prepare(data, size);
    fuzz.ImportXmlFile();
    return 0;
}
