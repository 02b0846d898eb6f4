// model/XmlItemNotes.h: the notes one read of project XML leaves on the elements that kept another
// database item than the file named, because the database lacks the name.
#pragma once

#include "model/ItemNotes.h"

#include <map>
#include <string>
#include <vector>

class CInputPage;

// An element of the read that took another item for one or more of its links.
struct CNotedElement {
    // The element, or for `otherSide` the zone connection whose other side (its twin, made when
    // the read ends) took the items.
    const CInputPage* element = nullptr;
    bool otherSide = false;
    std::vector<CItemNote> links;
    // Whether its comment took the whole note: else the comment does not tell every link.
    bool wholeNote = true;
};

// The notes of one read, element by element until each is read (ReadXmlChild writes them to its
// comment then), and the elements that took one.
class CXmlItemNotes {
public:
    // The notes of `element`, while it is read.
    CItemNotes& Of(const CInputPage& element);
    // `element`'s notes join its comment.
    void WriteTo(CInputPage& element);
    // `notes` join `comment`, the comment of the other side of the zone connection `connection`,
    // which comes into being later.
    void WriteOtherSide(CItemNotes& notes, std::string& comment, const CInputPage& connection);
    // The elements that took a note so far, in the order their notes were written.
    const std::vector<CNotedElement>& GetNotedElements() const { return noted; }

private:
    void Write(CItemNotes& notes, std::string& comment, CNotedElement element);

    std::map<const CInputPage*, CItemNotes> pending;
    std::vector<CNotedElement> noted;
};
