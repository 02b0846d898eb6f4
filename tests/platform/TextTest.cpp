// Conversions between UTF-8 in memory and the Windows-1252 and UTF-16 forms of files.
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace TERVAK_TEST_UNIT {

namespace {

// AppendUtf8 adds to what is there, so it starts from an empty string. Expected values built here
// rest on the encoder, which EncodesOnlyScalarValues checks against literal bytes.
std::string Utf8Of(char32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

TEST(Text, MapsTheCp1252HighBlockBothWays) {
    // Bytes 0x80 to 0x9F; 0 marks the five bytes 1252 leaves undefined.
    constexpr char32_t kExpected[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int i = 0; i < 32; ++i) {
        const auto byte = static_cast<char>(0x80 + i);
        SCOPED_TRACE(0x80 + i);
        // An undefined byte stands for the control character of the same number: at i = 1, byte
        // 0x81 pairs with U+0081. Without this those five bytes would be lost on the way back.
        const char32_t codePoint = kExpected[i] != 0 ? kExpected[i] : static_cast<char32_t>(0x80 + i);
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, byte)), Utf8Of(codePoint));
        EXPECT_EQ(Utf8ToCp1252(Utf8Of(codePoint)), std::string(1, byte));
    }
}

TEST(Text, EveryCp1252ByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        // Byte 0 is included, so the conversions must go by the string's length and not stop at a
        // NUL.
        all += static_cast<char>(byte);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    // Each byte becomes one character, though the upper half takes two or three bytes each in
    // UTF-8.
    EXPECT_EQ(Utf8Length(utf8), 256u);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Text, NorwegianLettersTakeOneByteIn1252) {
    // Ten bytes of UTF-8 become six, one for each character.
    EXPECT_EQ(Utf8ToCp1252("Ærø Å°"), "\xC6r\xF8 \xC5\xB0");
    EXPECT_EQ(Cp1252ToUtf8("M\xE5ned \x96 \x80"), "Måned – €");
}

TEST(Text, WritesAQuestionMarkForWhat1252CannotHold) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"Greek letter", "Ω=1", "?=1"},
        {"CJK letter", "a中b", "a?b"},
        {"four-byte emoji", "x😀y", "x?y"},
        {"C1 control that 1252 redefines", "\xC2\x80", "?"},
        {"lone continuation byte", "a\x80z", "a?z"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"truncated three-byte sequence", "\xE2\x82", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead byte", "\xFF", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Text, TellsValidFromMalformedUtf8) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The overlong rows sit just under the limit for their length: E0 9F BF would decode to
    // U+07FF, which fits in two bytes, and F0 8F BF BF to U+FFFF, which fits in three.
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"æøå €", true},
        {"😀", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"\x80", false},
        {"\xC3", false},
        {"\xC1\xBF", false},         // overlong
        {"\xE0\x9F\xBF", false},     // overlong
        {"\xF0\x8F\xBF\xBF", false}, // overlong
        {"\xED\xBF\xBF", false},     // surrogate
        {"\xF5\x80\x80\x80", false},
        {"\xC3\xA5\xC3", false}, // valid, then cut off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(IsValidUtf8(c.text), c.valid);
    }
}

TEST(Text, ConvertsToUtf16WithSurrogatePairs) {
    // The emoji is U+1F600: less 0x10000 that is 0xF600, whose upper ten bits 0x3D give D83D and
    // lower ten 0x200 give DE00.
    EXPECT_EQ(Utf8ToUtf16("aæ€😀"), (std::u16string{u'a', 0x00E6, 0x20AC, 0xD83D, 0xDE00}));
    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, 0xDE00}), "😀");
    // The highest pair there is, which gives U+10FFFF.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDBFF, 0xDFFF}), "\xF4\x8F\xBF\xBF");
}

TEST(Text, ReplacesUnpairedSurrogatesFromUtf16) {
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    };
    // Each unpaired unit becomes one U+FFFD. In the last row the second high surrogate must still
    // be free to pair with the low one, so replacing the first may not consume the unit after it.
    const Case cases[] = {
        {"high surrogate alone", {u'a', 0xD800, u'b'}, "a\uFFFDb"},
        {"low surrogate alone", {0xDC00}, "\uFFFD"},
        {"pair in the wrong order", {0xDE00, 0xD83D}, "\uFFFD\uFFFD"},
        {"high surrogate at the end", {u'x', 0xD83D}, "x\uFFFD"},
        {"two high surrogates, then a low one", {0xD83D, 0xD83D, 0xDE00}, "\uFFFD😀"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
    }
}

// 0x7F and 0x80 lie on either side of the step from one byte to two. A surrogate or a value past
// U+10FFFF is written as U+FFFD, so the output stays valid UTF-8.
TEST(Text, EncodesOnlyScalarValues) {
    EXPECT_EQ(Utf8Of(0x7F), "\x7F");
    EXPECT_EQ(Utf8Of(0x80), "\xC2\x80");
    EXPECT_EQ(Utf8Of(0x10FFFF), "\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Utf8Of(0xD800), "\uFFFD");
    EXPECT_EQ(Utf8Of(0x110000), "\uFFFD");
}

TEST(Text, CountsAndCutsByCharacters) {
    struct Case {
        std::string text;
        std::size_t length;
        std::size_t keep;
        std::string left;
    };
    // Lengths count characters, not bytes: two characters of "a😀b" are five bytes. Keeping more
    // than there is gives the whole text, and a broken sequence may be cut between its bytes.
    const Case cases[] = {
        {"", 0, 3, ""},      {"abc", 3, 2, "ab"}, {"æøå", 3, 2, "æø"},           {"æøå", 3, 10, "æøå"},
        {"a😀b", 3, 2, "a😀"}, {"€uro", 4, 0, ""},  {"a\xE2\x82z", 4, 2, "a\xE2"}, // each byte of a broken
                                                                                 // sequence counts as one
                                                                                 // character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(Utf8Length(c.text), c.length);
        EXPECT_EQ(Utf8Left(c.text, c.keep), c.left);
    }
}

// The position is both input and output, so each call carries on where the last one stopped: 0, 2,
// 3, 6. The stray 0x80 costs one byte only, which leaves the euro sign after it intact.
TEST(Text, DecodesAndAdvancesByOneByteOnMalformedInput) {
    const std::string text = "\xC3\xA5\x80\xE2\x82\xAC";
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(text, pos), U'å');
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(DecodeUtf8(text, pos), U'\uFFFD');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(DecodeUtf8(text, pos), U'€');
    // Equal to the text's size, which is how a decoding loop can tell that it is done.
    EXPECT_EQ(pos, 6u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
