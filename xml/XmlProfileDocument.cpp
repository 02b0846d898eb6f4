// xml/XmlProfileDocument.cpp: loading and saving a profile file around one operation.
#include "xml/XmlProfileDocument.h"

// Loads the file only when no document is given, and points `document` at one or the other. The
// other methods compare that pointer with `&loaded` to tell the two cases apart, which is also why
// the object cannot be copied.
XmlProfileDocument::XmlProfileDocument(std::string_view fileName, XmlDoc* given) : file(fileName), document(given) {
    if (document == nullptr) {
        loaded.Load(file, XmlLoadKind::File);
        document = &loaded;
    }
}

XmlElem* XmlProfileDocument::FindSection(std::string_view path) {
    XmlElem* root = document->GetRoot();
    return root ? root->FindElementByPath(path) : nullptr;
}

bool XmlProfileDocument::IsWritable() const { return document != &loaded || loaded.GetParseStatus() == 0; }

bool XmlProfileDocument::Finish() { return document != &loaded || loaded.Save(file, true, XmlOutputKind::Utf8File); }
