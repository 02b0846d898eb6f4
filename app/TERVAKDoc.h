// app/TERVAKDoc.h: the project document: the element tree's two roots, their file, views and backup.
#pragma once

#include "app/ProjectFile.h"
#include "app/ZoneNames.h"
#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/UndoSlot.h"
#include "reference/Climate.h"
#include "ui/Clipboard.h"
#include "ui/CmdTarget.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCheckedFile;

class CArchive;
class CProjectContents;
class CRoof;
class CTERVAKApp;
class CWall;
class CWnd;
class CZone;
class IElementTreeView;
class IIfcBuildingView;
class IInputView;
struct CElementTookItems;
struct CInsertCommand;

// How the messages name the project's file, and the file a project was imported from, which no file
// the program writes at a path the user names may replace (CProtectedFiles).
inline constexpr std::string_view kProjectFileText = "prosjektfilen";
inline constexpr std::string_view kImportedFromText = "filen prosjektet er importert fra";

// The one document of the program, reused for every project from start to end. It owns the
// climate element and the project with the tree below it, its own copy of the expert values and
// the records of the last input check, and holds the project file open: locked while the project
// may be saved to it, read-only while another copy of the program holds it. It keeps the page
// view and the tree view in step with the current element, which it records by id.
//
// Nothing here loses a project: a file is read into new objects that replace the old ones only
// when the whole file was read; a save builds the whole archive in memory before the file is
// replaced, and a failed save leaves the previous file and the held lock as they were. While the
// project has unsaved changes a backup of it is written every minute, and a backup that outlived
// its program is offered when the next new project starts.
//
// Projects also come from and go to other files: project XML in and out, the version-7 export,
// the older programs' input files, and the zones of another project file. A replacing import
// reads into objects of its own after the question to save changes: the document takes them
// when the whole file was read, and starts a fresh project when it was not.
//
// The user shapes the tree with the editing commands: the insert commands, delete and cut into
// the one-level undo slot, undo, copy and paste of whole subtrees through the clipboard. None of
// them is offered while a run is registered: the run steps the elements it took at its start.
//
// Sources: TERVAKDoc.cpp (element services, path and title, views, current element, input
// check, expert values, command registration), TERVAKDocFiles.cpp (new, open, save, close),
// TERVAKDocArchive.cpp (the project archive), TERVAKDocBackup.cpp (auto-save backup and
// recovery), TERVAKDocExchange.cpp (project XML, the version-7 export, zones from another project
// file), TERVAKDocOlderImport.cpp (the older programs' input files), TERVAKDocInsert.cpp (the
// insert commands), TERVAKDocDelete.cpp (delete, undo, the element shown after a removal),
// TERVAKDocClipboard.cpp (copy, cut, paste), TERVAKDocTextImport.cpp (tab-separated building
// data), TERVAKDocListEdit.cpp (the list-editing command).
class CTERVAKDoc : public CCmdTarget, public IElementDocument {
public:
    // Links the document and the application both ways. The document starts without a project.
    explicit CTERVAKDoc(CTERVAKApp& app);
    ~CTERVAKDoc() override;
    CTERVAKDoc(const CTERVAKDoc&) = delete;
    CTERVAKDoc& operator=(const CTERVAKDoc&) = delete;

