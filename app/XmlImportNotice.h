// app/XmlImportNotice.h: what a project-XML import tells of the elements that took another
// database item than the file named.
#pragma once

#include "model/ItemNotes.h"

#include <cstddef>
#include <string>
#include <vector>

class CInputPage;
struct CNotedElement;

// An element of the imported project that took another item than the file named: where the tree
// shows it, each link with the name the file gave and the item taken, and whether its comment
// holds the whole note.
struct CElementTookItems {
    std::string place; // "A / Vegg / V1": the names from its zone or measure down to it
    std::vector<CItemNote> links;
    bool wholeNote = true;
};

// The elements the read noted, once the read has ended and the project holds them: those whose
// comment lacks part of its note first, then in the order of the tree below `project`.
std::vector<CElementTookItems> ElementsTookItems(const std::vector<CNotedElement>& noted,
                                                 const CInputPage& project);

// The program's notice shows this many elements; the comments tell of the rest.
constexpr std::size_t kNoticeElements = 20;

// The notice, line by line: how many elements took another item, then one line per element,
// those whose comment lacks part of its note always, the others up to `mostListed` lines in all,
// "og N til" for those left out, and what the comments tell. Nothing when no element did.
std::vector<std::string> XmlImportNoticeLines(const std::vector<CElementTookItems>& elements,
                                              std::size_t mostListed);
