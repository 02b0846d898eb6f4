// reference/NewClimateResolve.cpp: the location a project document carries, matched with the climate list.
#include "reference/NewClimate.h"

#include "reference/ClimateList.h"
#include "reference/ClimateQuestions.h"

namespace {

CNewClimate& AddToList(CClimateList& list, std::unique_ptr<CNewClimate> location) {
    CNewClimate& added = *location;
    list.GetLocations().push_back(std::move(location));
    list.StoreFile();
    return added;
}

} // namespace

void CNewClimate::WritePlaceholder(CArchive& ar) {
    auto placeholder = std::make_unique<CNewClimate>();
    placeholder->SetName(std::string(kPlaceholderLocationName));
    placeholder->Serialize(ar);
}

CNewClimate* CNewClimate::ReadAndResolve(CArchive& ar, CClimateList& list, std::string& storedName) {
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
