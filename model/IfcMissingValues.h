// model/IfcMissingValues.h: the values an IFC import found neither among the model's quantities
// nor in a geometry it could measure.
#pragma once

#include <string>
#include <vector>

class CInputPage;

// Each value is noted in the comment of the element that lacks it and listed, so that the import's
// closing words can name them all.
class CIfcMissingValues {
public:
    // `what` names the value and where it belongs: "Areal for 'Vegg' (#30)".
    void Add(CInputPage& element, const std::string& what);
    // A value measured from a clipped body without the clipping, which the reader could not
    // compute: it is too large, and is to be checked as one not found.
    void AddUnclipped(CInputPage& element, const std::string& what);
    const std::vector<std::string>& GetValues() const { return values; }

private:
    std::vector<std::string> values;
};
