// reference/ClimateQuestions.h: the two questions a project load asks about its stored climate location.
#pragma once

class CNewClimate;

// How a location read from a project that does not match the climate list is settled. Neither
// question can be declined: each ends with one of its answers.
class IClimateQuestions {
public:
    virtual ~IClimateQuestions() = default;

    // The list holds a location of the same name with other data. True: `projectLocation` is to
    // be added under the new name that has been given to it (no location of the list has it);
    // false: the list's location is to be used.
    virtual bool AskForNewName(CNewClimate& projectLocation) = 0;

    // The list has no location of that name. Null: `projectLocation` is to be added; otherwise
    // the location of the list chosen in its place.
    virtual CNewClimate* AskForReplacement(const CNewClimate& projectLocation) = 0;
};
