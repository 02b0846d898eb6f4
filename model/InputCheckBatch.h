// model/InputCheckBatch.h: one input check for a command that takes many elements out of the project.
#pragma once

class CInputPage;
class IElementDocument;

// An element that leaves the live tree takes its records out of the document's error list, and
// the project is checked again (mode 0, as a run page checks it), so that the list never points at
// an element that is not in it. A batch holds that check back while it lives: a command that
// removes many elements (a zone with its children, the rows of list editing) checks the project
// once, when its outermost batch ends, rather than once for every element. A batch that saw no
// removal checks nothing.
class CInputCheckBatch {
public:
    // A null `document` holds nothing back: an element without one checks nothing.
    explicit CInputCheckBatch(IElementDocument* document);
    ~CInputCheckBatch();
    CInputCheckBatch(const CInputCheckBatch&) = delete;
    CInputCheckBatch& operator=(const CInputCheckBatch&) = delete;

    // `element` left the live tree of `document`: its records go at once; the project is checked
    // now, or when the outermost batch open on `document` ends.
    static void AfterRemoval(IElementDocument& document, const CInputPage& element);

private:
    IElementDocument* document;
};
