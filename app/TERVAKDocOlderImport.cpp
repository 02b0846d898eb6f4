// app/TERVAKDocOlderImport.cpp: projects from the input files of the two older programs.
#include "app/TERVAKDoc.h"

#include "app/ProjectContents.h"
#include "app/TERVAKApp.h"
#include "model/OlderProgramImport.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "simulation/OlderRunRecords.h"

#include <cstdint>
#include <string_view>

namespace {

// The older programs' files are far smaller; anything this large is no such file.
constexpr std::size_t kMaxOlderFileBytes = 64u * 1024u * 1024u;

constexpr std::string_view kBrelkHeader = "BRELK Version 2.0 Input File";
constexpr const char* kNotBrelkFile = "Ukjent filtype (kan bare importere inndatafiler fra BRELK v. 2)";

// The elements read their older records while the program's flag is on. Replacements that no
// zone took go with the import.
class COlderImportScope {
public:
    COlderImportScope(COlderProgramImport& state, CTERVAKDoc::OlderProgram program) : state(state) {
        (program == CTERVAKDoc::OlderProgram::Brelk ? state.briFile : state.kliFile) = 1;
    }
    ~COlderImportScope() {
        state.briFile = 0;
        state.kliFile = 0;
        state.replacements.clear();
    }
    COlderImportScope(const COlderImportScope&) = delete;
    COlderImportScope& operator=(const COlderImportScope&) = delete;

private:
    COlderProgramImport& state;
};

// A BRELK file opens with an integer and its header text; `contentStart` is where the rest
// begins. False for any other file.
bool FindBrelkContents(std::span<const std::uint8_t> bytes, std::size_t& contentStart) {
    const CClassRegistry noClasses;
    CArchive ar(bytes, noClasses);
    try {
        ar.ReadInt();
        if (ar.ReadString() != kBrelkHeader) {
            return false;
        }
    } catch (const CArchiveException&) {
        return false;
    }
    contentStart = ar.GetPosition();
    return true;
}

// The file's items after its header. The current element is the climate element.
void ReadContents(CArchive& ar, CProjectContents& contents, COlderRunRecords& records) {
    records.Serialize(ar);
    contents.expert->SerializeOldFormat(ar);
    contents.project->SerializeOldFormat(ar);
    ar.ReadInt();
    contents.nextElementId = ar.ReadInt();
    contents.nextConnectionNumber = ar.ReadInt();
    contents.currentElementId = 0;
    // The file's elements come beside those of the new project, and its counter may lag behind
    // its ids.
    if (!contents.MakeIdsUnique()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "element ids past the range of ids");
    }
}

} // namespace

bool CTERVAKDoc::ImportBRELKFile(const std::string& path) {
    return ImportOlderProgramFile(path, OlderProgram::Brelk);
}

bool CTERVAKDoc::ImportKlarnevikFile(const std::string& path) {
    return ImportOlderProgramFile(path, OlderProgram::Klarnevik);
}

bool CTERVAKDoc::ImportOlderProgramFile(const std::string& path, OlderProgram program) {
    const auto bytes = ReadImportFile(path, kMaxOlderFileBytes);
    if (!bytes || !ImportOlderProgramBytes(*bytes, program, FullPath(path))) {
        return false;
    }
    importedFrom = FullPath(path);
    return true;
}

// The file is judged before the question about the open project, and read into a project of its
// own: one that stops part-way leaves the open project as it was.
bool CTERVAKDoc::ImportOlderProgramBytes(std::span<const std::uint8_t> bytes, OlderProgram program,
                                         std::string_view fileName) {
    std::size_t contentStart = 0;
    if (program == OlderProgram::Brelk && !FindBrelkContents(bytes, contentStart)) {
        ShowMessage(kNotBrelkFile);
        return false;
    }
    COlderRunRecords records;
    const auto read = [this, bytes = bytes.subspan(contentStart), program, &records, fileName,
                       contentStart](CProjectContents& contents) {
        const COlderImportScope importing(app.Context().State<COlderProgramImport>(), program);
        return ReadArchive(
            bytes, [&contents, &records](CArchive& ar) { ReadContents(ar, contents, records); }, fileName,
            contentStart);
    };
    constexpr bool kKeepOpenProject = true;
    if (!ImportReplacing(read, &kKeepOpenProject)) {
        return false;
    }
    project->ResolveLinks();
    project->ImportOldRuns(records.summerDay, records.winterDay);
    ConnectViews(true);
    return true;
}
