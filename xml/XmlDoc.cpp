// xml/XmlDoc.cpp: ownership of prolog and root, copies and the structural check of a document.
#include "xml/XmlDoc.h"

// Holds a document's prolog and root in unique_ptrs that are replaced or dropped whole. The
// destructor and Assign both go through Clear, which may write the old content to its file first.
// A cleared document has neither part, so IsValid, Compare and Compact all test for null.
XmlDoc::XmlDoc(std::string_view source, XmlLoadKind kind) { Load(source, kind); }

XmlDoc::~XmlDoc() { Clear(); }

std::unique_ptr<XmlElem> XmlDoc::DetachRoot() {
    std::unique_ptr<XmlElem> detached = std::move(root);
    root = std::make_unique<XmlElem>("root");
    return detached;
}

void XmlDoc::Clear() {
    // Must precede the resets, since Save reads the prolog, the root and the file name.
    if (saveOnClear && !fileName.empty()) {
        Save(fileName, true, XmlOutputKind::Utf8File);
    }
    root.reset();
    prolog.reset();
    fileName.clear();
}

void XmlDoc::Assign(const XmlDoc& other) {
    // Without this test, assigning a document to itself would clear the source before it is
    // copied.
    if (&other == this) {
        return;
    }
    Clear();
    prolog = other.prolog ? other.prolog->Clone() : nullptr;
    root = other.root ? other.root->Clone(nullptr) : nullptr;
    ForgetParse();
    saveOnClear = false;
}

void XmlDoc::ForgetParse() {
    parseStatus = 0;
    errorPosition = 0;
    tooLarge = false;
    tooDeep = false;
    unreadableTag.clear();
    repeatedAttribute.clear();
    refusedFileSize = 0;
}

bool XmlDoc::IsValid() const { return prolog && root && root->IsValid(); }

int XmlDoc::GetParseStatus(std::size_t* position) const {
    if (position != nullptr) {
        *position = errorPosition;
    }
    return parseStatus;
}

int XmlDoc::RemoveTransient() {
    return root ? root->RemoveTransientChildren(true) + root->RemoveTransientAttributes(true) : 0;
}

int XmlDoc::Compare(const XmlDoc& other) const {
    // Two missing parts count as equal, one missing part as a difference; Compare runs only when
    // both exist.
    const auto differ = [](const auto* a, const auto* b) { return (a == nullptr) != (b == nullptr) || (a && a->Compare(*b) != 0); };
    return differ(root.get(), other.root.get()) || differ(prolog.get(), other.prolog.get()) ? 1 : 0;
}

void XmlDoc::Compact() {
    if (prolog) {
        prolog->Compact();
    }
    if (root) {
        root->Compact();
    }
}
