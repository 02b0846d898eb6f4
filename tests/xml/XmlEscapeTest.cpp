// Escaping of stored texts and their unescaping, numeric references included.
#include "xml/XmlEscape.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(XmlEscape, EscapesTheFiveCharactersAndEveryAmpersand) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // An ampersand is escaped even when it begins something that looks like a reference. "&#233;"
    // becomes "&amp;#233;", so unescaping gives back the six typed characters and not the letter
    // é.
    const Case cases[] = {
        {"a<b & c", "a&lt;b &amp; c"},
        {"\"x\" > 'y'", "&quot;x&quot; &gt; &apos;y&apos;"},
        {"&#233;", "&amp;#233;"},
        {"A&#66;", "A&amp;#66;"},
        {"Søndre gate 5", "Søndre gate 5"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeXmlText(c.text), c.escaped);
        EXPECT_EQ(UnescapeXmlText(c.escaped), c.text);
    }
}

TEST(XmlEscape, UnescapesNamedAndNumericReferences) {
    struct Case {
        const char* stored;
        std::string text;
    };
    // Numeric references become UTF-8: 233 is U+00E9, which takes the two bytes C3 A9. A reference
    // to zero is dropped, so no zero byte gets into the text.
    const Case cases[] = {
        {"&#233;", "\xC3\xA9"},
        {"&#x41;B", "AB"},
        {"&#X6a;", "j"},
        {"x&quot;y", "x\"y"},
        {"&lt;&gt;&amp;&apos;", "<>&'"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"}, // beyond U+FFFF: four bytes, not cut to 16 bits
        {"&#1114111;", "\xF4\x8F\xBF\xBF"},
        {"&#000000000000000000000000000065;", "A"}, // leading zeros keep the value in range
        {"a&#0;b", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(UnescapeXmlText(c.stored), c.text);
    }
}

TEST(XmlEscape, KeepsWhatIsNoReferenceAsItStands) {
    // The first entry is one above 1114111, the highest code point, which the test above still
    // accepts. Anything that cannot be decoded stays unchanged, byte for byte, and is neither
    // dropped nor replaced.
    const char* const kept[] = {
        "&#1114112;",                       // beyond U+10FFFF
        "&#xD800;",                         // a surrogate
        "&#999999999999999999999999999999;", // 30 digits
        "&#65",                             // no ';'
        "&#65 B",
        "&#;",
        "&#x;",
        "&#xG;",
        "&nbsp;",
        "a & b",
        "&",
        "&&amp",
    };
    for (const char* text : kept) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UnescapeXmlText(text), text);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
