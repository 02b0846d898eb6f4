// model/IfcMissingValues.h: the values an IFC import found neither among the model's quantities
// nor in a geometry it could measure, and the windows and openings it could not place.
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
    // Something of the model the import leaves out, a window or an opening, is to be entered as
    // a value not found: `what` names it in the list ("Vinduet 'Vindu' (#52)"), `note` says in the
    // element's comment why it was left out and what to enter.
    void AddLeftOut(CInputPage& element, const std::string& what, const std::string& note);
    const std::vector<std::string>& GetValues() const { return values; }

private:
    std::vector<std::string> values;
};
