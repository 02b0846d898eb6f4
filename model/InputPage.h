// model/InputPage.h: the base of every input element and every run: one node of the element tree.
#pragma once

#include "model/ItemLink.h"
#include "model/Schedule.h"
#include "model/TERVAKError.h"
#include "model/TreeControl.h"
#include "platform/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CArchive;
class CDatabaseItem;
class CEnergyMark;
class CGraphicsItem;
class CInputPropPage;
class CZone;
class CZoneConnection;
class IElementDocument;
class IZoneRun;
class XmlElem;

// A node of the element tree: name, comment, id, key and type code, the children it owns, and
// the element operations that every element class overrides. The project and the climate
// element are the two roots; the document owns them.
//
// Owns: its children, and the children that left the list through Delete or DetachFromParent
// and wait there for Undelete, ReattachToParent or destruction. Points to (not owned): its
// parent, its document, the model element of a measure copy and the copies that stand for it.
//
// Sources: InputPage.cpp (tree, lookup, keys, base operations), InputPageIds.cpp (ids and keys
// of elements from files), InputPageDeletion.cpp (delete, undo, measure copies, destruction),
// InputPageArchive.cpp (archive part), InputPageXml.cpp (project XML), InputPageText.cpp
// (clipboard text), InputPageItems.cpp (links to database items).
class CInputPage : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Dynamic creation: no document, no parent, type 0; the archive fills the rest.
    CInputPage();
    // An element of `type` that takes its id from `document` when there is one. The parent is
    // only recorded: the creator hands the element to the parent's AddChild.
    CInputPage(IElementDocument* document, CInputPage* parent, int type);
    ~CInputPage() override;
    CInputPage(const CInputPage&) = delete;
    CInputPage& operator=(const CInputPage&) = delete;

    // Tree building (InputPage.cpp)
    // Inserts `child` right after the child whose subtree holds the element with `afterId`, or
    // at the end when none does (afterId -1 always appends); the child's parent becomes this.
    CInputPage& AddChild(std::unique_ptr<CInputPage> child, int afterId);
    template <class T> T& AddChild(std::unique_ptr<T> child, int afterId) {
        T& added = *child;
        AddChild(std::unique_ptr<CInputPage>(std::move(child)), afterId);
        return added;
    }
    // Takes `child` out of the children (searching from the tail) or out of the children
    // waiting for undo and hands it to the caller, who destroys it by letting the result go;
    // null when this element holds no such child.
    std::unique_ptr<CInputPage> RemoveChild(const CInputPage* child);
    // Puts `element` in place of the direct child with its id and destroys that child: 1; 0 and
    // `element` untouched when no child has the id.
    int ReplaceChild(std::unique_ptr<CInputPage>&& element);
    void SetDocument(IElementDocument* document);
    void SetIncluded(int flag);
    HTREEITEM GetTreeItem() const { return treeItem; }
    // Inserts the item of this element, then of every child, into `tree`.
    void InsertIntoTree(CTreeInsertRecord& record, ITreeControl& tree);

    // Lookup: depth first, the element before its children, first hit (InputPage.cpp)
    CInputPage* FindById(int id);
    CInputPage* FindByTreeItem(HTREEITEM item);
    // The first element whose key, or the key its id makes while it has none, is `key`; that
    // element's key is made for good, the elements searched on the way are left as they were.
    CInputPage* FindByKey(std::string_view key);
    CInputPage* FindByStoredKey(std::string_view key);
    // FindByKey over the descendants, the element itself left out.
    CInputPage* FindDescendantByKey(std::string_view key);
    // Appends every element of the subtree with `type`, not looking below a match.
    void CollectByType(int type, std::vector<CInputPage*>& list);
    int HasChildOfType(int type) const;
    int GetChildIndex(const CInputPage* element) const;

    // Keys and titles (InputPage.cpp)
    void MakeKey();
    const std::string& GetKey();
    const std::string& GetLinkKey();
    std::string_view GetTypeTitle() const;
    // The name; for an element without one its kind's title, of one element where the title
    // gives the plural too ("Vindu" of "Vindu(er)"), so that no element is shown as nothing.
    std::string GetShownName() const;
    void CopyNameAndComment(CInputPage& target) const;

    // Ids and keys of elements from files (InputPageIds.cpp)
    // Gives every element of the trees below `roots` an id and a key no other element has, and
    // moves `counter` past every id and every number that ends a kept key, so that no new element
    // meets them. Elements keep their ids and keys unless an element before them (depth first, root
    // by root) has one of them; then the element takes a new id from `counter`. An element whose
    // key was taken gives it up (FindByKey finds the first holder, as it did); one whose id alone
    // was taken keeps its key, made from the old id when it had none, so that every link stored as
    // a key still finds the element it found before. False when `counter` or an id lies where the
    // counter cannot pass it; the trees may then be partly renumbered.
    static bool MakeIdsUnique(std::span<CInputPage* const> roots, int& counter);

    // Validation messages (InputPage.cpp): 1 when a record was appended, 0 when an equal one
    // was found (and marked found) instead.
    int AddValidationMessage(CErrorList& errors, int messageId, int value);

    // Measure copies (InputPageDeletion.cpp)
    bool HasReferencesInSubtree() const;
    void AddReference(CInputPage* copy);
    void RemoveReference(const CInputPage* copy);
    // Makes this element the copy of `model` (null unlinks it). A link that would make an
    // element stand for itself, for an element above or below it, or close a ring of copies is
    // refused: 0 and no link.
    int LinkToModel(CInputPage* model);
    // True while a measure's values are in force in this element or in one below it.
    bool HoldsMeasureValues() const;

    // Project XML (InputPageXml.cpp)
    // "id" into the key, "name" and "comment"; absent attributes give empty texts. The number
    // that ends the key is reserved in the document, as by Adopt.
    void ReadXmlIdentity(const XmlElem& element);
    // "measure_id", the key of the model element of a measure copy; absent gives empty.
    void ReadXmlMeasureId(const XmlElem& element);
    // The key from the attribute "id", the name and comment from the first text of the child
    // elements named "name" and "description": 1. The key's number is reserved as above.
    int ReadGbXmlHeader(const XmlElem& element);

    // Clipboard text (InputPageText.cpp)
    std::string GetClipboardText();
    // Reads the child count line, then every child: its type line, `create` (which builds the
    // child of that type under this element and returns it, or null to refuse the type), and
    // the child's ReadText. False when the text is malformed or nests too deep.
    bool ReadChildrenText(std::string_view& text, const std::function<CInputPage*(int type)>& create);
    // Takes the text up to the next line feed (or the end) into `line` and removes it with the
    // line feed from `text`; false when no text is left.
    static bool TakeLine(std::string_view& text, std::string_view& line);
    // A comment on one line of the clipboard text, its line feeds carried by a byte UTF-8 never
    // uses, and back.
    static std::string CommentToLine(std::string comment);
    static std::string CommentFromLine(std::string_view line);
    // Clipboard text may come from anywhere: `text`, with malformed UTF-8 as U+FFFD.
    static std::string ValidUtf8(std::string text);

    // Links to component-database items (InputPageItems.cpp)
    // Every link of the element to a database item, with its list, the links a measure keeps
    // while it is in force included: the one list of them. Each kind adds its own to its base's;
    // the base has none.
    virtual void ListItemLinks(CItemLinks& links);
    CItemLinks GetItemLinks();
    // Whether one of the links holds `item` now. An element is on the user list of each item one
    // of its links holds (CItemUsersUpdate), once, however many of them hold it.
    bool HoldsItem(const CDatabaseItem& item);
    // After a database edit: each link that held the item `item` replaces
    // (CDatabaseItem::GetReplacedItem) takes `item`, without user-list changes, for `item` took
    // over the users. The element when a link did; null otherwise.
    virtual CInputPage* RebindDatabaseItem(CDatabaseItem* item);
    // The element leaves the user list of every item its links hold, and they hold none. The
    // destructor of each kind that lists links of its own calls it first, while all are listed.
    void DropItemLinks();

    // Accessors
    int GetType() const { return type; }
    int GetId() const { return id; }
    // For readers of records that keep the id outside the base part (the older programs' files).
    void SetStoredId(int storedId) { id = storedId; }
    CInputPage* GetParent() const { return parent; }
    IElementDocument* GetDocument() const { return document; }
    const std::string& GetNameText() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    const std::string& GetComment() const { return comment; }
    void SetComment(std::string text) { comment = std::move(text); }
    // The longest comment a page accepts [characters].
    static constexpr int kMaxCommentChars = 2048;
    const std::string& GetStoredKey() const { return key; }
    const std::string& GetMeasureId() const { return measureId; }
    int IsIncluded() const { return included; }
    // Marks the document modified, when the element has one.
    void MarkDocumentModified();
    int IsDeleted() const { return deleted; }
    const std::vector<std::unique_ptr<CInputPage>>& GetChildren() const { return children; }
    bool HasChildren() const { return !children.empty(); }
    CInputPage* GetMeasure() const { return modelElement; }
    const std::vector<CInputPage*>& GetMeasureCopies() const { return measureCopies; }

    // Archive part (InputPageArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' records begin with name, id and the children with their class tags;
    // the children are appended and take this element's document. Loading only.
    void LoadLegacyBasePart(CArchive& ar);
    // True when the last load met the base part of version 5.012's layout, after which an
    // element may store what that layout adds.
    bool WasLoadedIn5012Layout() const { return loadedIn5012Layout; }

    // Element operations, with the base behaviour (InputPage.cpp unless said otherwise)
    // Takes the element and its subtree into `newParent` and `newDocument`: new ids, and a new
    // key for a kept key that an element of the tree already has. While the project moves zones
    // in, the keys come from its key set instead of a walk over the tree (CProject::TakeZonesFrom).
    virtual void Adopt(CInputPage* newParent, IElementDocument* newDocument);
    // Adds the key that each element of the subtree has or would get, those waiting for undo
    // included.
    void CollectKeys(std::unordered_set<std::string>& keys) const;
    virtual int Validate(CErrorList& errors, int mode);
    virtual void ResolveLinks();
    virtual CInputPage* FindConnectionPartner(CZoneConnection& connection);
    virtual void SetDatabaseItem(CDatabaseItem* item);
    virtual void FillPage(CInputPropPage& page);
    virtual int TakeFromPage(CInputPropPage& page);
    // Run hooks: every run hands itself through the interface of what elements read of a run,
    // so that element classes do not depend on the run classes.
    virtual void InitSummerRun(IZoneRun& run);
    virtual void InitWinterRun(IZoneRun& run);
    virtual void InitYearRun(IZoneRun& run, int flag);
    virtual void StartMonth(IZoneRun& run);
    virtual void StepSummer(IZoneRun& run);
    virtual void StepWinter(IZoneRun& run);
    virtual void StepYear(IZoneRun& run);
    virtual CTreeInsertRecord& GetTreeInsertStruct(CTreeInsertRecord& record);
    virtual void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers, std::span<std::string> texts);
    virtual int IsBuildingBody();
    // A copy with a new id under `newParent` (under this element's parent when it is null and
    // `noDefaultParent` is 0), without a document when `detached` is set, with copies of the
    // children unless `withoutChildren` is set. The parent owns the copy; the base copies nothing.
    virtual CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren);
    virtual CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId);
    // The parent Clone puts a copy under: `newParent`, else this element's parent unless
    // `noDefaultParent` is set; null when that leaves none.
    CInputPage* GetCopyParent(CInputPage* newParent, int noDefaultParent) const;
    // Copies of `sources` (the children of a copied element, listed before its copy was made)
    // below `copy`, from the last to the first and each appended, so that the copy holds them in
    // the reverse order, as the program always has. Clone's copies take their sources' names.
    static void CloneChildrenReversed(const std::vector<CInputPage*>& sources, CInputPage& copy, int detached);
    static void CloneChildrenIntoReversed(const std::vector<CInputPage*>& sources, IElementDocument* newDocument,
                                          CInputPage& copy);
    virtual void Delete();           // InputPageDeletion.cpp
    virtual void Undelete();         // InputPageDeletion.cpp
    virtual void DetachFromParent(); // InputPageDeletion.cpp
    virtual void ReattachToParent(); // InputPageDeletion.cpp
    virtual void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results);
    virtual void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                               int standardValues);
    virtual CInputPage* GetNext();
    virtual CInputPage* GetPrevious();
    // Transmission heat-loss coefficients U × A [W/K]: exterior walls, roofs, floors, windows and doors.
    virtual void AddUA(std::span<float, 4> sums);
    virtual int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                           float newValue, float oldValue2, float newValue2);
    virtual int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                             float oldValue, float newValue, float oldValue2, float newValue2);
    virtual void SetStandardValues();
    virtual int FinishXmlRead();
    // True for an element the project document leaves out of the children it stores.
    virtual bool IsLeftOutOfFiles() const { return false; }
    virtual void ResolveMeasureLink();    // InputPageDeletion.cpp
    virtual int ResolveMeasureLinkXml();  // InputPageDeletion.cpp
    virtual void OnLoaded(int flag);
    virtual int ApplyGbXmlConstruction(const XmlElem& element);
    virtual int ApplyGbXmlLayer(const XmlElem& element);
    virtual int ApplyGbXmlMaterial(const XmlElem& element);
    // A new XML element named by the type's tag with "id" (the key, made first when empty),
    // "name", "comment" and "measure_id" (refreshed from the model element, cleared without one),
    // then the element of every child that gives one. Element classes add their own attributes
    // to it (InputPageXml.cpp).
    virtual std::unique_ptr<XmlElem> WriteXml();
    // The same for the version-7 export, with the children's version-7 elements (InputPageXml.cpp).
    virtual std::unique_ptr<XmlElem> WriteXmlV7();
    // The clipboard text with a terminating zero byte, as the clipboard takes it (InputPageText.cpp).
    virtual std::vector<std::uint8_t> CopyToGlobalMemory();
    // The element's own lines of the clipboard text; the base has none (InputPageText.cpp).
    virtual void WriteText(std::string& text);
    // Reads name, comment and measure key from the front of `text` (the type line has been read
    // by whoever created the element); element classes then read their own lines and children.
    // False when the text is malformed (InputPageText.cpp).
    virtual bool ReadText(std::string_view& text);
    virtual void ApplyMeasure(CInputPage& copy);   // InputPageDeletion.cpp
    virtual void UndoMeasure();                    // InputPageDeletion.cpp
    virtual void OnZoneAdded(CZone& zone);
    virtual void OnZoneRemoved(CZone& zone);

