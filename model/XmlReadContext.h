// model/XmlReadContext.h: what the project-XML readers of the elements need of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CAppContext;
class CElementXmlReaders;
class IMessageBox;
struct CGbXmlUnits;

// Handed down from the project's reader to every element reader: the program's context, where
// the readers' messages go, the gbXML unit factors, and the readers of child elements by tag.
// The last three are the context's program-wide state and its message box.
class CXmlReadContext {
public:
    explicit CXmlReadContext(CAppContext& app);

    // A message box with the program's caption and an OK button.
    void ShowMessage(const std::string& text) const;

    CAppContext& app;
    IMessageBox& messages;
    const CGbXmlUnits& units;
    const CElementXmlReaders& readers;
    // The elements a project may hold: a file that would make more is refused. Without a document
    // that sets it, no bound.
    std::size_t elementLimit = SIZE_MAX;
};
