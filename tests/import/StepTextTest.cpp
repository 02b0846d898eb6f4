// The text of the strings of a STEP file: the escapes of the exchange structure decoded to UTF-8,
// a doubled quote, and the parameter that gives no text ($).
#include "import/IFCObject.h"
#include "import/StepText.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(StepText, DecodesEveryEscapeAndLeavesWhatIsNone) {
    struct Case {
        const char* characters;
        const char* text;
    };
    const Case cases[] = {
        {"Rom 101", "Rom 101"},
        {"Na\\X\\EFve", "Na\xC3\xAFve"},                       // \X\: one byte of ISO 8859-1
        {"Caf\\X\\E9", "Caf\xC3\xA9"},                         // ... at the very end of the string
        {"M\\X2\\00FC\\X0\\nchen", "M\xC3\xBCnchen"},          // \X2\: UTF-16
        {"\\X2\\00D800C5\\X0\\", "\xC3\x98\xC3\x85"},          // several code units in one run
        {"\\X2\\D83CDFE0\\X0\\", "\xF0\x9F\x8F\xA0"},          // a surrogate pair
        {"\\X4\\0001F3E0\\X0\\ hus", "\xF0\x9F\x8F\xA0 hus"},  // \X4\: code points
        {"\\S\\e og \\S\\x", "\xC3\xA5 og \xC3\xB8"},          // \S\: the character + 128
        {"\\PA\\\\S\\D", "\xC3\x84"},                          // a code page directive is dropped
        {"C:\\\\Prosjekt", "C:\\Prosjekt"},                     // a doubled backslash
        {"C:\\Tegninger", "C:\\Tegninger"},                     // a backslash of no escape stays
        {"\\X\\G1", "\\X\\G1"},                                 // no hexadecimal digits
        {"\\X2\\00F", "\\X2\\00F"},                             // a run without its end
        {"\\X2\\00E\\X0\\", "\\X2\\00E\\X0\\"},                 // a group of three digits
        {"\\X\\00\\X2\\0000\\X0\\", ""},                        // NUL is no character
        {"Gr\xF8nn", "Gr\xC3\xB8nn"},                           // bytes that are no UTF-8: Windows-1252
        {"Gr\xC3\xB8nn", "Gr\xC3\xB8nn"},                       // UTF-8 written as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        EXPECT_EQ(DecodeStepText(c.characters), c.text);
    }
}

TEST(StepText, ANameThatIsNotGivenIsEmpty) {
    struct Case {
        const char* parameters;
        const char* name; // parameter 3
    };
    const Case cases[] = {
        {"'g',$,$,$)", ""},
        {"'g',$,'$',$)", "$"},
        {"'g',$,'',$)", ""},
        {"'g',$,'Kari''s rom',$)", "Kari's rom"},
        {"'g',$,'''',$)", "'"},
        {"'g',$,*,$)", ""},
        {"'g',$,#12,$)", ""},
        {"'g',$,'B\\X2\\00F8\\X0\\r',$)", "B\xC3\xB8r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        EXPECT_EQ(CIFCObject(1, c.parameters).GetText(3), c.name);
        const std::string label = *c.name == '\0' ? "#30" : std::string("'").append(c.name).append("' (#30)");
        EXPECT_EQ(IfcLabel(CIFCObject(30, c.parameters)), label);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