    // Path, title, views, current element, input check (TERVAKDoc.cpp)
    const std::string& GetPathName() const { return pathName; }
    // `path` made absolute, as the document keeps paths.
    static std::string FullPath(const std::string& path);
    // Takes `path` as the project's path, made absolute; with `addToRecentFiles` it also goes
    // first in the recent-file list.
    void SetPathName(const std::string& path, bool addToRecentFiles = true);
    // The file name of the path; "NyFil" for a project that was never saved.
    std::string GetTitle() const;
    // The file whose project replaced the document's by an import (project XML, gbXML, IFC, an
    // older program's input file), made absolute; empty once another project replaced it, and for a
    // project that came from no file. A save under a name does not change it: the runs still
    // never write over that file.
    const std::string& GetImportedFrom() const { return importedFrom; }
    // The project now open came from the file at `path` (an import that reads its file outside
    // the document, as the IFC import does).
    void SetImportedFrom(const std::string& path) { importedFrom = FullPath(path); }
    bool IsModified() const { return modified; }
    // True while the held file could be opened for reading only.
    bool IsReadOnly() const { return heldFile.IsReadOnly(); }
    const CProjectFile& GetHeldFile() const { return heldFile; }
    // Views are windows that show this document: the page view and the tree view among them.
    void AddView(CWnd& view);
    void RemoveView(CWnd& view);
    IInputView* GetInputView() const;
    // Finds the page view and the tree view, shows the current element's page (with `validate`,
    // the page shown before must accept its values first) and rebuilds the tree.
    void ConnectViews(bool validate);
    // False when there is no page view, no page is shown or the shown page refuses its values;
    // otherwise the element of the shown page becomes current.
    bool AcceptCurrentPage();
    // Makes the element of an input-error record (or the project) current: its page shown with
    // validation and its tree item selected. Nothing when the page shown before refuses.
    void SelectElement(const CTERVAKError& record);
    void SelectProject();
    // The element with the current id: the climate subtree first, then the project's.
    CInputPage* FindCurrentElement() const;
    // Shows the current element's page, rebuilds the tree from both roots, makes the current
    // element's item visible and marks the document modified.
    void RebuildTree();
    // The climate element when `item` is its tree item, else the project element that owns it.
    CInputPage* FindElementByTreeItem(HTREEITEM item) const;
    // The element's tree item inserted (not selected) and made visible, or removed; either marks
    // the document modified.
    void AddTreeItem(CInputPage& element);
    void RemoveTreeItem(CInputPage& element);
    CErrorList& CheckInput(int mode) override;
    // "Ekspertverdier..." (Ctrl+E): the project's expert values in their dialog; OK marks the
    // project modified. Greyed while a run is registered (IsEditingBlocked).
    void OnExpertValues();

    // New, open, save, close (TERVAKDocFiles.cpp)
    // Empties the document and starts a new project, or restores a backup that the user chose.
    bool OnNewDocument();
    // Opens the project file at `path`, read-only when another copy holds it. On failure the
    // message has been shown and the previous project, with its held file, is as it was.
    bool OnOpenDocument(const std::string& path);
    // Saves the project to `path` and holds that file. The path and title do not change. Refused,
    // with a message naming both files, where `path` takes the place of one of the programs' own
    // files (CTERVAKApp::GetProgramFiles), there or not: nothing is written. Onto the held file's
    // path it asks first when another program changed that file since it was read or saved; "Nei"
    // writes nothing. While the older layout is written (IsSavingVersion5012) the file is a copy: it
    // is let go unless it replaced the held file, and the project is not saved by it: it stays
    // modified with its backup, and becomes modified when the copy went to its own path.
    bool OnSaveDocument(const std::string& path);
    // Releases the held file and empties the document.
    void OnCloseDocument();
    // At the program's end: a project whose changes the user was never asked about keeps a
    // backup for the next start; then as OnCloseDocument.
    void CloseAtExit();
    // Destroys both roots and the expert values, and deletes this project's backup file.
    void DeleteContents();
    // Before the project is left: false when the shown page refuses its values (its message
    // shown, the page and its typed values kept), when the user cancels the question whether
    // changes are to be saved, or when the save failed.
    bool SaveModified();
    // "Lagre": to the project's path, or under a new name for a read-only or never-saved project.
    bool DoFileSave();
    // Saves to `path` and takes it as the project's path; an empty path asks for one first. A
    // shown page that refuses its values stops it before anything is asked.
    bool DoSave(const std::string& path);

    // The project archive (TERVAKDocArchive.cpp)
    // Storing writes expert values, climate element, project, current id, next id and next
    // pairing number. Loading reads them into new objects and takes those only when all were
    // read: it throws CArchiveException and leaves the document as it was otherwise.
    void Serialize(CArchive& ar);
    // The bytes of the project archive.
    std::vector<std::uint8_t> StoreArchive();
    // True while the document is loaded, saved or imported: its tree may be incomplete.
    bool IsBusy() const { return busy > 0; }

