// xml/XmlElem.h: an element of the XML document model: name, attributes, child elements and
// content items (text, comments, CDATA).
#pragma once

#include "xml/XmlAttr.h"
#include "xml/XmlFormat.h"
#include "xml/XmlTextItem.h"
#include "xml/XmlVerbatimItem.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCertificate;
class ICertificateStore;
class XmlElem;
class XmlProlog;

// Releases a child slot: an owned child is deleted, a borrowed one is left to its owner.
struct XmlChildRelease {
    bool borrowed = false;
    void operator()(XmlElem* element) const;
};
using XmlChildPtr = std::unique_ptr<XmlElem, XmlChildRelease>;

// Where the writer's text goes: a file (UTF-8 or UTF-16LE with its mark) or memory.
enum class XmlOutputKind { Utf8File = 0, Memory = 1, Utf16File = 3 };

// Orders two elements or attributes: negative, zero or positive as strcmp.
using XmlElemComparison = int (*)(const XmlElem&, const XmlElem&);
using XmlAttrComparison = int (*)(const XmlAttr&, const XmlAttr&);
// The default orders: unescaped names compared without regard to ASCII case.
int CompareElementNames(const XmlElem& a, const XmlElem& b);
int CompareAttributeNames(const XmlAttr& a, const XmlAttr& b);

// An element owns its attributes, its content items and the children in its child array, except
// borrowed children, which are shown among the children but owned elsewhere. A child slot is
// null while its child is unloaded to a temporary file. Names, attribute values and text items
// are kept escaped; comments and CDATA unchanged. Indices and counts are ints: the lookups answer
// -1 for "not found".
//
// Sources: XmlElem.cpp (construction, names, attributes, items, children), XmlParser.cpp
// (start-tag parsing), XmlElemWrite.cpp (writer and format), XmlElemEdit.cpp (editing by index,
// borrowed and transient children, merging, sorting), XmlElemCopy.cpp (clone, compare, check,
// compact), XmlElemUnload.cpp (unloading children to temporary files), XmlElemPath.cpp (paths),
// XmlQuery.cpp (condition query), XmlElemCrypt.cpp (encryption and signatures).
class XmlElem {
public:
    // Construction, names, attributes, items, children (XmlElem.cpp)

    // An element without name, attributes or content; the system names it with SetName.
    XmlElem() = default;
    // From start-tag text ("<zone id=\"1\">"): leading '<' skipped, the name up to the first
    // blank, tab, CR, LF, '/', '>' or '"' (stored escaped), then the attributes (stored as they
    // stand). With a literal name the whole text is the name, unchanged. The element is not added
    // to the parent's children.
    explicit XmlElem(std::string_view startTag, XmlElem* parent = nullptr, bool literalName = false,
                     bool transient = false);
    ~XmlElem();
    XmlElem(const XmlElem&) = delete;
    XmlElem& operator=(const XmlElem&) = delete;

    // Stores the escaped form of the name.
    void SetName(std::string_view text);
    // The stored (escaped) name when raw, else the name with its references replaced.
    std::string GetName(bool raw = false) const;
    bool GetLiteralFlag() const { return literalName; }
    XmlElem* GetParent() const { return parent; }
    void SetParent(XmlElem* element) { parent = element; }

    std::span<const XmlChildPtr> GetChildren() const { return children; }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    // The child at the index; null past the end or for an unloaded child.
    XmlElem* GetChild(int index) const;
    // Appends and owns the element, and becomes its parent. Returns the element.
    XmlElem* AddChild(std::unique_ptr<XmlElem> element);

    // Appends and owns the attribute, and becomes its element. Returns the new count. Names are
    // not checked for duplicates.
    int AddAttribute(std::unique_ptr<XmlAttr> attribute);
    // Appends a new attribute holding the data (XmlAttr::SetBinary); returns the new count.
    int AddBinaryAttribute(std::string_view name, std::span<const std::uint8_t> data);
    // The first attribute whose unescaped name equals the text (case-sensitive). When there is
    // none and create is set, a new attribute (name and default value escaped) is appended.
    XmlAttr* FindAttribute(std::string_view name, bool create = false, std::string_view defaultValue = {},
                           bool transient = false);
    std::span<const std::unique_ptr<XmlAttr>> GetAttributes() const { return attributes; }
    int GetAttributeCount() const { return static_cast<int>(attributes.size()); }

