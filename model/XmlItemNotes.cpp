// model/XmlItemNotes.cpp: the items a project-XML read did not find, noted element by element.
#include "model/XmlItemNotes.h"

#include "model/InputPage.h"

#include <utility>

// Collects notes per element, keyed by its address, until WriteTo moves them into the element's
// comment and drops the entry, so a second WriteTo changes nothing.
CItemNotes& CXmlItemNotes::Of(const CInputPage& element) {
    return pending[&element];
}

void CXmlItemNotes::WriteTo(CInputPage& element) {
    const auto found = pending.find(&element);
    if (found == pending.end()) {
        return;
    }
    std::string comment = element.GetComment();
    CNotedElement noted;
    noted.element = &element;
    Write(found->second, comment, std::move(noted));
    element.SetComment(std::move(comment));
    pending.erase(found);
}

// Works on the caller's notes and comment, so pending is neither read nor cleared here.
void CXmlItemNotes::WriteOtherSide(CItemNotes& notes, std::string& comment, const CInputPage& connection) {
    CNotedElement noted;
    noted.element = &connection;
    noted.otherSide = true;
    Write(notes, comment, std::move(noted));
}

void CXmlItemNotes::Write(CItemNotes& notes, std::string& comment, CNotedElement element) {
    // An entry that Of created but nobody filled adds neither comment text nor a record in noted.
    if (notes.IsEmpty()) {
        return;
    }
    element.links = notes.GetNotes();
    element.wholeNote = notes.AppendTo(comment);
    noted.push_back(std::move(element));
}
