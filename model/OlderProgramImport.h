// model/OlderProgramImport.h: whether an input file of one of the two older programs is being read.
#pragma once

#include "platform/AppContext.h"
#include "platform/Archive.h"

// Program-wide state, reached through CAppContext::State<COlderProgramImport>(). The import of
// a BRELK file (.bri) or a Klarnevik file (.kli) sets its flag for as long as it reads; while
// one is set, the elements' archive code reads the older programs' records instead of its own.
struct COlderProgramImport {
    int brelk = 0;
    int klarnevik = 0;

    bool IsImporting() const { return brelk != 0 || klarnevik != 0; }
};

// True when `ar` loads an older program's file: an archive without the program's context
// never does.
inline bool IsLoadingOlderProgramFile(const CArchive& ar) {
    CAppContext* context = ar.GetContext();
    return ar.IsLoading() && context != nullptr && context->State<COlderProgramImport>().IsImporting();
}