    // Content items. The add operations take the item, set its element and position and return
    // the new count; the Text variants make the item first. Text items from raw text are kept as
    // given (already escaped).
    std::span<const std::unique_ptr<XmlTextItem>> GetTextItems() const { return textItems; }
    int GetTextItemCount() const { return static_cast<int>(textItems.size()); }
    // The text item at the index, null past the end: an element without text answers null for 0.
    XmlTextItem* GetTextItem(int index) const;
    std::span<const std::unique_ptr<XmlCommentItem>> GetComments() const { return comments; }
    int GetCommentCount() const { return static_cast<int>(comments.size()); }
    std::span<const std::unique_ptr<XmlCDataItem>> GetCData() const { return cdataItems; }
    int GetCDataCount() const { return static_cast<int>(cdataItems.size()); }
    int AddTextItem(std::unique_ptr<XmlTextItem> item, int position);
    int AddComment(std::unique_ptr<XmlCommentItem> item, int position);
    int AddCData(std::unique_ptr<XmlCDataItem> item, int position);
    // With a binary length the text argument holds data (XmlTextItem::SetText).
    int AddTextItemText(std::string_view text, int position, bool raw = false, std::size_t binaryLength = 0);
    int AddCommentText(std::string_view text, int position);
    int AddCDataText(std::string_view text, int position);

    // Deletes attributes, children (borrowed ones are only dropped, unloaded ones lose their
    // temporary file) and items, and clears the name.
    void DeleteContents();

    // Start-tag parsing (XmlParser.cpp)

    // Replaces name, attributes, children and comments from start-tag text (see the constructor).
    // An attribute is a name, '=' (white space around it allowed) and a value in double or single
    // quotes; a double quote in a single-quoted value is kept as "&quot;". False when the text
    // after the name is not such attributes up to the tag's end ("/", ">"): the attributes
    // before the fault are kept, the rest dropped.
    bool ParseStartTag(std::string_view text, bool literal);

    // Writer and format (XmlElemWrite.cpp)

    // Appends the element (with or without its children), framed by the prolog when one is
    // given. Raw writes names, values and text items as stored (well-formed XML); otherwise they
    // are written unescaped. Unloaded children are reloaded first.
    void Export(std::string& out, bool withChildren, bool raw, XmlOutputKind kind, const XmlProlog* prolog);
    // Gives this element and all its descendants the format (null: each keeps its own); the
    // indent count is capped to 0 to kMaxXmlIndentCount either way. Returns the child count.
    int SetFormat(const XmlFormat* newFormat);
    const XmlFormat& GetFormat() const { return format; }

    // Editing by index, borrowed and transient children, merging, sorting (XmlElemEdit.cpp).
    // An index at or past the end changes nothing: count operations return the count, element
    // operations null.

    // Inserts before the index (appends at or past the end) and becomes the element's parent.
    XmlElem* InsertChildAt(int index, std::unique_ptr<XmlElem> element);
    // Deletes an owned child, drops a borrowed one, deletes an unloaded one's temporary file.
    int RemoveChildAt(int index);
    // The new count, or -1 when the element is no child.
    int RemoveChild(const XmlElem* element);
    // Hands an owned child to the caller as a root of its own (no parent, so that no pointer to
    // this element outlives it); an unloaded child is reloaded first. A borrowed child, or an unloaded one that cannot be reloaded, only
    // leaves the array: the result is null then.
    std::unique_ptr<XmlElem> DetachChildAt(int index);
    // Puts the new element in place of the child at the index; the old child goes to `old` when
    // given, else it is removed. False past the end, and when an unloaded child cannot be
    // reloaded (its empty slot is removed then).
    bool ReplaceChildAt(int index, std::unique_ptr<XmlElem> element, std::unique_ptr<XmlElem>* old = nullptr);
    // Takes the child out and inserts it at `to`, counted in the shortened list.
    XmlElem* MoveChild(int from, int to);
    int IndexOfChild(const XmlElem* element) const;
    XmlElem* HasChild(const XmlElem* element) const;
    // The first child whose unescaped name equals the text. When there is none and create is
    // set, a child made from `createText` (start-tag text; the name when empty) is appended.
    XmlElem* FindChild(std::string_view name, bool create = false, std::string_view createText = {},
                       bool transient = false);
    int IndexOfChildByName(std::string_view name) const;
    // Appends a child made from start-tag text.
    XmlElem* AddChildNamed(std::string_view startTag);
    // Makes room for n more children (capacity + 20, or count + n + 10 when that is not enough);
    // returns the free slots.
    int ReserveChildren(int n);
    // Number of ancestors: 0 for a root.
    int GetDepth() const;
    int CountAncestors() const { return GetDepth(); }
    // Empties the child array from the last slot to the first, as RemoveChildAt does.
    void DeleteChildren();

