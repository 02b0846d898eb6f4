// Locations, lists and scripted questions for the tests of the climate element.
#pragma once

#include "platform/Archive.h"
#include "reference/ClimateList.h"
#include "reference/ClimateQuestions.h"
#include "reference/NewClimate.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace climate_test {

using Bytes = std::vector<std::uint8_t>;

// A location whose every hour has `temperature` [°C] and whose albedo is `albedo` all year, so
// that a run shows which location it was given.
inline std::unique_ptr<CNewClimate> Location(const std::string& name, float latitude, float longitude,
                                             float temperature = 0.0f, float albedo = 0.2f) {
    auto location = std::make_unique<CNewClimate>();
    location->SetName(name);
    location->SetPosition(latitude, longitude);
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (CClimateHour& hour : location->GetYear().Day(d).hours) {
            hour.temperature = temperature;
        }
    }
    for (CCO2Albedo& month : location->GetYear().Months().months) {
        month.albedo = albedo;
    }
    return location;
}

// Appends `location` to `list` and answers it.
inline CNewClimate& Add(CClimateList& list, std::unique_ptr<CNewClimate> location) {
    list.GetLocations().push_back(std::move(location));
    return *list.GetLocations().back();
}

// Answers the questions of a project load from queues and logs each question by the location's
// name. A queued empty name means "use the list's location"; a queued null replacement means
// "add the location". With nothing queued the first answer is taken.
class CScriptedClimateQuestions : public IClimateQuestions {
public:
    std::deque<std::string> newNames;
    std::deque<CNewClimate*> replacements;
    std::vector<std::string> changed;
    std::vector<std::string> missing;

    bool AskForNewName(CNewClimate& projectLocation) override {
        changed.push_back(projectLocation.GetName());
        const std::string name = newNames.empty() ? std::string() : newNames.front();
        if (!newNames.empty()) {
            newNames.pop_front();
        }
        if (name.empty()) {
            return false;
        }
        projectLocation.SetName(name);
        return true;
    }

    CNewClimate* AskForReplacement(const CNewClimate& projectLocation) override {
        missing.push_back(projectLocation.GetName());
        CNewClimate* chosen = replacements.empty() ? nullptr : replacements.front();
        if (!replacements.empty()) {
            replacements.pop_front();
        }
        return chosen;
    }
};

} // namespace climate_test