    // Project exchange (TERVAKDocExchange.cpp). Each takes a full path and says whether it
    // succeeded; failures have been shown to the user.
    // Replaces the project by the one in a project XML file, untitled and modified. The elements
    // that took another database item than the file named, because the database lacks the name,
    // go to `tookItems` when it is given: the caller tells the user of them.
    bool ImportXml(const std::string& path, std::vector<CElementTookItems>* tookItems = nullptr);
    // Replaces the project by a building of a resolved IFC model, untitled and modified: named
    // after the building and `projectName`, a zone for each selected storey, the category and the
    // climate location at `locationIndex` of the climate list. The values the model does not give
    // are noted and go to `missing` when it is given. Nothing changes after a cancel, or, with a
    // message, for a building of more elements than a project may hold.
    bool ImportIfc(const std::string& projectName, const IIfcBuildingView& building, int buildingType,
                   int locationIndex, std::vector<std::string>* missing = nullptr);
    // Write the project as project XML or in the version-7 layout; the project is not changed.
    // Nothing, silently, while the shown page refuses its values; nothing, with a message naming
    // both files, where `path` takes the place of a file of the programs or of the open project's
    // file (CTERVAKApp::GetExportProtectedFiles).
    bool ExportXml(const std::string& path);
    bool ExportVersion7(const std::string& path);
    // The project XML export to a file its writer checked (tervak-run's exports).
    bool ExportXml(const CCheckedFile& file);
    // Appends the zones of another project file, with new ids; everything else of that file is
    // left out. A zone whose name the project has takes a free one, and the user is told. On
    // failure the project is as it was.
    bool AddZonesFromFile(const std::string& path);
    // The same for the bytes of a project file that was read already.
    bool AddZonesFromArchive(std::span<const std::uint8_t> bytes);

    // The older programs' input files (TERVAKDocOlderImport.cpp)
    enum class OlderProgram { Brelk, Klarnevik };
    // Replace the project by the one in an older program's input file, untitled and modified.
    bool ImportBRELKFile(const std::string& path);
    bool ImportKlarnevikFile(const std::string& path);
    // The same for the bytes of such a file, named `fileName` in messages. A file that cannot be
    // read whole leaves the open project as it was.
    bool ImportOlderProgramBytes(std::span<const std::uint8_t> bytes, OlderProgram program,
                                 std::string_view fileName);

    // The insert commands (TERVAKDocInsert.cpp)
    // After the shown page accepted its values: the element of the command's row below the parent
    // its row names, right after the child holding the current element or at the end; it is
    // shown, selected and current, and the project is modified.
    void OnInsert(const CInsertCommand& insert);
    void OnUpdateInsert(const CInsertCommand& insert, CCmdUI& cmdUi);
    bool IsInsertEnabled(const CInsertCommand& insert) const;

    // Delete, undo, the element shown after a removal (TERVAKDocDelete.cpp)
    // "Slett": after the shown page accepted its values, asks, then moves the current element
    // into the undo slot (destroying the one held there) and shows the element before it.
    void OnDelete();
    void OnUpdateDelete(CCmdUI& cmdUi);
    // "Angre": after the shown page accepted its values, puts the held element back at its place,
    // unless its zone has got another element of a kind a zone holds once.
    void OnUndo();
    void OnUpdateUndo(CCmdUI& cmdUi);
    // True while the held element's parent is still in the tree.
    bool CanUndo() const;
    CInputPage* GetUndoElement() const { return undoSlot.Get(); }
    // Before `removed` go by other means: when the shown page holds one of them or an element
    // below one, the page forgets it and the nearest element before it that stays is shown,
    // selected and current, and the project is modified; otherwise nothing changes.
    void ShowAfterRemoval(std::span<CInputPage* const> removed);

