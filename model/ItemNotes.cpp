// model/ItemNotes.cpp: one note on an element's comment for the items its lists lacked.
#include "model/ItemNotes.h"

#include "model/InputPage.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reference/DatabaseItem.h"
#include "reference/DatabaseLists.h"

#include <algorithm>

namespace {

constexpr std::string_view kNoteStart = "<Importmelding: ";
constexpr std::string_view kNoteEnd = ">";
// What the file gave and what its reader chose, never what the element holds now: the user may
// change the item afterwards.
constexpr const char* kXmlGave = "XML-filen oppga \"%s\", som listen %s ikke har; importen valgte \"%s\"";
constexpr const char* kDocumentGave =
    "Prosjektfilen oppga \"%s\", som listen %s ikke har; innlesingen valgte \"%s\"";
// Between the notes of two links, each a sentence.
constexpr std::string_view kBetweenNotes = ". ";

// Names come from files: a note quotes at most an item name's length of them.
constexpr std::size_t kMostQuotedLetters = 255;

// The characters a comment of `commentChars` may still take, with the line break before a note.
std::size_t RoomAfter(std::size_t commentChars) {
    const std::size_t lineBreak = commentChars == 0 ? 0 : 2;
    const auto most = static_cast<std::size_t>(CInputPage::kMaxCommentChars);
    return commentChars + lineBreak < most ? most - commentChars - lineBreak : 0;
}

const char* SentenceOf(NotedFile file) {
    switch (file) {
    case NotedFile::ProjectXml:
        return kXmlGave;
    case NotedFile::ProjectDocument:
        return kDocumentGave;
    }
    return kXmlGave;
}

} // namespace

void CItemNotes::Add(std::string_view nameRead, int listIndex, const CDatabaseItem* used) {
    CItemNote note{Utf8Left(nameRead, kMostQuotedLetters), std::string(GetListCaption(listIndex)),
                   used != nullptr ? used->GetName() : std::string()};
    if (std::ranges::find(notes, note) == notes.end()) {
        notes.push_back(std::move(note));
    }
}

bool CItemNotes::AppendTo(std::string& comment) {
    if (notes.empty()) {
        return true;
    }
    std::string note(kNoteStart);
    for (const CItemNote& each : notes) {
        if (&each != &notes.front()) {
            note += kBetweenNotes;
        }
        note += FormatString(SentenceOf(file), each.nameRead.c_str(), each.list.c_str(), each.used.c_str());
    }
    note += kNoteEnd;
    notes.clear();
    // A note cut short would name neither list nor item: one without room is left out whole.
    if (Utf8Length(note) > RoomAfter(Utf8Length(comment))) {
        return false;
    }
    // A note on an empty comment starts on its first line, as every import note does.
    comment += (comment.empty() ? "" : "\r\n") + note;
    return true;
}
