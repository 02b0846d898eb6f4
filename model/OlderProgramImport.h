// model/OlderProgramImport.h: the state of an import of an input file of the two older programs.
#pragma once

#include "model/InputPage.h"

#include <memory>
#include <vector>

class CArchive;

// Program-wide state, reached through CAppContext::State<COlderProgramImport>() and, while an
// archive is read, through the archive's context. The document sets one of the flags while it
// reads a `.bri` or `.kli` file; the elements then read the older programs' records instead of
// their own layouts. The older readers of some children (glazed doors, persons) put the
// elements that replace them on `replacements`; the zone holding them places them and empties
// the list.
struct COlderProgramImport {
    int briFile = 0; // reading a `.bri` file
    int kliFile = 0; // reading a `.kli` file
    std::vector<std::unique_ptr<CInputPage>> replacements;

    bool IsImporting() const { return briFile != 0 || kliFile != 0; }
};

// The import state of the archive's context; null when the archive has no context.
COlderProgramImport* GetOlderProgramImport(const CArchive& ar);

// True when `ar` loads an older program's file: an archive without the program's context never does.
bool IsLoadingOlderProgramFile(const CArchive& ar);

// The start of an older programs' record of an element without children of its own: its name
// and id into `element`; the children list is read and dropped.
void LoadLegacyLeafHead(CArchive& ar, CInputPage& element);
