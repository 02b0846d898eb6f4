// model/XmlItemNotes.cpp: the items a project-XML read did not find, noted element by element.
#include "model/XmlItemNotes.h"

#include "model/InputPage.h"

CItemNotes& CXmlItemNotes::Of(const CInputPage& element) {
    return pending[&element];
}

void CXmlItemNotes::WriteTo(CInputPage& element) {
    const auto found = pending.find(&element);
    if (found == pending.end()) {
        return;
    }
    std::string comment = element.GetComment();
    Write(found->second, comment);
    element.SetComment(std::move(comment));
    pending.erase(found);
}

void CXmlItemNotes::Write(CItemNotes& notes, std::string& comment) {
    if (notes.IsEmpty()) {
        return;
    }
    notes.AppendTo(comment);
    ++notedElements;
}
