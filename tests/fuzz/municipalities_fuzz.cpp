// Feeds arbitrary text to the municipality list reader, into the current table and then into the
// older one. A read may refuse the list with a message; it must not fault, the tables must stay
// within their capacities and hold only numbers of the list's range, and a lookup through both
// must not fault either.
#include "evaluation/Municipality.h"
#include "xml/XmlDoc.h"

#include "FuzzContext.h"

#include <cstdint>
#include <cstdlib>

namespace {

void CheckTable(const CMunicipalityList& table) {
    if (static_cast<int>(table.GetEntries().size()) >= table.GetCapacity()) {
        std::abort();
    }
    for (const CMunicipality& municipality : table.GetEntries()) {
        if (municipality.GetNumber() < 1 || municipality.GetNumber() > 10000) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CFuzzContext fuzz;
    const XmlDoc xml(std::string_view(reinterpret_cast<const char*>(data), size), XmlLoadKind::Text);
    (void)LoadMunicipalities2020(fuzz.app, xml);
    (void)LoadMunicipalities(fuzz.app, xml);
    const CMunicipalities& tables = fuzz.app.State<CMunicipalities>();
    CheckTable(tables.current);
    CheckTable(tables.older);
    for (const CMunicipality& municipality : tables.older.GetEntries()) {
        (void)FindMunicipality(fuzz.app, municipality.GetNumber(), nullptr);
    }
    (void)FormatMunicipalityClipboardList(tables);
    return 0;
}