    // Copy, cut, paste (TERVAKDocClipboard.cpp)
    void OnCopy();
    // Copy, then the removal of "Slett" without its question, and a notice naming the zone
    // connections in other zones that went along; nothing is removed when the clipboard did not
    // take the copy.
    void OnCut();
    void OnUpdateCopyCut(CCmdUI& cmdUi);
    // After the shown page accepted its values: the element on the clipboard, built with new ids
    // at its place, is shown, selected and current.
    void OnPaste();
    void OnUpdatePaste(CCmdUI& cmdUi);
    // Builds the element whose clipboard text `data` holds (up to its first zero byte) below the
    // element that receives its kind; null when the receiver refused it (its message shown) or
    // the text holds no element that can be read (silently). A zone whose name the project has
    // takes a free one, and the user is told.
    CInputPage* PasteElement(std::string_view data);
    // The element a pasted element of a kind goes into, from the current element; null, with the
    // message shown, when there is none.
    CInputPage* FindPasteZone();
    CInputPage* FindPasteZoneForVAV();
    CInputPage* FindPasteZoneForHeating();
    CInputPage* FindPasteZoneForCooling();
    CInputPage* FindPasteWallForWindow();
    CInputPage* FindPasteWallForDoor();
    // The private clipboard format "tervak_input", registered when the document is made.
    ClipboardFormat GetClipboardFormat() const { return clipboardFormat; }

    // The list-editing command (TERVAKDocListEdit.cpp)
    // "Listebasert redigering...": after the shown page accepted its values, the list-editing
    // dialog on the project; the project is modified when the dialog changed anything.
    void OnListEdit();
    void OnUpdateListEdit(CCmdUI& cmdUi);

    // Tab-separated building data (TERVAKDocTextImport.cpp)
    // Adds the zones, facades, roofs, floors, windows and doors of a text file, one element a
    // line, to the project: 1 when the whole file was read and made elements. The first wrong
    // line stops the import with its message; what the lines before it made stays in the
    // project. A file that makes nothing says so and leaves the project unmodified. A zone
    // whose name the project has takes a free one, named in the closing message. A file that
    // begins with a UTF-16 byte-order mark is read as UTF-16; one that is no UTF-16 text after
    // it is refused with what to save it as.
    int ImportElementsFromText(const std::string& path);
    // 1 when `line` made its element or is skipped (empty, or a comment holding "//"); 0 when it
    // is wrong, after the message of an unknown kind, or with the reason for the closing message
    // kept when the line is well formed but has no parent or no room.
    int ImportTextLine(std::string line);
    // Take the first field, and its tab, off the front of `line`. A text field is empty, and the
    // line unchanged, when the line starts with a tab or holds none; a number field is the whole
    // rest of a line without tab. A number field holds one decimal number and nothing more (blanks
    // and a pair of double quotes around it, a sign, a decimal comma or point, an exponent); it
    // is accepted within [lowest, highest]: 1.
    static std::string ReadTabbedField(std::string& line);
    static int ReadTabbedFloat(std::string& line, float& value, float lowest, float highest);

    // Auto-save backup and recovery (TERVAKDocBackup.cpp)
    // Writes the backup of a project with unsaved changes into the temporary folder, the values
    // changed on the page shown counted in (taken by its element unseen, none of them when one is
    // refused); nothing while the document is busy, a run is active or a dialog or message is
    // open. Failures are silent: the next tick retries. The backup's name holds the project's
    // title, cut to fit the folder, and a part that makes it this document's alone.
    void WriteAutoSaveBackup();
    // Offers the first backup in the temporary folder, named by its project's whole title, unless
    // another copy runs or this one could not register; true when the user chose it and it was
    // restored. The offered backup is gone afterwards: deleted, or set aside when it could not be
    // restored.
    bool OfferBackupRecovery();
    // Reads a backup into the document, which takes the project's stored path and stays
    // modified. False, with a message, when the backup cannot be read.
    bool RestoreBackup(const std::filesystem::path& backup);
    // The same for the bytes of a backup that was read already.
    bool RestoreBackupBytes(std::span<const std::uint8_t> bytes);
    // The backup written last for this project; empty when none.
    const std::filesystem::path& GetBackupPath() const { return backupPath; }

