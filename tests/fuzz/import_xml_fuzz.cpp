// Feeds arbitrary bytes, as a project XML file, to the document's XML import with every element
// reader of the program. A file that cannot be read ends with a message; a project that is read
// must store to bytes that load, and write its XML again.
#include "FuzzContext.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFileFuzzContext fuzz;
    fuzz.Prepare(data, size);
    fuzz.ImportXmlFile();
    return 0;
}