protected:
    // After `child` joined or left the children (added, removed, back from undo); null after a
    // child was replaced or the whole list by a load. The base does nothing.
    virtual void ChildrenChanged(const CInputPage* child);

private:
    // Tree helpers (InputPage.cpp)
    CInputPage& Root();
    std::string EffectiveKey() const;
    // Whether EffectiveKey is `wanted`.
    bool HasEffectiveKey(std::string_view wanted) const;
    bool IsKeyTaken(const CInputPage& root, const std::string& candidate) const;
    template <class Visit> CInputPage* FindFirst(Visit visit);
    // Ids and keys (InputPageIds.cpp)
    // The document's counter moves past the number that ends the key, so that no new element
    // makes the same key from its id.
    void ReserveKeyNumber();
    // This element, then every element below it, depth first.
    void CollectSubtree(std::vector<CInputPage*>& list);
    // XML helper (InputPageXml.cpp)
    std::unique_ptr<XmlElem> WriteXmlWith(std::unique_ptr<XmlElem> (CInputPage::*writeChild)());
    // Archive helpers (InputPageArchive.cpp)
    void StoreBasePart(CArchive& ar);
    void LoadBasePart(CArchive& ar);
    // Deletion helpers (InputPageDeletion.cpp)
    void LeaveParentList();
    void ReenterParentList();
    void DropErrorRecords(bool recheck);
    void DestroyMeasureCopies();
    static void DestroyAll(std::vector<std::unique_ptr<CInputPage>>& list);
    bool IsAncestorOf(const CInputPage& element) const;
    bool CanStandFor(const CInputPage& model) const;
    int CountAncestors() const;

    // What a run's steps read of every element, together after the table of virtual functions:
    // a large building steps every other element between two steps of this one.
    int type = 0;                         // element type code 0-27
    CInputPage* parent = nullptr;         // not owned
    IElementDocument* document = nullptr; // not owned
    std::vector<std::unique_ptr<CInputPage>> children;

    // Stored fields
    int included = 1;
    std::string name;
    std::string key;     // "%s#%d" of key prefix and id; empty until first made
    std::string comment; // may hold line feeds
    int id = 0;          // unique within the document
    std::string measureId; // key of the model element of a measure copy
    bool loadedIn5012Layout = false; // the last load's base part was version 5.012's

    // Tree state
    HTREEITEM treeItem = kNoTreeItem;
    std::string treeText; // the name cut to 62 characters, as the tree shows it
    std::vector<std::unique_ptr<CInputPage>> removedChildren; // left by Delete or DetachFromParent
    // Where the element was last found among its parent's children: checked first, so that the
    // place of an element costs no search while its siblings keep their places.
    mutable std::size_t placeHint = 0;
    int deleted = 0;
    int deletedIndex = 0; // position in the parent's children when the element left them
    std::string keptName; // name and comment kept while a measure is applied
    std::string keptComment;
    int measureApplied = 0; // 1 from ApplyMeasure to UndoMeasure

    // Links (not owned)
    CInputPage* modelElement = nullptr;
    std::vector<CInputPage*> measureCopies;
};