    // Shows an element owned elsewhere among the children (appended at or past the end); its
    // parent is left as it was. Returns the index it took, -1 for null.
    int InsertBorrowedChild(XmlElem* element, int index);
    // Drops every borrowed child from the array; returns how many.
    int ReleaseBorrowedChildren();

    int RemoveAttributeAt(int index);
    // The new count, or -1 when the attribute is not this element's.
    int RemoveAttribute(const XmlAttr* attribute);
    std::unique_ptr<XmlAttr> DetachAttributeAt(int index);
    void DeleteAttributes() { attributes.clear(); }
    int IndexOfAttribute(const XmlAttr* attribute) const;
    XmlAttr* HasAttribute(const XmlAttr* attribute) const;
    int IndexOfAttributeByName(std::string_view name) const;
    // Appends a new attribute (name and value escaped); returns the new count.
    int AddAttributeNamed(std::string_view name, std::string_view value);
    // Remove the item at the index and close the gap; other positions stay as they are.
    int RemoveCommentAt(int index);
    int RemoveCDataAt(int index);
    int RemoveTextItemAt(int index);
    void DeleteComments() { comments.clear(); }
    void DeleteCData() { cdataItems.clear(); }
    void DeleteTextItems() { textItems.clear(); }

    void SetTransient(bool flag) { transient = flag; }
    bool IsTransient() const { return transient; }
    // Deletes the transient children (attributes); with the flag, each remaining child then does
    // the same among its own children without the flag (one further level). Returns how many.
    int RemoveTransientChildren(bool withChildren);
    int RemoveTransientAttributes(bool withChildren);

    // Adds the source's attributes this element lacks (with overwrite, takes the values of
    // those it has), merges each source child into the first child of the same name and appends
    // a clone of the others. Text, comments and CDATA are not merged.
    void Merge(const XmlElem& source, bool overwrite);
    // Stable sorts; null takes the default comparison. Item positions are not adjusted. Children
    // are reloaded first; with a child still unloaded nothing is sorted.
    void SortChildren(XmlElemComparison comparison = nullptr);
    void SortAttributes(XmlAttrComparison comparison = nullptr);

    // Copies, comparison, structural check, compaction (XmlElemCopy.cpp)

    // A deep copy owned by the caller, after reloading unloaded children: the name (unescaped and
    // escaped again, taken whole rather than as start-tag text), clones of attributes and items at
    // their positions, clones of the children. The parent is set but the copy is not added to
    // it; flags, literal option and format are not copied.
    std::unique_ptr<XmlElem> Clone(XmlElem* newParent);
    // 0 when equal, 1 otherwise: names, attributes by index, comment, CDATA and text-item texts
    // (stored forms; positions are not compared) and the children present on both sides.
    int Compare(const XmlElem& other) const;
    // True when every child slot holds an element (none unloaded), recursively.
    bool IsValid() const;
    // Shrinks the comment, attribute and child arrays to their counts, recursively.
    void Compact();

    // Unloading children to temporary files (XmlElemUnload.cpp). A child is written to
    // "<index path>-<index>.xmltmp" in the current directory (see GetIndexPath).

    // 1 when the slot is (or already was) empty afterwards; 0 when the temporary file exists
    // already, cannot be written, or the child is borrowed.
    int UnloadChild(int index);
    // 1 when the slot holds an element afterwards; 0 when the file is missing or does not parse.
    int ReloadChild(int index);
    void ReloadAllChildren();
    bool DeleteUnloadedFile(int index) const;
    // "%i-" for each step from the root down: "" for the root, "2-0-" for child 0 of child 2.
    std::string GetIndexPath() const;

