// Base64 coders and the typed and binary values of attributes and text items.
#include "XmlTestFiles.h"
#include "xml/Base64.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The tests work outward from the Base64 coders to the attribute and text values built on them,
// and end with a round trip through a saved file. The sizes are chosen around two limits: 3 bytes
// make one group of 4 characters, and 54 bytes fill one line of 72. This helper supplies
// repeatable data, beginning 3, 100, 197, 38; as 97 is odd, 256 bytes in a row are all different,
// so a lost or swapped byte shows up in a comparison.
Bytes Pattern(std::size_t size) {
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<std::uint8_t>(i * 97 + 3);
    }
    return data;
}

TEST(Base64, EncodesGroupsWithFillAndBreaksLinesAfter72Characters) {
    EXPECT_EQ(EncodeBase64(BytesOf("abc")), "YWJj");
    EXPECT_EQ(EncodeBase64(Bytes{0xFF}), "/w==");
    EXPECT_EQ(EncodeBase64(Bytes{0xFF, 0xEE}), "/+4=");
    EXPECT_EQ(EncodeBase64({}), "");
    // 54 bytes are 18 groups, or 72 characters. The line break is written as soon as the line is
    // full, even with nothing after it, which makes 74.
    const std::string full = EncodeBase64(Pattern(54));
    EXPECT_EQ(full.size(), 74u);
    EXPECT_EQ(full.substr(72), "\r\n");
    // The 55th byte opens a second line with one filled group: 74 + 4 = 78.
    const std::string more = EncodeBase64(Pattern(55));
    ASSERT_EQ(more.size(), 78u);
    EXPECT_EQ(more.substr(0, 74), full);
    EXPECT_TRUE(more.ends_with("=="));
}

TEST(Base64, CodersKeepTheirStateBetweenPieces) {
    const Bytes data = Pattern(200);
    // 200 bytes need 67 groups, or 268 characters, and three line breaks add 6. The 274 fit, with
    // room for the loop below to step its pointer past the end by less than one piece.
    char text[400] = {};
    Base64Encoder<const std::uint8_t*, char*> encoder;
    char* out = text;
    // 7 is not a multiple of 3, so a piece ends inside a group and the encoder has to carry the
    // rest over to the next call.
    for (std::size_t i = 0; i < data.size(); i += 7) {
        out = encoder.Process(out, data.data() + i, data.data() + std::min(i + 7, data.size()));
    }
    // Flush must come after the last piece: 200 bytes leave 2 over, and only here does the encoder
    // learn that no third byte follows.
    out = encoder.Flush(out);
    EXPECT_EQ(std::string(text, out), EncodeBase64(data));

    std::uint8_t bytes[300] = {};
    Base64Decoder<const char*, std::uint8_t*> decoder;
    std::uint8_t* end = bytes;
    // Pieces of 5 characters cut through groups of 4 and through line breaks, so the decoder has
    // to remember both.
    for (const char* piece = text; piece < out; piece += 5) {
        end = decoder.Process(end, piece, std::min(piece + 5, static_cast<const char*>(out)));
    }
    EXPECT_EQ(Bytes(bytes, decoder.Flush(end)), data);
}

