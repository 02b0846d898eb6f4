// Feeds arbitrary bytes, as the cadastre's XML file, to the reader of the energy label's cadastral
// data. A file may be refused with a message; one that reads must name a municipality of the list,
// carry required numbers within their range and identities above 0.
#include "FuzzContext.h"

#include "evaluation/CadastralXml.h"
#include "evaluation/Municipality.h"
#include "model/XmlReadContext.h"
#include "platform/TemporaryFolder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

struct CCadastralFuzz : fuzzing::CFuzzContext {
    CTemporaryFolder folder;
    std::filesystem::path path = folder.GetPath() / "matrikkel.xml";
    CMunicipalityList list{8};
    CCadastralFuzz() { list.Assign({{"Oslo", 301}, {"Bergen", 4601}, {"Drammen", 3005}}); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CCadastralFuzz fuzz;
    std::ofstream(fuzz.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::optional<CCadastralData> read =
        ReadCadastralXml(fuzz.path.string(), CXmlReadContext(fuzz.app), &fuzz.list);
    if (!read) {
        return 0;
    }
    if (read->municipality == nullptr || fuzz.list.Find(read->municipality->GetNumber()) != read->municipality ||
        !(read->gNumber >= 1 && read->gNumber <= 10000) || !(read->bNumber >= 1 && read->bNumber <= 10000)) {
        std::abort();
    }
    for (const std::int64_t id : read->ids) {
        if (id <= 0) {
            std::abort();
        }
    }
    return 0;
}
