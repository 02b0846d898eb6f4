// Feeds arbitrary text to the climate element's XML readers: the root element goes to the
// project XML reader and to the gbXML location reader, against a list of three locations. A read
// may refuse the element with a message; it must not fault, and the element must stand on a
// location of the list, registered as its user and named after it.
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "xml/XmlDoc.h"

#include "FuzzContext.h"

#include <cstdint>
#include <cstdlib>

namespace {

// One context for the whole run: a list of three locations.
struct CClimateFuzz : fuzzing::CFuzzContext {
    CClimateFuzz() {
        const struct {
            const char* name;
            float latitude;
            float longitude;
        } places[] = {{"Oslo", 59.92f, 10.75f}, {"Bergen", 60.39f, 5.32f}, {"Tromsø", 69.65f, 18.96f}};
        for (const auto& place : places) {
            auto location = std::make_unique<CNewClimate>();
            location->SetName(place.name);
            location->SetPosition(place.latitude, place.longitude);
            app.State<CClimateList>().GetLocations().push_back(std::move(location));
        }
    }
};

void CheckStanding(const CClimate& climate) {
    const CNewClimate* location = climate.GetClimateData();
    if (location == nullptr || !location->IsUsedBy(&climate) ||
        climate.GetNameText() != location->GetName()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CClimateFuzz fuzz;
    XmlDoc xml;
    xml.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    const XmlElem* root = xml.GetRoot();
    if (root == nullptr) {
        return 0;
    }
    const CXmlReadContext context(fuzz.app);
    CSimpleDocument document;
    auto& climate = static_cast<CClimate&>(
        document.SetClimate(std::make_unique<CClimate>(&document, fuzz.app.State<CClimateList>())));
    (void)climate.ReadXml(*root, context);
    CheckStanding(climate);
    climate.ReadGbXmlLocation(*root, context);
    CheckStanding(climate);
    (void)climate.WriteXmlV7();
    return 0;
}
