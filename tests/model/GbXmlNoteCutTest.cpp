// The gbXML import's notes quote names and numbers from the file: one too long is cut at a letter,
// never inside one, with "..." where it ends, whatever bytes its letters take.
#include "TestElements.h"

#include "model/ElementType.h"
#include "model/GbXmlFields.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

std::string Repeated(std::string_view letter, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += letter;
    }
    return text;
}

TEST(GbXmlNoteCut, ALongTextOfTwoByteLettersIsCutAtALetter) {
    struct Case {
        const char* name;
        std::function<void(CInputPage&)> note;
        std::string kept; // the note as its element's comment keeps it
    };
    // The note quotes the name after 39 letters of one byte: cut at its 1024th byte, it would end
    // inside the name's 493rd letter; cut at its 1024th letter it keeps 985 letters of the name. A
    // number as written is quoted with at most 40 letters.
    const std::string room = Repeated("ø", 2000);
    const std::string number = Repeated("å", 50);
    const Case cases[] = {
        {"a room's name in a note",
         [&](CInputPage& element) {
             AddImportNote(element,
                           "Flaten 'w9' er ikke importert: rommet '" + room + "' finnes ikke i importfilen");
         },
         "Flaten 'w9' er ikke importert: rommet '" + Repeated("ø", 985) + "..."},
        {"a number as written", [&](CInputPage& element) { NoteGbXmlOutOfRange(element, number, "area"); },
         "Verdien '" + Repeated("å", 40) +
             "...' for area i importfilen er utenfor gyldig område; beholder standardverdien"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CInputPage> element = MakeElement(ElementType::Zone, nullptr, nullptr);
        c.note(*element);
        EXPECT_TRUE(IsValidUtf8(element->GetComment()));
        EXPECT_EQ(element->GetComment(), "<IMPORTMELDING: " + c.kept + ">");
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
