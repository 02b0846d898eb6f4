// model/ItemNotes.h: the note a reader leaves on an element that uses another database item than
// the one its file named, because the item's list lacks that name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CDatabaseItem;

// One link of an element that took another item: the name its file gave, the list that lacks it
// and the item the element took instead.
struct CItemNote {
    std::string nameRead;
    std::string list;
    std::string used;
    bool operator==(const CItemNote&) const = default;
};

// The file whose names a note quotes: it says what that file gave and what its reader chose, so
// that it stays true when the user picks another item.
enum class NotedFile { ProjectXml, ProjectDocument };

// What the readers of one element note, link by link: the name read, the list that lacks it and
// the item the element uses instead. They reach the element's comment as one note.
class CItemNotes {
public:
    explicit CItemNotes(NotedFile file = NotedFile::ProjectXml) : file(file) {}

    // A link read twice gives one note: a note like one already taken is not taken again.
    void Add(std::string_view nameRead, int listIndex, const CDatabaseItem* used);
    bool IsEmpty() const { return notes.empty(); }
    const std::vector<CItemNote>& GetNotes() const { return notes; }

    // Appends the notes to `comment` as one note, on a line of its own after any text, and
    // forgets them. A note longer than the room CInputPage::kMaxCommentChars leaves is left out
    // (a page accepts no longer comment, and a note cut short names neither list nor item).
    // False when the comment did not take the note.
    bool AppendTo(std::string& comment);

private:
    NotedFile file;
    std::vector<CItemNote> notes;
};
