// Feeds arbitrary bytes to the imports of the older programs' input files, as a BRELK file and as
// a Klarnevik file. Whether an import succeeds or stops, the document must hold a whole project:
// every element its own, below its parent, with an id of its own; and the import's state must be
// gone.
#include "FuzzContext.h"

#include "model/OlderProgramImport.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

namespace {

// A program that was never started, with its document on a new project.
struct COlderImportFuzz : fuzzing::CProgramFuzzContext {
    COlderImportFuzz() { document.OnNewDocument(); }
};

// Every element of the subtree belongs to the document below its parent, with an id of its own.
bool IsWholeTree(const CInputPage& element, const IElementDocument& document, std::set<int>& ids) {
    if (element.GetDocument() != &document || !ids.insert(element.GetId()).second) {
        return false;
    }
    for (const auto& child : element.GetChildren()) {
        if (child->GetParent() != &element || !IsWholeTree(*child, document, ids)) {
            return false;
        }
    }
    return true;
}

void CheckDocument(COlderImportFuzz& fuzz) {
    CTERVAKDoc& document = fuzz.document;
    const COlderProgramImport& import = fuzz.app.State<COlderProgramImport>();
    if (document.GetProject() == nullptr || document.GetClimate() == nullptr || import.IsImporting() ||
        !import.replacements.empty()) {
        std::abort();
    }
    std::set<int> ids;
    if (!IsWholeTree(*document.GetClimate(), document, ids) ||
        !IsWholeTree(*document.GetProject(), document, ids)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static COlderImportFuzz fuzz;
    const std::span<const std::uint8_t> bytes(data, size);
    for (const auto program : {CTERVAKDoc::OlderProgram::Brelk, CTERVAKDoc::OlderProgram::Klarnevik}) {
        fuzz.document.SetModifiedFlag(false); // no question about the project of the last input
        fuzz.document.ImportOlderProgramBytes(bytes, program, "fuzz.bri");
        CheckDocument(fuzz);
    }
    return 0;
}
