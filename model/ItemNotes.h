// model/ItemNotes.h: the note a reader leaves on an element that uses another database item than
// the one its file named, because the item's list lacks that name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CDatabaseItem;

// What the readers of one element note, link by link: the name read, the list that lacks it and
// the item the element uses instead. They reach the element's comment as one note.
class CItemNotes {
public:
    // A link read twice gives one note: a note like one already taken is not taken again.
    void Add(std::string_view nameRead, int listIndex, const CDatabaseItem* used);
    bool IsEmpty() const { return notes.empty(); }

    // Appends the notes to `comment` as one note, on a line of its own after any text, and
    // forgets them. The note is cut to the room CInputPage::kMaxCommentChars leaves: a page
    // accepts no longer comment.
    void AppendTo(std::string& comment);

private:
    struct CNote {
        std::string nameRead;
        std::string list;
        std::string used;
        bool operator==(const CNote&) const = default;
    };
    std::vector<CNote> notes;
};
