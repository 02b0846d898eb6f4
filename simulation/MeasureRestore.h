// simulation/MeasureRestore.h: what a run asks of the project's measures when it ends.
#pragma once

// An energy-saving measure as a run sees it at its end: an accepted measure gave the model
// elements the values of its copies when the run was prepared, and gives them their own back here.
// A measure that is not accepted does nothing.
class IRestorableMeasure {
public:
    virtual void RestoreModelObjects() = 0;

protected:
    ~IRestorableMeasure() = default;
};