    // Element services
    int NewElementId() override { return nextElementId++; }
    void ReserveElementId(int id) override { MoveCounterPast(nextElementId, id); }
    int NewConnectionNumber() override { return DrawFromCounter(nextConnectionNumber); }
    void ReserveConnectionNumber(int number) override { MoveCounterPast(nextConnectionNumber, number); }
    void SetModifiedFlag(bool flag = true) override { modified = flag; }
    void SetCurrentElement(const CInputPage* element) override;
    int GetCurrentElementId() const override { return currentElementId; }
    CErrorList& GetInputErrors() override { return inputErrors; }
    bool IsClosing() const override { return closing; }
    // The application's rule (CTERVAKApp::IsEditingBlocked).
    bool IsEditingBlocked() const override;
    bool IsSavingVersion5012() const override;
    ISelectInputView* GetSelectInputView() override;
    void ShowMessage(const std::string& text) override;
    void ElementDestroyed(CInputPage& element) override;
    CProject* GetProject() const override { return project.get(); }
    CClimate* GetClimate() override { return climate.get(); }
    CExpert& GetExpert() override { return *expert; }
    std::string GetUserName() const override;
    std::string GetCompanyName() const override;
    CAppContext* GetAppContext() const override;

private:
    // A project with a few thousand elements and its climate year is some megabytes. The memory
    // its elements may take is bounded as well (CProjectFileBounds).
    static constexpr std::size_t kMaxProjectFileBytes = 256u * 1024u * 1024u;

    // Marks the document busy for as long as it lives.
    class CBusyScope {
    public:
        explicit CBusyScope(CTERVAKDoc& document) : document(document) { ++document.busy; }
        ~CBusyScope() { --document.busy; }
        CBusyScope(const CBusyScope&) = delete;
        CBusyScope& operator=(const CBusyScope&) = delete;

    private:
        CTERVAKDoc& document;
    };

    // TERVAKDoc.cpp
    IElementTreeView* FindTreeView() const;
    void UpdateFrameTitle();
    bool ShowAndSelect(CInputPage* element);
    void AddEditingCommands();
    // The current element when it is in the project's tree.
    CInputPage* FindCurrentInProject() const;
    // TERVAKDocInsert.cpp
    // The new element's page shown, its item (with its children's) inserted and selected; it
    // becomes current and the project is modified.
    void ShowNewElement(CInputPage& element);
    // TERVAKDocDelete.cpp
    // Not the project, the climate element, the energy supply or an element a measure holds.
    static bool MayRemove(const CInputPage* element);
    // Moves `element` into the undo slot and shows the element before it.
    void RemoveIntoUndoSlot(CInputPage& element);
    // The removal of a cut, then the notice of the connections' other sides that went along.
    void CutIntoUndoSlot(CInputPage& element);
    // Renames a zone brought back by undo when another zone has its name now, and says so.
    void GiveFreeZoneName(CInputPage& element);
    // TERVAKDocClipboard.cpp
    CInputPage* FindPasteZoneFor(int type, const char* refusal);
    // Puts the current element's subtree on the clipboard: false when it could not.
    bool CopyCurrentElement();
    // Removes a pasted element that could not be read, and whatever it made below and beside it.
    static void DropUnread(CInputPage& element);
    // Tells the user which zones took another name, when any did.
    void ShowRenamedZones(const CZoneNames& names);
    // TERVAKDocFiles.cpp
    // Releases the held file, empties the document and forgets path and counters.
    void ClearForNewProject();
    void CreateNewProject();
    // A new project without the offer of a backup, when an import could not be completed.
    void StartFreshProject();
    // False when a page is shown that refuses its values; otherwise its element becomes current.
    bool ShownPageAccepts();
    // False, after telling the user, while elements carry a measure's values for a run: the
    // project written then would hold them as the user's own.
    bool MayWriteProject();
    bool LoadProjectFile(CProjectFile file);
    // A save onto the held file asks first when another program replaced the file there or wrote
    // into it since the project was read or saved ("Nei" the default): false when the user keeps
    // that file.
    bool MayReplaceChangedFile(const std::string& path);
    // The message of a failed save; `cause` is the errno value the save left.
    void ReportSaveFailure(ProjectSaveFailure failure, const std::string& path, int cause);
    std::string AskSavePath();
    // TERVAKDocArchive.cpp
    void StoreItems(CArchive& ar);
    // True when the program reads a project file that holds what `stored` wrote: within the size
    // of a project file and the memory budget of its size.
    bool ReadsBack(const CArchive& stored) const;
    // The whole archive, and its expert values, climate element and project without the counters.
    void LoadItems(CArchive& ar, CProjectContents& contents);
    void LoadRoots(CArchive& ar, CProjectContents& contents);
    void Install(CProjectContents& contents);
    // Takes the roots, expert values and counters of `contents` into the emptied document.
    void TakeContents(CProjectContents& contents);
    // Reads the archive `bytes` into the document, after the project's stored path when
    // `storedPath` is given. False, with the reason shown, when they cannot be read.
    bool LoadBytes(std::span<const std::uint8_t> bytes, std::string* storedPath);
    // Runs `read` over the archive `bytes`, with the program's classes and context. False, with
    // the reason shown, when the bytes do not hold what `read` reads. For an imported file the
    // reason names it (`importedFile`) and the byte where reading stopped, counted from its start
    // (`fileOffset`: where `bytes` begin in it).
    bool ReadArchive(std::span<const std::uint8_t> bytes, const std::function<void(CArchive&)>& read,
                     std::string_view importedFile = {}, std::size_t fileOffset = 0);
    // Stores the component database when reading a project added items to it.
    void StoreChangedDatabase();
    // TERVAKDocExchange.cpp
    bool ExportTo(const std::string& path, bool version7);
    // Whether the project may be exported now: not while a run holds a measure's values, nor
    // while the shown page refuses its values.
    bool MayExport();
    bool WriteExport(const CCheckedFile& file, bool version7);
    // The bytes of a file to import, at most `maxBytes`; none, with the message shown, when it
    // cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadImportFile(const std::string& path, std::size_t maxBytes);
    // Replaces the project, after the questions about a registered run (StopRunAfterQuestion)
    // and about its changes, by the one `read` fills into a new project's contents; the new
    // project is untitled and modified. False after "Nei" or a cancel, and when `read` refused
    // the file (its message shown): the document then holds a fresh project, unless
    // `*keepOpenProject` is true by then (the user cancelled a question of the reader, or the
    // import keeps the open project whatever stops it): the open project then stays as it was.
    bool ImportReplacing(const std::function<bool(CProjectContents&)>& read,
                         const bool* keepOpenProject = nullptr);
    // TERVAKDocOlderImport.cpp
    bool ImportOlderProgramFile(const std::string& path, OlderProgram program);
    // TERVAKDocTextImport.cpp
    int ImportTextLines(std::string_view text);
    // The element of a line of each kind, in the parent the line's kind needs: 0 after a refused
    // field or without room for another element.
    int ImportZoneLine(std::string& line);
    int ImportWallLine(std::string& line);
    int ImportRoofLine(std::string& line);
    int ImportFloorLine(std::string& line);
    int ImportWindowLine(std::string& line);
    int ImportDoorLine(std::string& line);
    // Counts an element against the project's bound: false, with the bound named for the closing
    // message, when there is no room for it.
    bool TakeImportedElement();
    // TERVAKDocBackup.cpp
    bool MayWriteBackup() const;
    void DeleteBackup();