TEST(Base64, DecodingSkipsLineBreaksCountsForeignCharactersAndDropsAShortEnd) {
    struct Case {
        const char* text;
        const char* bytes;
        int errors;
    };
    // Line breaks are free, but a blank, a dot and a star cost one error apiece. The unfinished
    // "YQ" after "YWJj" is dropped without an error. Characters after a complete fill are still
    // decoded, at the price of one error: "YQ==YWJj" gives "aabc".
    const Case cases[] = {
        {"YW\r\nJj", "abc", 0},   {"Y W.J*j", "abc", 3},    {"YWJjYQ", "abc", 0},   {"YWI=", "ab", 0},
        {"YQ==", "a", 0},         {"YQ==YWJj", "aabc", 1},  {"=WJj", "", 1},        {"YQ=j", "a", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        Bytes data;
        Base64Decoder<std::string::const_iterator, std::back_insert_iterator<Bytes>> decoder;
        // Flush takes the output position that Process returns, so the two calls have to be
        // chained in this order.
        decoder.Flush(decoder.Process(std::back_inserter(data), text.begin(), text.end()));
        EXPECT_EQ(std::string(data.begin(), data.end()), c.bytes);
        EXPECT_EQ(decoder.GetErrorCount(), c.errors);
    }
}

TEST(XmlAttrValues, NumbersAreWrittenAsPrintedAndReadForEveryText) {
    XmlAttr a("n");
    a.SetUInt(4294967295u);
    EXPECT_EQ(a.GetValue(), "4294967295");
    a.SetFloat(0.5);
    EXPECT_EQ(a.GetValue(), "0.500000");
    a.SetFloatFormatted(2.5, "%.2f");
    EXPECT_EQ(a.GetValue(), "2.50");
    a.SetFloatFormatted(2.5, "%s");
    EXPECT_EQ(a.GetValue(), "2.5") << "a format that is not one number formats with %g";
    a.Format("%d < %s", 3, "fire");
    EXPECT_EQ(a.GetValue(true), "3 &lt; fire");
    a.SetInt64(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(a.GetInt64(), std::numeric_limits<std::int64_t>::min());
    a.SetUInt64(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(a.GetUInt64(), std::numeric_limits<std::uint64_t>::max());

    struct Case {
        const char* value;
        int asInt;
        std::uint32_t asUInt;
        double asDouble;
    };
    // Reading stops at the first character that does not fit, so "0x10" is 0, also as a double.
    // The signed value is clamped to its range. The unsigned one wraps a negative number whose
    // size fits 32 bits, so "-4294967295" becomes 1, and goes to the maximum beyond that, as for
    // "-99999999999".
    const Case cases[] = {
        {"-1", -1, 4294967295u, -1},
        {" 12abc", 12, 12u, 12},
        {"abc", 0, 0u, 0},
        {"99999999999", 2147483647, 4294967295u, 99999999999.0},
        {"-99999999999", -2147483647 - 1, 4294967295u, -99999999999.0},
        {"-4294967295", -2147483647 - 1, 1u, -4294967295.0},
        {"0x10", 0, 0u, 0},
        {"inf", 0, 0u, 0},
        {"nan", 0, 0u, 0},
        {"1.5e3x", 1, 1u, 1500},
        {"1e999", 1, 1u, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        a.SetValue(c.value);
        EXPECT_EQ(a.GetInt(), c.asInt);
        EXPECT_EQ(a.GetUInt(), c.asUInt);
        EXPECT_EQ(a.GetDouble(), c.asDouble);
    }
    // This is one below the smallest signed value. Signed reading clamps it; unsigned reading
    // computes 2^64 - 2^63 - 1, which is 9223372036854775807.
    a.SetValue("-9223372036854775809");
    EXPECT_EQ(a.GetInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(a.GetUInt64(), 9223372036854775807u) << "wraps as \"%llu\" does";
    // The size itself exceeds 64 bits here, so the result is the maximum and not a wrapped value.
    a.SetValue("-99999999999999999999");
    EXPECT_EQ(a.GetUInt64(), std::numeric_limits<std::uint64_t>::max());
    a.SetValue("-1");
    EXPECT_EQ(a.GetUInt64(), std::numeric_limits<std::uint64_t>::max());
}

TEST(XmlAttrValues, BinaryDataStayOnOneLine) {
    XmlAttr a("data");
    const Bytes data = Pattern(60);
    // 60 bytes give 80 characters and one line break of 2, together 82.
    EXPECT_EQ(a.SetBinary(data), 82u);
    const std::string stored = a.GetValue(true);
    // Two underscores take the place of the line break, because an XML reader turns line breaks in
    // attribute values into blanks. The underscore is not in the Base64 alphabet used here, so it
    // cannot be mistaken for data.
    EXPECT_EQ(stored.substr(72, 2), "__");
    EXPECT_EQ(stored.size() - 74, 8u);
    EXPECT_EQ(a.GetBinary(), data);
    a.SetBinary({});
    EXPECT_EQ(a.GetValue(), "");
    EXPECT_TRUE(a.GetBinary().empty());
}

TEST(XmlTextItemValues, BinaryDataKeepTheirLineBreaks) {
    XmlElem element("e");
    const Bytes data = Pattern(100);
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    // The last argument is the number of bytes to encode, here fewer than the 100 that the view
    // covers. With 0 the text is kept as plain text, as the last check of this test shows.
    EXPECT_EQ(element.AddTextItemText(text, 0, false, 55), 1);
    const XmlTextItem& item = *element.GetTextItem(0);
    EXPECT_EQ(item.GetText(), EncodeBase64(std::span(data).first(55)));
    EXPECT_EQ(item.GetBinary(), Bytes(data.begin(), data.begin() + 55));
    EXPECT_EQ(XmlTextItem(nullptr, 0, "").GetBinary(), std::nullopt);
    EXPECT_EQ(XmlTextItem(nullptr, 0, "a & b", false, 0).GetText(true), "a &amp; b");
}

TEST(XmlTypedValues, RandomDataRoundTripThroughASavedAndLoadedDocument) {
    std::mt19937 random(20240611);
    // 0 to 3 cover the empty value and each kind of fill, and 53 to 55 lie on both sides of a full
    // line.
    std::vector<std::size_t> sizes{0, 1, 2, 3, 53, 54, 55, 10000};
    for (int i = 0; i < 12; ++i) {
        sizes.push_back(std::uniform_int_distribution<std::size_t>(0, 10000)(random));
    }
    xmltest::TempFolder folder;
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        Bytes data(size);
        for (std::uint8_t& byte : data) {
            byte = static_cast<std::uint8_t>(random());
        }
        XmlDoc document;
        document.LoadText("<?xml version=\"1.0\"?><root/>");
        XmlElem* element = document.GetRoot()->AddChildNamed("data");
        element->AddBinaryAttribute("a", data);
        element->AddTextItemText({reinterpret_cast<const char*>(data.data()), data.size()}, 0, false, data.size());
        ASSERT_TRUE(document.Save(folder.File("data.xml")));

        XmlDoc loaded(folder.File("data.xml"), XmlLoadKind::File);
        ASSERT_EQ(loaded.GetParseStatus(), 0);
        const XmlElem* read = loaded.GetRoot()->FindChild("data");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetAttributes()[0]->GetBinary(), data);
        const XmlTextItem* item = read->GetTextItem(0);
        // The pointer has to be tested before GetBinary is called, because an empty item leaves
        // nothing in the file to load.
        EXPECT_EQ(item ? *item->GetBinary() : Bytes(), data) << "no text item holds no data";
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
