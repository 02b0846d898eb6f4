// The note an element takes for the items its lists lacked: one note for all its links, each link
// once, after the user's text on a line of its own, and never past the comment a page accepts.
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
    const std::string wall = "Databaseelementet Mur finnes ikke i listen fasade konstruksjon; bruker Tegl";
    const std::string cellar =
        "Databaseelementet Grunnmur finnes ikke i listen kjellerveggkonstruksjon; bruker Tegl";
    const std::size_t most = CInputPage::kMaxCommentChars;
    const std::string nearlyFull = Repeated("ø", most - 40);
    struct Case {
        const char* what;
        std::string comment;
        std::vector<CNoted> noted;
        std::string expected;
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
         "<Importmelding: Databaseelementet " + Repeated("å", 255) +
             " finnes ikke i listen fasade konstruksjon; bruker Tegl>"},
        {"a comment near the limit",
         nearlyFull,
         {{"Mur", kFacadeList}},
         nearlyFull + "\r\n" + Utf8Left("<Importmelding: " + wall, 36) + "…>"},
        {"a comment at the limit", Repeated("ø", most), {{"Mur", kFacadeList}}, Repeated("ø", most)},
        {"a comment without room for the start of a note",
         Repeated("ø", most - 20),
         {{"Mur", kFacadeList}},
         Repeated("ø", most - 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CItemNotes notes;
        for (const CNoted& noted : c.noted) {
            notes.Add(noted.name, noted.list, &used);
        }
        std::string comment = c.comment;
        notes.AppendTo(comment);
        EXPECT_EQ(comment, c.expected);
        EXPECT_LE(Utf8Length(comment), std::max(most, Utf8Length(c.comment)));
        EXPECT_TRUE(notes.IsEmpty());
        notes.AppendTo(comment);
        EXPECT_EQ(comment, c.expected);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