    // Declared before the trees, so that it outlives their elements, which leave it as they go.
    CUndoSlot undoSlot;

    // Stored with the project
    std::unique_ptr<CExpert> expert;
    std::unique_ptr<CClimate> climate;
    std::unique_ptr<CProject> project;
    int currentElementId = 0;
    int nextElementId = 0;
    int nextConnectionNumber = 0;

    // Document state
    ClipboardFormat clipboardFormat = 0;
    std::string pathName;     // absolute; empty for a project never saved
    std::string importedFrom; // absolute; empty unless an import from a file made the project
    bool modified = false;
    CProjectFile heldFile;
    CErrorList inputErrors;           // of the last input check
    std::filesystem::path backupPath; // the backup written last; empty when none
    int busy = 0;                     // loads, saves and imports under way
    bool closing = false;             // while the trees are destroyed

    // One text import's own, cleared at its start and end: the elements its last lines made
    // (not owned), the room left for more, the zones' names, and why its line stopped it when
    // the line's own message would not say.
    struct CTextImport {
        CZone* zone = nullptr;
        CWall* facade = nullptr;
        CRoof* roof = nullptr;
        std::size_t elementLimit = 0; // the elements a project may hold
        std::size_t elementsLeft = 0;
        bool madeElements = false;
        CZoneNames zoneNames;
        int lineNumber = 0;
        std::string stopMessage;
    };
    CTextImport textImport;

    // Links (not owned)
    CTERVAKApp& app;
    std::vector<CWnd*> views;
};