    // Paths (XmlElemPath.cpp). A path is the names of child elements from below a root down,
    // separated by '\'; each step takes the first child whose unescaped name equals it.

    // This element's path from its root (whose own name is no part of it); empty for a root.
    // Names unescaped unless raw.
    std::string GetPath(bool raw = false) const;
    // The element at the path below this one: this one for the empty path, null when a step
    // finds no child.
    XmlElem* FindElementByPath(std::string_view path);

    // Condition query (XmlQuery.cpp). Depth -1 reaches every descendant, d >= 1 those down to d
    // levels below, 0 none.

    // The descendants that meet every triple of the condition ("item operator value", separated
    // by blanks; see EvaluateXmlCondition in XmlQuery.h), in candidate order: the candidates of
    // each child (one level less deep), then the child. They are stored in `out` (in place of
    // what it held) when given; returns how many.
    int Query(std::string_view condition, std::vector<XmlElem*>* out = nullptr, int depth = -1);
    // Appends the candidates in that order; returns how many.
    int CollectDescendants(std::vector<XmlElem*>& out, int depth);
    // An upper bound of that number: depth 0 gives the child count, other depths the child count
    // plus each present child's bound one level less deep.
    int CountDescendants(int depth) const;

    // Encryption and signatures (XmlElemCrypt.cpp). What is protected is the element's text as the
    // writer puts it into memory, with its children, names and values as stored. A selector of -1
    // means this element, any other its child at that index (none past the end: the operation
    // fails). Passwords are taken as the bytes they are.

    // An element of the same name whose one text item holds the encrypted text in Base64; null
    // when the encryption fails.
    std::unique_ptr<XmlElem> EncryptWithPassword(std::string_view password);
    // The element rebuilt from the decrypted text of the one text item; null when there is not
    // exactly one, or the password does not decrypt it to exactly one element of this element's
    // name (SingleElementFromText).
    std::unique_ptr<XmlElem> DecryptWithPassword(std::string_view password) const;
    // Replaces the child at the index by its encrypted (decrypted) form, which becomes the first
    // child; false, with the child unchanged, past the end or when the conversion fails (a wrong
    // password among them).
    bool EncryptChildWithPassword(int index, std::string_view password);
    bool DecryptChildWithPassword(int index, std::string_view password);
    // Appends the attribute "__signature__": a detached signature of the element's text, made with
    // the certificate's private key. False without a certificate or key, when the element is
    // already signed, or when signing fails.
    bool Sign(int selector, const CCertificate* certificate);
    // Whether "__signature__" signs the element's text without it; the attribute is last
    // afterwards. The signer's certificate is given when the signature matches.
    bool VerifySignature(int selector, std::optional<CCertificate>* signer = nullptr);
    XmlAttr* GetSignature(int selector);
    // Removes every "__signature__"; false only past the end.
    bool RemoveSignature(int selector);
    // An element of the same name with the attribute "v": the element's text encrypted for the
    // recipients, who each decrypt it with their private key. Null without recipients or on failure.
    std::unique_ptr<XmlElem> EncryptForCertificates(int selector, std::span<const CCertificate> recipients);
    // The element rebuilt from "v", decrypted with a certificate of the store; null without "v",
    // without a matching certificate or when the text is not exactly one element of this
    // element's name. The certificate used is
    // given when asked.
    std::unique_ptr<XmlElem> DecryptWithCertificate(int selector, const ICertificateStore& store,
                                                    std::optional<CCertificate>* used = nullptr);

private:
    std::filesystem::path UnloadedFileName(int index) const;
    XmlElem* Select(int selector);
    std::string Serialise();
    bool HasChildIndex(int index) const { return index >= 0 && index < GetChildCount(); }

    // stored
    bool literalName = false;
    XmlElem* parent = nullptr; // link: the owning element, null for a root or detached element
    std::string name;          // escaped
    std::vector<XmlChildPtr> children;
    std::vector<std::unique_ptr<XmlAttr>> attributes;
    std::vector<std::unique_ptr<XmlCommentItem>> comments;
    std::vector<std::unique_ptr<XmlTextItem>> textItems;
    std::vector<std::unique_ptr<XmlCDataItem>> cdataItems;
    bool transient = false;
    XmlFormat format;
};
