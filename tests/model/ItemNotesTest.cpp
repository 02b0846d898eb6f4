// The note an element takes for the items its lists lacked: one note for all its links, each link
// once, after the user's text on a line of its own, and never past the comment a page accepts; the
// reader learns whether the comment took the whole note.
#include "model/ItemNotes.h"
#include "model/InputPage.h"
#include "platform/Text.h"
#include "reference/Construction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr int kFacadeList = 4;
constexpr int kCellarWallList = 5;

std::string Repeated(std::string_view letter, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += letter;
    }
    return text;
}

struct CNoted {
    std::string name;
    int list;
};

TEST(ItemNotes, AnElementsLinksMakeOneNoteThatKeepsInsideTheCommentAPageAccepts) {
    CConstruction used(0);
    used.SetName("Tegl");
    const std::string wall =
        "XML-filen oppga \"Mur\", som listen fasade konstruksjon ikke har; importen valgte \"Tegl\"";
    const std::string cellar =
        "XML-filen oppga \"Grunnmur\", som listen kjellerveggkonstruksjon ikke har; importen valgte \"Tegl\"";
    const std::size_t most = CInputPage::kMaxCommentChars;
    const std::string nearlyFull = Repeated("ø", most - 40);
    struct Case {
        const char* what;
        std::string comment;
        std::vector<CNoted> noted;
        std::string expected;
        bool whole = true; // the comment takes the whole note
    };
    const Case cases[] = {
        {"one link", "", {{"Mur", kFacadeList}}, "<Importmelding: " + wall + ">"},
        {"after the user's text", "Målt", {{"Mur", kFacadeList}}, "Målt\r\n<Importmelding: " + wall + ">"},
        {"two links",
         "",
         {{"Mur", kFacadeList}, {"Grunnmur", kCellarWallList}},
         "<Importmelding: " + wall + ". " + cellar + ">"},
        {"a link read twice",
         "",
         {{"Mur", kFacadeList}, {"Mur", kFacadeList}},
         "<Importmelding: " + wall + ">"},
        {"no link", "Målt", {}, "Målt"},
        {"a long name",
         "",
         {{Repeated("å", 300), kFacadeList}},
         "<Importmelding: XML-filen oppga \"" + Repeated("å", 255) +
             "\", som listen fasade konstruksjon ikke har; importen valgte \"Tegl\">"},
        {"a comment with room for the whole note and no more",
         Repeated("ø", most - 2 - Utf8Length("<Importmelding: " + wall + ">")),
         {{"Mur", kFacadeList}},
         Repeated("ø", most - 2 - Utf8Length("<Importmelding: " + wall + ">")) +
             "\r\n<Importmelding: " + wall + ">"},
        // A note cut short would name neither the list nor the item taken.
        {"a comment near the limit", nearlyFull, {{"Mur", kFacadeList}}, nearlyFull, false},
        {"a comment one letter short of the note",
         Repeated("ø", most - 1 - Utf8Length("<Importmelding: " + wall + ">")),
         {{"Mur", kFacadeList}},
         Repeated("ø", most - 1 - Utf8Length("<Importmelding: " + wall + ">")),
         false},
        {"a comment at the limit", Repeated("ø", most), {{"Mur", kFacadeList}}, Repeated("ø", most), false},
        {"a comment without room for the start of a note",
         Repeated("ø", most - 20),
         {{"Mur", kFacadeList}},
         Repeated("ø", most - 20),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CItemNotes notes;
        for (const CNoted& noted : c.noted) {
            notes.Add(noted.name, noted.list, &used);
        }
        std::string comment = c.comment;
        EXPECT_EQ(notes.AppendTo(comment), c.whole);
        EXPECT_EQ(comment, c.expected);
        EXPECT_LE(Utf8Length(comment), std::max(most, Utf8Length(c.comment)));
        EXPECT_TRUE(notes.IsEmpty());
        EXPECT_TRUE(notes.AppendTo(comment));
        EXPECT_EQ(comment, c.expected);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
