// app/TERVAKDocOlderImport.cpp: projects from the input files of the two older programs.
#include "app/TERVAKDoc.h"

#include "app/ProjectContents.h"
#include "app/TERVAKApp.h"
#include "model/ChildIteration.h"
#include "model/OlderProgramImport.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "simulation/OlderRunRecords.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

namespace {

// The older programs' files are far smaller; anything this large is no such file.
constexpr std::size_t kMaxOlderFileBytes = 64u * 1024u * 1024u;

// The highest id an element may hold, so that the counter after it stays an int.
constexpr std::int64_t kLastId = std::numeric_limits<int>::max();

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

template <class Visit> void ForEachInSubtree(CInputPage& element, const Visit& visit) {
    visit(element);
    ForEachChild(element.GetChildren(), [&visit](CInputPage& child) { ForEachInSubtree(child, visit); });
}

// An id the counter gave; one past the range of ids refuses the file.
std::int64_t CheckedId(std::int64_t id) {
    if (id > kLastId) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "element ids past the range of ids");
    }
    return id;
}

// The file's elements come beside those of the new project, and its counter may lag behind its
// ids: an element whose id an earlier element holds takes a new one, and the counter ends past
// every id, so that each id names one element.
void MakeIdsUnique(CProjectContents& contents) {
    std::int64_t next = contents.nextElementId;
    const auto findNext = [&next](CInputPage& element) {
        next = std::max(next, std::int64_t{element.GetId()} + 1);
    };
    ForEachInSubtree(*contents.climate, findNext);
    ForEachInSubtree(*contents.project, findNext);
    std::set<int> taken;
    const auto renumber = [&next, &taken](CInputPage& element) {
        if (!taken.insert(element.GetId()).second) {
            element.SetStoredId(static_cast<int>(CheckedId(next++)));
        }
    };
    ForEachInSubtree(*contents.climate, renumber);
    ForEachInSubtree(*contents.project, renumber);
    contents.nextElementId = static_cast<int>(CheckedId(next));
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
    MakeIdsUnique(contents);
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
    return bytes && ImportOlderProgramBytes(*bytes, program);
}

// The file is judged before the question about the open project.
bool CTERVAKDoc::ImportOlderProgramBytes(std::span<const std::uint8_t> bytes, OlderProgram program) {
    std::size_t contentStart = 0;
    if (program == OlderProgram::Brelk && !FindBrelkContents(bytes, contentStart)) {
        ShowMessage(kNotBrelkFile);
        return false;
    }
    COlderRunRecords records;
    const auto read = [this, bytes = bytes.subspan(contentStart), program,
                       &records](CProjectContents& contents) {
        const COlderImportScope importing(app.Context().State<COlderProgramImport>(), program);
        return ReadArchive(bytes,
                           [&contents, &records](CArchive& ar) { ReadContents(ar, contents, records); });
    };
    if (!ImportReplacing(read)) {
        return false;
    }
    project->ResolveLinks();
    importedSummerDay = std::make_unique<CExtremeSim>(records.summerDay);
    importedWinterDay = std::make_unique<CExtremeSim>(records.winterDay);
    ConnectViews(true);
    return true;
}

const CExtremeSim* CTERVAKDoc::GetImportedDesignDay(int kind) const {
    switch (kind) {
    case CExtremeSim::kSummerDay:
        return importedSummerDay.get();
    case CExtremeSim::kWinterDay:
        return importedWinterDay.get();
    default:
        return nullptr;
    }
}
