// Feeds arbitrary bytes to the climate element's archive reader: after the first byte, the
// element in the current layout, whose stored location is matched with a small climate list, or,
// when the first byte is odd, the older programs' element. A malformed element may only end in
// an archive error. An element that loads must answer its queries and store again to bytes that
// load to the same location and store to the same bytes.
#include "model/ModelClasses.h"
#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/ClimateQuestions.h"
#include "xml/XmlElem.h"

#include "FuzzContext.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the list's location of a changed one, and adds a missing one.
class CFirstAnswers : public IClimateQuestions {
public:
    bool AskForNewName(CNewClimate&) override { return false; }
    CNewClimate* AskForReplacement(const CNewClimate&) override { return nullptr; }
};

// One context for the whole run: a list of the default location and "Oslo".
struct CClimateFuzz : fuzzing::CFuzzContext {
    CFirstAnswers answers;
    CClassRegistry registry;
    std::array<Bytes, 2> stores;

    CClimateFuzz() {
        CClimateList& list = app.State<CClimateList>();
        list.GetLocations().push_back(std::make_unique<CNewClimate>());
        list.GetLocations().push_back(std::make_unique<CNewClimate>());
        list.GetLocations().back()->SetName("Oslo");
        list.SetQuestions(&answers);
        registry.Register(CInputPage::runtimeClass);
        RegisterModelClasses(registry);
    }
};

void Load(CClimateFuzz& fuzz, CClimate& climate, std::span<const std::uint8_t> bytes) {
    CArchive ar(bytes, fuzz.registry);
    ar.SetContext(&fuzz.app);
    climate.Serialize(ar);
}

// The element's bytes in the buffer of `slot`, valid until that slot stores again.
const Bytes& Store(CClimateFuzz& fuzz, std::size_t slot, CClimate& climate) {
    return fuzzing::StoreInto(fuzz.stores.at(slot), &fuzz.app,
                              [&climate](CArchive& ar) { climate.Serialize(ar); });
}

void Query(CClimate& climate) {
    CErrorList errors;
    climate.Validate(errors, 0);
    (void)climate.WriteXmlV7();
    (void)climate.FormatSourceText();
    (void)climate.GetHourTemperature(364, 23);
    CTreeInsertRecord record;
    climate.GetTreeInsertStruct(record);
}

// Loads the input, then checks the round trip; false when the input was refused.
bool CheckElement(CClimateFuzz& fuzz, std::span<const std::uint8_t> bytes) {
    CClimateList& list = fuzz.app.State<CClimateList>();
    CClimate climate(nullptr, list);
    try {
        Load(fuzz, climate, bytes);
    } catch (const CArchiveException&) {
        return false;
    }
    fuzz.app.State<COlderProgramImport>() = COlderProgramImport();
    Query(climate);
    const Bytes& stored = Store(fuzz, 0, climate);
    CClimate again(nullptr, list);
    Load(fuzz, again, stored);
    if (again.GetClimateData() != climate.GetClimateData() || Store(fuzz, 1, again) != stored) {
        std::abort();
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CClimateFuzz fuzz;
    if (size < 1) {
        return 0;
    }
    fuzz.app.State<COlderProgramImport>().kliFile = data[0] & 1;
    CheckElement(fuzz, std::span<const std::uint8_t>(data + 1, size - 1));
    // Locations a load added go again: every input meets the same list.
    fuzz.app.State<COlderProgramImport>() = COlderProgramImport();
    fuzz.app.State<CClimateList>().GetLocations().resize(2);
    return 0;
}
