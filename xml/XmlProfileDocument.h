// xml/XmlProfileDocument.h: the document a profile operation works on: the caller's, or the
// profile file loaded for the one call.
#pragma once

#include "xml/XmlDoc.h"

#include <string>
#include <string_view>

class XmlProfileDocument {
public:
    XmlProfileDocument(std::string_view file, XmlDoc* given);
    XmlProfileDocument(const XmlProfileDocument&) = delete;
    XmlProfileDocument& operator=(const XmlProfileDocument&) = delete;

    XmlDoc& Get() { return *document; }
    // The element at the path from the root, or null.
    XmlElem* FindSection(std::string_view path);
    // Whether a change may be made: always in the caller's document; in a file only when it
    // loaded cleanly or does not exist yet, since saving what was read of a damaged file would
    // lose the rest of it.
    bool IsWritable() const;
    // Saves the file when it was loaded for the call; true for the caller's document.
    bool Finish();

private:
    std::string file;
    XmlDoc loaded;
    XmlDoc* document; // link: the caller's document, or `loaded`
};
