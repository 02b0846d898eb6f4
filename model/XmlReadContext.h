// model/XmlReadContext.h: what the project-XML readers of the elements need of the program.
#pragma once

#include "model/XmlItemNotes.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CAppContext;
class CElementXmlReaders;
class IMessageBox;
struct CGbXmlUnits;

// Handed down from the project's reader to every element reader: the program's context, where
// the readers' messages go, the gbXML unit factors, and the readers of child elements by tag.
// The last three are the context's program-wide state and its message box. The notes of the
// items not found belong to this read.
class CXmlReadContext {
public:
    explicit CXmlReadContext(CAppContext& app);

    // A message box with the program's caption and an OK button.
    void ShowMessage(const std::string& text) const;

    CAppContext& app;
    IMessageBox& messages;
    const CGbXmlUnits& units;
    const CElementXmlReaders& readers;

    // The memory that the elements read may take in all, counted by the sizes of their classes
    // [bytes]: ReadXmlChild charges each element it adds and ends the read past it. No budget
    // unless the reader of a file sets one (CProjectFileBounds::XmlBudget of the file's size).
    std::size_t memoryBudget = SIZE_MAX;
    std::size_t memoryUsed = 0;

    // The database items the read did not find, noted on the elements that kept others.
    CXmlItemNotes itemNotes;

    // Set by a reader whose question the user cancelled: nothing was read, and the open project
    // is to stay as it was.
    bool cancelled = false;
};
