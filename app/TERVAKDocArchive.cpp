// app/TERVAKDocArchive.cpp: the project archive: six items, read into new objects before they replace the
// old.
#include "app/TERVAKDoc.h"

#include "app/ProjectContents.h"
#include "app/TERVAKApp.h"
#include "model/Project.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/Database.h"

#include <string_view>

namespace {

// Why an imported file stopped being read, naming it and the byte where reading stopped.
std::string ImportStopText(std::string_view file, CArchiveException::Cause cause, std::size_t offset) {
    const std::string name(file);
    if (cause == CArchiveException::Cause::EndOfFile) {
        return FormatString("Kan ikke importere '%s': filen slutter før alt er lest (ved byte %zu).",
                            name.c_str(), offset);
    }
    return FormatString("Kan ikke importere '%s': filen er skadet ved byte %zu.", name.c_str(), offset);
}

} // namespace

void CTERVAKDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreItems(ar);
        return;
    }
    CProjectContents contents(app);
    LoadItems(ar, contents);
    Install(contents);
}

std::vector<std::uint8_t> CTERVAKDoc::StoreArchive() {
    CArchive ar;
    ar.SetContext(&app.Context());
    StoreItems(ar);
    return ar.TakeBytes();
}

bool CTERVAKDoc::ReadsBack(const CArchive& stored) const {
    const std::size_t size = stored.GetBytes().size();
    return size <= kMaxProjectFileBytes &&
           stored.GetObjectMemory() <= app.Context().State<CProjectFileBounds>().DocumentBudget(size);
}

void CTERVAKDoc::StoreItems(CArchive& ar) {
    expert->Serialize(ar);
    climate->Serialize(ar);
    project->Serialize(ar);
    ar << static_cast<std::int32_t>(currentElementId) << static_cast<std::int32_t>(nextElementId)
       << static_cast<std::int32_t>(nextConnectionNumber);
}

void CTERVAKDoc::LoadItems(CArchive& ar, CProjectContents& contents) {
    LoadRoots(ar, contents);
    contents.currentElementId = ar.ReadInt();
    contents.nextElementId = ar.ReadInt();
    contents.nextConnectionNumber = ar.ReadInt();
    if (contents.nextElementId < 0) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "element counter out of range");
    }
    // A damaged file may give two elements one id, or ids the counter has not reached yet: later
    // holders are renumbered, so that selection, insertion and new elements find one element. New
    // elements count on from the counter; one at the end of the range would overflow.
    if (!contents.MakeIdsUnique()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "element ids or counter out of range");
    }
}

// The new objects belong to no document while they are read, so a read that fails halfway
// leaves nothing behind in this one.
void CTERVAKDoc::LoadRoots(CArchive& ar, CProjectContents& contents) {
    if (CDatabase* database = app.GetDatabase()) {
        database->ResetChangedItems();
    }
    contents.expert->Serialize(ar);
    // Expert values and the climate element's own record make a project document: the climate
    // element marks the archive so, and a failure after that, in its location's year too, tells a
    // damaged file.
    contents.climate = std::make_unique<CClimate>();
    contents.climate->Serialize(ar);
    contents.project = std::make_unique<CProject>();
    contents.project->Serialize(ar);
}

// The links are resolved once the elements belong to this document: what they look up in the
// program's tables then finds them, and a municipality renumbered on the way leaves the project
// modified, as its notice says.
void CTERVAKDoc::Install(CProjectContents& contents) {
    DeleteContents();
    TakeContents(contents);
    modified = false;
    project->ResolveLinks();
    project->ResolveMeasureLink();
    StoreChangedDatabase();
    ConnectViews(true);
}

void CTERVAKDoc::TakeContents(CProjectContents& contents) {
    expert = std::move(contents.expert);
    climate = std::move(contents.climate);
    project = std::move(contents.project);
    currentElementId = contents.currentElementId;
    nextElementId = contents.nextElementId;
    nextConnectionNumber = contents.nextConnectionNumber;
    climate->SetDocument(this);
    project->SetDocument(this);
}

void CTERVAKDoc::StoreChangedDatabase() {
    CDatabase* database = app.GetDatabase();
    if (database != nullptr && database->IsModified() != 0) {
        database->LoadSaveDatabase(CDatabase::FileAccess::Store);
    }
}

bool CTERVAKDoc::LoadBytes(std::span<const std::uint8_t> bytes, std::string* storedPath) {
    return ReadArchive(bytes, [this, storedPath](CArchive& ar) {
        if (storedPath != nullptr) {
            ar >> *storedPath;
        }
        Serialize(ar);
    });
}

bool CTERVAKDoc::ReadArchive(std::span<const std::uint8_t> bytes, const std::function<void(CArchive&)>& read,
                             std::string_view importedFile, std::size_t fileOffset) {
    CArchive ar(bytes, app.Context().State<CClassRegistry>());
    ar.SetContext(&app.Context());
    ar.SetObjectMemoryBudget(app.Context().State<CProjectFileBounds>().DocumentBudget(bytes.size()));
    try {
        read(ar);
        return true;
    } catch (const CArchiveException& error) {
        if (!importedFile.empty()) {
            ShowMessage(ImportStopText(importedFile, error.GetCause(), fileOffset + ar.GetPosition()));
        } else {
            ShowMessage(ar.IsKindRecognised() ? std::string(kDamagedProjectFileText) : "Ukjent filformat.");
        }
    } catch (const std::exception&) {
        ShowMessage(importedFile.empty()
                        ? std::string("Kan ikke åpne dokumentet.")
                        : FormatString("Kan ikke importere '%s'.", std::string(importedFile).c_str()));
    }
    return false;
}
