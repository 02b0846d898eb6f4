// model/IfcMissingValues.cpp: the notes of the values an IFC import could not find.
#include "model/IfcMissingValues.h"

#include "model/GbXmlFields.h"

// Records each value twice: as a note on the element and as the bare `what` in a list that keeps
// order and duplicates.
void CIfcMissingValues::Add(CInputPage& element, const std::string& what) {
    AddImportNote(element, what + " finnes ikke i IFC-filen og kan ikke måles fra geometrien; legg inn verdien");
    values.push_back(what);
}

void CIfcMissingValues::AddUnclipped(CInputPage& element, const std::string& what) {
    AddImportNote(element, what + " er målt uten avskjæringen av legemet i IFC-filen, som ikke kan beregnes; "
                                  "kontroller verdien");
    values.push_back(what);
}

// The note is used as given, without `what` added, so it has to make sense by itself.
void CIfcMissingValues::AddLeftOut(CInputPage& element, const std::string& what, const std::string& note) {
    AddImportNote(element, note);
    values.push_back(what);
}
