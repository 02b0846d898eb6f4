// xml/XmlProlog.cpp: the declaration and the comments outside the root.
#include "xml/XmlProlog.h"

#include "xml/XmlVector.h"

#include <algorithm>

// Builds the declaration and keeps it with the comments around the root. Comments for both sides
// share one list, and Write picks out those of the position asked for, in list order. Clone goes
// through Assign, so both make the same deep copy.
std::string XmlDeclaration(std::string_view encoding) {
    return "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\" standalone=\"yes\" ?>";
}

int XmlProlog::AddComment(std::unique_ptr<XmlCommentItem> comment, int position) {
    return AppendXmlItem(comments, std::move(comment), nullptr, position);
}

int XmlProlog::RemoveCommentAt(int index) { return EraseAt(comments, index); }

void XmlProlog::DeleteContents() {
    declaration.clear();
    comments.clear();
}

std::unique_ptr<XmlProlog> XmlProlog::Clone() const {
    auto copy = std::make_unique<XmlProlog>();
    copy->Assign(*this);
    return copy;
}

void XmlProlog::Assign(const XmlProlog& other) {
    // Without this check, assigning a prolog to itself would clear the very comments it is about
    // to copy.
    if (&other == this) {
        return;
    }
    declaration = other.declaration;
    comments.clear();
    for (const auto& comment : other.comments) {
        // Each comment is cloned because both prologs own theirs through unique_ptr.
        comments.push_back(comment->Clone());
    }
}

int XmlProlog::Compare(const XmlProlog& other) const {
    // Positions are not compared: the same comment before one root and after the other counts as
    // equal, while a different order of texts does not.
    const auto sameText = [](const auto& a, const auto& b) { return a->GetText() == b->GetText(); };
    const bool same = declaration == other.declaration &&
                      std::equal(comments.begin(), comments.end(), other.comments.begin(), other.comments.end(), sameText);
    return same ? 0 : 1;
}

void XmlProlog::Write(std::string& out, int position) const {
    if (position == 0) {
        out += declaration;
        out += "\r\n";
    }
    for (const auto& comment : comments) {
        if (comment->GetPosition() == position) {
            out += "<!--";
            out += comment->GetText();
            out += "-->\r\n";
        }
    }
}
