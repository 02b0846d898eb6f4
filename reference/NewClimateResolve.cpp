// reference/NewClimateResolve.cpp: the location a project document carries, matched with the climate list.
#include "reference/NewClimate.h"

#include "platform/Archive.h"
#include "reference/ClimateList.h"
#include "reference/ClimateQuestions.h"

#include <cstdint>
#include <vector>

namespace {

CNewClimate& AddToList(CClimateList& list, std::unique_ptr<CNewClimate> location) {
    CNewClimate& added = *location;
    list.GetLocations().push_back(std::move(location));
    list.StoreFile();
    return added;
}

// The placeholder's record is the same every time, and a climate year long: made once.
const std::vector<std::uint8_t>& PlaceholderRecord() {
    static const std::vector<std::uint8_t> record = [] {
        auto placeholder = std::make_unique<CNewClimate>();
        placeholder->SetName(std::string(kPlaceholderLocationName));
        CArchive bytes;
        placeholder->Serialize(bytes);
        return bytes.TakeBytes();
    }();
    return record;
}

} // namespace

void CNewClimate::WritePlaceholder(CArchive& ar) {
    const std::vector<std::uint8_t>& record = PlaceholderRecord();
    ar.WriteRaw(record.data(), record.size());
}

CNewClimate* CNewClimate::ReadAndResolve(CArchive& ar, CClimateList& list, std::string& storedName) {
    // Every project without a location holds the placeholder as it was written: known by its bytes,
    // it needs no climate year read.
    if (ar.SkipIfNext(PlaceholderRecord())) {
        storedName = kPlaceholderLocationName;
        return nullptr;
    }
    auto read = std::make_unique<CNewClimate>();
    read->Serialize(ar);
    storedName = read->GetName();
    if (read->GetName() == kPlaceholderLocationName) {
        return nullptr;
    }
    IClimateQuestions* questions = list.GetQuestions();
    if (CNewClimate* found = list.Find(read->GetName())) {
        if (!found->IsDifferent(*read)) {
            return found;
        }
        const bool renamed = questions != nullptr && questions->AskForNewName(*read);
        return renamed ? &AddToList(list, std::move(read)) : found;
    }
    CNewClimate* chosen = questions != nullptr ? questions->AskForReplacement(*read) : nullptr;
    return chosen != nullptr ? chosen : &AddToList(list, std::move(read));
}
