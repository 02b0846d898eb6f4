// model/OlderProgramImport.cpp: finding the import state of the older programs through an archive.
#include "model/OlderProgramImport.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"

// Finds the older programs' import state through an archive's context and reads the record start
// that their childless elements share.
COlderProgramImport* GetOlderProgramImport(const CArchive& ar) {
    CAppContext* context = ar.GetContext();
    return context != nullptr ? &context->State<COlderProgramImport>() : nullptr;
}

bool IsLoadingOlderProgramFile(const CArchive& ar) {
    const COlderProgramImport* import = GetOlderProgramImport(ar);
    return ar.IsLoading() && import != nullptr && import->IsImporting();
}

void LoadLegacyLeafHead(CArchive& ar, CInputPage& element) {
    element.SetName(ar.ReadString());
    element.SetStoredId(ar.ReadInt());
    // Read though unused: the archive is sequential, and the next read must start behind the list.
    std::vector<std::unique_ptr<CInputPage>> children;
    SerializeObList(ar, children);
}
