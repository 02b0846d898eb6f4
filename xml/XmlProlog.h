// xml/XmlProlog.h: what a document holds outside its root: the declaration and the comments.
#pragma once

#include "xml/XmlVerbatimItem.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The declaration "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>".
std::string XmlDeclaration(std::string_view encoding);

// Owns the declaration text and the comments before (position 0) and after (position 1) the root.
// Null comments are refused when added, so a prolog has no invalid state to check.
class XmlProlog {
public:
    explicit XmlProlog(std::string_view declaration = {}) : declaration(declaration) {}

    const std::string& GetDeclaration() const { return declaration; }
    // Replaces the declaration by the standard one naming the encoding.
    void SetEncoding(std::string_view encoding) { declaration = XmlDeclaration(encoding); }

    // Takes the comment; its element becomes null and its position the given one. Returns the
    // new comment count.
    int AddComment(std::unique_ptr<XmlCommentItem> comment, int position);
    std::span<const std::unique_ptr<XmlCommentItem>> GetComments() const { return comments; }
    int GetCommentCount() const { return static_cast<int>(comments.size()); }
    // Returns the new count; an index past the end changes nothing.
    int RemoveCommentAt(int index);
    void DeleteComments() { comments.clear(); }
    void DeleteContents();

    std::unique_ptr<XmlProlog> Clone() const;
    void Assign(const XmlProlog& other);
    // 0 when declarations and comment texts are equal, 1 otherwise.
    int Compare(const XmlProlog& other) const;
    void Compact() { comments.shrink_to_fit(); }

    // Appends the declaration (position 0 only) and the comments of the position, one a line.
    void Write(std::string& out, int position) const;

private:
    std::string declaration;
    std::vector<std::unique_ptr<XmlCommentItem>> comments;
};
