// model/XmlItemNotes.h: the notes one read of project XML leaves on the elements that kept another
// database item than the file named, because the database lacks the name.
#pragma once

#include "model/ItemNotes.h"

#include <map>
#include <string>

class CInputPage;

// The notes of one read, element by element until each is read (ReadXmlChild writes them to its
// comment then), and how many elements took one.
class CXmlItemNotes {
public:
    // The notes of `element`, while it is read.
    CItemNotes& Of(const CInputPage& element);
    // `element`'s notes join its comment.
    void WriteTo(CInputPage& element);
    // `notes` join `comment`, the comment of an element that comes into being later (the other
    // side of a zone connection).
    void Write(CItemNotes& notes, std::string& comment);
    // The elements that took a note so far.
    int GetNotedElements() const { return notedElements; }

private:
    std::map<const CInputPage*, CItemNotes> pending;
    int notedElements = 0;
};
