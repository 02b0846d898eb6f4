// xml/XmlDoc.h: an XML document: its prolog, its root element, where it was loaded from and how
// its parse went.
#pragma once

#include "xml/XmlElem.h"
#include "xml/XmlParser.h"
#include "xml/XmlProlog.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class XmlLoadKind { File = 0, Text = 1 };

// The declaration of loaded documents that have none, and of new prologs the system makes.
inline constexpr std::string_view kDefaultXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

// Owns prolog and root. Loading never throws and always leaves a document; callers judge it
// with IsValid and GetParseStatus (0 read without fault, 1 no declaration or no element found,
// or the file exists but cannot be read, 2 an element without its end).
//
// Sources: XmlDoc.cpp (ownership, copies, checks), XmlDocLoad.cpp (loading), XmlDocSave.cpp
// (writing and saving), XmlProfile.cpp (profile values), XmlQuery.cpp (condition query).
class XmlDoc {
public:
    // Ownership, copies, checks (XmlDoc.cpp)

    XmlDoc() = default;
    // Loads at once (see Load).
    XmlDoc(std::string_view source, XmlLoadKind kind);
    // Clears the document, which saves it first when save-on-clear is set.
    ~XmlDoc();
    XmlDoc(const XmlDoc&) = delete;
    XmlDoc& operator=(const XmlDoc&) = delete;

    XmlElem* GetRoot() const { return root.get(); }
    XmlProlog* GetProlog() const { return prolog.get(); }
    void SetRoot(std::unique_ptr<XmlElem> element) { root = std::move(element); }
    void SetProlog(std::unique_ptr<XmlProlog> newProlog) { prolog = std::move(newProlog); }
    // Hands the root to the caller; an empty element named "root" takes its place.
    std::unique_ptr<XmlElem> DetachRoot();
    // With the flag set, Clear first saves the document to its file name (UTF-8, raw).
    void SetSaveOnClear(bool flag) { saveOnClear = flag; }
    // The path the document was loaded from; empty for documents built in memory or from text.
    const std::string& GetFileName() const { return fileName; }
    void Clear();
    // Clears this document and takes copies of the other's prolog and root: no file name,
    // status 0, save-on-clear off.
    void Assign(const XmlDoc& other);
    // True when prolog and root exist and no child of the tree is unloaded.
    bool IsValid() const;
    int GetParseStatus(std::size_t* errorPosition = nullptr) const;
    // Removes the transient children and attributes of the root and of its children; returns how many.
    int RemoveTransient();
    // 0 when prologs and roots are equal (XmlElem::Compare), 1 otherwise.
    int Compare(const XmlDoc& other) const;
    void Compact();

    // Loading (XmlDocLoad.cpp)

    // Clears the document, then reads a file (its path is kept as the file name) or a text. A
    // file that does not exist, or an empty text, gives the default declaration, an empty root
    // named "root" and status 0; the file name stays, so a later Save creates the file. A file
    // that exists but cannot be read gives the same parts with status 1 and no file name, so
    // that nothing saves over it.
    void Load(std::string_view source, XmlLoadKind kind);
    void LoadText(std::string_view text) { Load(text, XmlLoadKind::Text); }
    // Bounds the elements of the loads that follow (XmlElementBudget); none until it is set.
    void SetElementBudget(XmlElementBudget budget) { elementBudget = std::move(budget); }
    // Whether the last load stopped (status 2) since the text held more items than its size
    // allows or its elements went past the budget: well-formed or not, it was too large to read.
    bool IsTooLarge() const { return tooLarge; }
    // Whether the last load stopped (status 2) at an element nested deeper than kMaxXmlDepth.
    bool IsTooDeep() const { return tooDeep; }
    // The start tag whose attributes the last load could not read (status 2), as
    // XmlParseResult::unreadableTag quotes it; empty when there was none.
    const std::string& GetUnreadableTag() const { return unreadableTag; }
    // The attribute that tag gave twice (XmlParseResult::repeatedAttribute); empty otherwise.
    const std::string& GetRepeatedAttribute() const { return repeatedAttribute; }
    // The size [bytes] of the file that the last load refused unread since it is larger than
    // kMaxXmlFileBytes (status 1, as a file that cannot be read); 0 otherwise.
    std::uintmax_t GetRefusedFileSize() const { return refusedFileSize; }

    // Writing and saving (XmlDocSave.cpp)

    // Writes the document to the path, or to its file name when the path is empty, through a
    // temporary file that replaces the old one only after a complete write. The declaration
    // becomes the standard one for "UTF-8" or "UTF-16" first. False when there is no path, for
    // memory output, and when anything could not be written (the old file is then untouched and
    // errno holds the cause).
    bool Save(std::string_view path = {}, bool raw = true, XmlOutputKind kind = XmlOutputKind::Utf8File);
    // The bytes Save writes for a file of `kind`, its declaration made the standard one first.
    std::string GetFileBytes(bool raw = true, XmlOutputKind kind = XmlOutputKind::Utf8File);
    // Appends the prolog and the root's tree as UTF-8 text; the declaration is kept as it is.
    void WriteTo(std::string& out, bool raw, XmlOutputKind kind);
    // XmlElem::SetFormat on the root.
    void SetFormat(const XmlFormat* format);

    // Profile values (XmlProfile.cpp). A section is the element at a path from the root
    // (XmlElem::FindElementByPath), a key one of its attributes, found by unescaped name.

    // The key's unescaped value; empty when the section or the key is missing.
    std::string GetProfileValue(std::string_view path, std::string_view key) const;
    // With a key: sets the value (escaped), making the sections of the path (XmlElem::AddChildNamed)
    // and the key that are missing, or, for a null value, removes the key. With a null key:
    // removes the section (nothing for the empty path: the root stays).
    void SetProfileValue(std::string_view path, std::optional<std::string_view> key,
                         std::optional<std::string_view> value);

    // Condition query (XmlQuery.cpp)

    // XmlElem::Query on the element at the path; 0 when there is none.
    int Query(std::string_view path, std::string_view condition, std::vector<XmlElem*>* out = nullptr,
              int depth = -1) const;

private:
    // Status 0 and no fault of a load noted.
    void ForgetParse();
    void LoadDefaults();
    void ParseText(std::string_view text);

    int parseStatus = 0;
    std::size_t errorPosition = 0; // byte offset in the UTF-8 text where status 2 was found
    bool tooLarge = false;
    bool tooDeep = false;
    std::string unreadableTag;
    std::string repeatedAttribute;
    std::uintmax_t refusedFileSize = 0; // [bytes]
    std::optional<XmlElementBudget> elementBudget;
    std::string fileName;          // empty: built in memory or read from text
    std::unique_ptr<XmlProlog> prolog;
    std::unique_ptr<XmlElem> root;
    bool saveOnClear = false;
};
