// The attribute readers and writers of project XML: numbers with point or comma and their range
// messages, booleans, dates, 64-bit integers, texts in UTF-8, content text and element names.
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/TestContext.h"
#include "platform/Time.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

// An element named "zone" with one attribute "v" holding `value`.
std::unique_ptr<XmlElem> ElementWith(const std::string& value) {
    // Callers pass the dereferenced result straight to a reader. The temporary lives until the end
    // of that full expression, so the reader may use it but must not keep a reference.
    auto element = std::make_unique<XmlElem>();
    element->SetName("zone");
    element->AddAttributeNamed("v", value);
    return element;
}

class XmlFields : public ::testing::Test {
protected:
    CTestContext test;
    // The read context is built from the test context, so it must be declared after it.
    CXmlReadContext context{test.Context()};

    std::vector<CShownMessage> Shown() { return test.MessageBox().GetLog(); }
};

TEST_F(XmlFields, FloatAcceptsPointCommaAndLeadingBlanks) {
    struct Case {
        const char* text;
        float expected;
    };
    // Reading stops at text that does not continue the number: "7 m2" gives 7, "2.5e" gives 2.5
    // because the exponent has no digits, and "0x" gives 0. The 2 in "m2" does not count as a
    // second number.
    const Case cases[] = {{"12.5", 12.5f}, {"12,5", 12.5f}, {" \t12,5", 12.5f}, {"0", 0.0f},
                          {"-0", 0.0f},    {".0", 0.0f},    {"7 m2", 7.0f},     {"1e1", 10.0f},
                          {"2.5e", 2.5f},  {"-3", -3.0f},   {"+0", 0.0f},       {"0x", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The start value of 99 equals none of the expected results, so a read that leaves it
        // untouched is noticed.
        float out = 99.0f;
        EXPECT_EQ(ReadXmlFloat(context, *ElementWith(c.text), "v", out, -10, 100, XmlUnit::None), kXmlRead);
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_TRUE(Shown().empty());
}

// A value that is no number is quoted, as a whole-number attribute's is: only a number can lie
// outside a range ("−5", with its minus sign, lies inside this one).
TEST_F(XmlFields, FloatRefusesWordsEmptyTextsAndValuesOutsideTheRange) {
    // The limits are shown with two decimals and a comma, however the attribute itself was
    // written.
    const std::string range =
        "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'v' (zone) er: -10,00 - 100,00";
    struct Case {
        const char* text;
        std::string message;
    };
    // The second column is either the text to be quoted or the complete range message. 1e39 is too
    // large for a float but is still a number, so it gets the range message, while "inf" and "nan"
    // are treated as words.
    const Case cases[] = {
        {"abc", "abc"},   {"", ""},   {"-", "-"},     {"\u22125", "\u22125"}, {"inf", "inf"},  {"nan", "nan"},
        {"m2 5", "m2 5"}, {"½", "½"}, {"101", range}, {"-10.5", range},       {"1e39", range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float out = 99.0f;
        EXPECT_EQ(ReadXmlFloat(context, *ElementWith(c.text), "v", out, -10, 100, XmlUnit::None),
                  kXmlBadValue);
        // A refused value leaves the output as the caller set it, so a default chosen beforehand
        // survives.
        EXPECT_EQ(out, 99.0f);
        ASSERT_FALSE(Shown().empty());
        const std::string quoted = "Feil ved lesing av xml-fil: Verdien '" + c.message +
                                   "' for variabelen 'v' (zone) er ikke ett tall";
        EXPECT_EQ(Shown().back().text, c.message == range ? range : quoted);
        EXPECT_EQ(Shown().back().buttons, MessageButtons::Ok);
    }
    // The total equals the number of cases, so each refusal shows exactly one message.
    EXPECT_EQ(Shown().size(), std::size(cases));
}

// "1 200" read as far as it looks like a number would import an area of 1.
TEST_F(XmlFields, FloatRefusesSeveralNumbersAndQuotesThem) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // This text is 50 characters long. Only the first 40 are quoted, so the message ends the value
    // with "16 1..." and stays readable.
    const std::string longValue = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
    // "1.200,5" has a point and a comma. It is refused and not taken as 1200.5, since the reader
    // does not guess which sign separates thousands.
    const Case cases[] = {{"1 200", "1 200"},
                          {"2,5,1", "2,5,1"},
                          {"12,5,0", "12,5,0"},
                          {"1.200,5", "1.200,5"},
                          {longValue, longValue.substr(0, 40) + "..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float out = 99.0f;
        // The upper limit is far above every number here, so a refusal cannot come from the range.
        EXPECT_EQ(ReadXmlFloat(context, *ElementWith(c.text), "v", out, -10, 1000000, XmlUnit::None),
                  kXmlBadValue);
        EXPECT_EQ(out, 99.0f);
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back().text, "Feil ved lesing av xml-fil: Verdien '" + c.quoted +
                                           "' for variabelen 'v' (zone) er ikke ett tall");
    }
    EXPECT_EQ(Shown().size(), std::size(cases));
}

TEST_F(XmlFields, FloatAcceptsBothLimitsAndLeavesTheOutputWhenAbsentOrBad) {
    float out = 5.0f;
    // Both ends belong to the range. The second read leaves 1000 in the output, and that must
    // still be there after the value above the limit and the missing attribute.
    EXPECT_EQ(ReadXmlFloat(context, *ElementWith("1"), "v", out, 1, 1000, XmlUnit::None), kXmlRead);
    EXPECT_EQ(ReadXmlFloat(context, *ElementWith("1000"), "v", out, 1, 1000, XmlUnit::None), kXmlRead);
    EXPECT_EQ(out, 1000.0f);
    EXPECT_EQ(ReadXmlFloat(context, *ElementWith("1000.01"), "v", out, 1, 1000, XmlUnit::None), kXmlBadValue);
    EXPECT_EQ(ReadXmlFloat(context, *ElementWith("3"), "missing", out, 1, 1000, XmlUnit::None), kXmlAbsent);
    EXPECT_EQ(out, 1000.0f);
}

TEST_F(XmlFields, BooleansInAnyLetterCase) {
    struct Case {
        const char* text;
        int result;
        int value;
    };
    // Blanks before the word are skipped but one after it is not, so " Yes" is read and "yes " is
    // refused. A number is no boolean here, not even "1".
    const Case cases[] = {{"TRUE", kXmlRead, 1},  {" Yes", kXmlRead, 1},  {"no", kXmlRead, 0},
                          {"False", kXmlRead, 0}, {"1", kXmlBadValue, 7}, {"yes ", kXmlBadValue, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int out = 7;
        EXPECT_EQ(ReadXmlBool(context, *ElementWith(c.text), "v", out), c.result);
        EXPECT_EQ(out, c.value);
    }
    int out = 7;
    EXPECT_EQ(ReadXmlBool(context, *ElementWith("yes"), "w", out), kXmlAbsent);
    const auto shown = Shown();
    // Only the two refused values show a message; a missing attribute is reported by its result
    // alone.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text,
              "Feil ved lesing av xml-fil: Ugyldig verdi for variabelen 'v' (zone); lovlige verdier er "
              "'true', 'false', 'yes', 'no'");
}

TEST_F(XmlFields, DatesAreDayAndMonthOf2012) {
    struct Case {
        const char* text;
        int day; // 0: invalid
        int month;
    };
    // A year in the text is ignored: "5.6.2020" becomes 5 June 2012. 29.02 is refused even though
    // 2012 is a leap year, so a schedule date never falls on a leap day. "12" lacks a month and
    // "3.13" names month 13.
    const Case cases[] = {{"31.12", 31, 12}, {"5.6.2020", 5, 6}, {" 01.03", 1, 3}, {"28.02", 28, 2},
                          {"29.02", 0, 0},   {"0.5", 0, 0},      {"12", 0, 0},     {"3.13", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The start time of 77 seconds is a marker that must be unchanged after an invalid date.
        CTime out(77);
        const int result = ReadXmlDate(context, *ElementWith(c.text), "v", out);
        if (c.day == 0) {
            EXPECT_EQ(result, kXmlBadValue);
            EXPECT_EQ(out.GetTime(), 77);
            continue;
        }
        EXPECT_EQ(result, kXmlRead);
        EXPECT_EQ(out, CTime::FromLocal(2012, c.month, c.day, 0, 0, 0));
    }
    EXPECT_EQ(Shown().front().text,
              "Feil ved lesing av xml-fil: Ugyldig dato i variabelen 'v' (zone); bruk formatet dd.mm");
}

TEST_F(XmlFields, WrittenDatesReadBack) {
    XmlElem element("zone");
    // Only day and month are written, with two digits each. The date comes back equal because its
    // year is the one the reader assumes.
    WriteXmlDate(element, "start", CTime::FromLocal(2012, 7, 4, 0, 0, 0));
    EXPECT_EQ(ReadXmlString(element, "start"), "04.07");
    CTime out;
    EXPECT_EQ(ReadXmlDate(context, element, "start", out), kXmlRead);
    EXPECT_EQ(out, CTime::FromLocal(2012, 7, 4, 0, 0, 0));
}

// A whole number with a fraction of any size, several numbers or no number is refused rather than
// cut or taken as 0; only an empty value, which older files write for an identity they lack,
// reads as 0.
TEST_F(XmlFields, WholeNumbersBeyond32BitsSurviveAndFractionsAreRefused) {
    XmlElem element("building");
    // This id does not fit in 32 bits, so it would be damaged by any step that passed through an
    // int.
    WriteXmlInt64(element, "id", 80000000123LL);
    WriteXmlInt64(element, "negative", -5);
    struct Case {
        const char* name;
        const char* text; // null: written above, or absent
        int result;
        std::int64_t value;
    };
    // " 12,0" is accepted because its fraction is zero. "huge" exceeds the 64-bit range. "rounded
    // away" is 2^53 + 1.5: doubles of that size are 2 apart, so the half would vanish in a
    // conversion, and the fraction has to be found in the text itself.
    const Case cases[] = {
        {"id", nullptr, kXmlRead, 80000000123LL},
        {"negative", nullptr, kXmlRead, -5},
        {"absent", nullptr, kXmlAbsent, 77},
        {"empty", "", kXmlRead, 0},
        {"blank", "  ", kXmlRead, 0},
        {"whole", " 12,0", kXmlRead, 12},
        {"decimal", " 12,7", kXmlBadValue, 77},
        {"word", "abc", kXmlBadValue, 77},
        {"minus", "-", kXmlBadValue, 77},
        {"thousands", "1 200", kXmlBadValue, 77},
        {"apostrophe", "1'200", kXmlBadValue, 77},
        {"huge", "99999999999999999999999", kXmlBadValue, 77},
        {"rounded away", "9007199254740993,5", kXmlBadValue, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null text adds nothing, so the first two cases read what WriteXmlInt64 wrote and the
        // third finds no attribute.
        if (c.text != nullptr) {
            element.AddAttributeNamed(c.name, c.text);
        }
        std::int64_t out = 77;
        EXPECT_EQ(ReadXmlInt64(context, element, c.name, out), c.result);
        EXPECT_EQ(out, c.value);
    }
    const auto shown = Shown();
    // Seven of the cases are refused, and each shows one message; the absent attribute and the
    // empty values show none.
    ASSERT_EQ(shown.size(), 7u);
    // The value is quoted as it stands in the file, with its leading blank.
    EXPECT_EQ(shown[0].text, "Feil ved lesing av xml-fil: Verdien ' 12,7' for variabelen 'decimal' "
                             "(building) er ikke ett heltall");
    EXPECT_EQ(shown[1].text, "Feil ved lesing av xml-fil: Verdien 'abc' for variabelen 'word' "
                             "(building) er ikke ett heltall");
}

// A count is whole and lies in its range: a fraction is refused rather than cut to the count
// below it.
TEST_F(XmlFields, ACountRefusesAFractionAndAValueOutsideItsRange) {
    struct Case {
        const char* text;
        int result;
        int value;
    };
    // "2,0" and "1e1" are whole numbers in another notation and are accepted. "1,9" would be a
    // valid 1 if it were cut, so it must be refused. An empty text is no count, although the
    // 64-bit reader takes it as 0.
    const Case cases[] = {
        {"2", kXmlRead, 2},         {"2,0", kXmlRead, 2},       {"1e1", kXmlRead, 10},
        {"10000", kXmlRead, 10000}, {"2,5", kXmlBadValue, 7},   {"1,9", kXmlBadValue, 7},
        {"0", kXmlBadValue, 7},     {"10001", kXmlBadValue, 7}, {"", kXmlBadValue, 7},
        {"abc", kXmlBadValue, 7},   {"1 2", kXmlBadValue, 7},   {"1e30", kXmlBadValue, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int out = 7;
        EXPECT_EQ(ReadXmlCount(context, *ElementWith(c.text), "v", out, 1, 10000), c.result);
        EXPECT_EQ(out, c.value);
    }
    const auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().text,
              "Feil ved lesing av xml-fil: Verdien '2,5' for variabelen 'v' (zone) er ikke ett heltall");
    // The third message belongs to "0", after those for "2,5" and "1,9". It is a whole number, so
    // the range is named and not the text.
    EXPECT_EQ(shown[2].text,
              "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'v' (zone) er: 1,00 - 10000,00");
}

TEST(XmlFieldsText, TextsKeepEveryCharacterThroughAFile) {
    XmlElem element("zone");
    // The name mixes letters outside ASCII with the characters that XML must escape: both kinds of
    // quote, the angle brackets and the ampersand.
    const std::string name = "Stue ø Æ é 20 °C \"1\" <2> & 'tre'";
    WriteXmlString(element, "name", name);
    // The value 3 shows that a non-zero number other than 1 is also written as "yes".
    WriteXmlBool(element, "on", 3);
    WriteXmlBool(element, "off", 0);
    WriteXmlFloat(element, "area", 12.345f, "%.2f");
    std::string text;
    element.Export(text, true, true, XmlOutputKind::Memory, nullptr);
    XmlDoc xml;
    // The exported text holds only the element, so a declaration is put before it to make a
    // complete document.
    xml.LoadText(std::string(kDefaultXmlDeclaration) + text);
    // The root is dereferenced in the lines below, so the test must stop here if parsing gave
    // none.
    ASSERT_NE(xml.GetRoot(), nullptr);
    EXPECT_EQ(ReadXmlString(*xml.GetRoot(), "name"), name);
    EXPECT_EQ(ReadXmlString(*xml.GetRoot(), "on"), "yes");
    EXPECT_EQ(ReadXmlString(*xml.GetRoot(), "off"), "no");
    EXPECT_EQ(ReadXmlString(*xml.GetRoot(), "area"), "12.345") << "the decimals the value needs";
    EXPECT_EQ(ReadXmlString(*xml.GetRoot(), "absent"), "");
}

// A number keeps the decimals of its format when they give it back, and takes as many more as it
// needs to read back as the same float otherwise: a computed value must survive a file.
TEST_F(XmlFields, FloatsAreWrittenWithTheDecimalsTheyNeedToReadBack) {
    struct Case {
        float value;
        const char* format;
        const char* written;
    };
    // 0.8 at two decimals reads back as the same float and stays "0.80", while 0.81 is not
    // 0.81216, so that value gets five decimals. 1234567.9f is stored as 1234567.875, and the two
    // decimals of "1234567.88" are enough to find it again. Small values are written out in plain
    // decimals, not with an exponent.
    const Case cases[] = {
        {0.8f, "%.2f", "0.80"},          {0.81216f, "%.2f", "0.81216"}, {2.0f / 3.0f, "%.2f", "0.6666667"},
        {21.0f, "%.1f", "21.0"},         {45.5f, "%.0f", "45.5"},       {-0.125f, "%.2f", "-0.125"},
        {1234567.9f, "%.2f", "1234567.88"}, {1e-7f, "%.2f", "0.0000001"}, {0.0f, "%.3f", "0.000"},
        {0.1f, "%.9g", "0.100000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        XmlElem element("zone");
        WriteXmlFloat(element, "v", c.value, c.format);
        EXPECT_EQ(ReadXmlString(element, "v"), c.written);
        float read = -1.0f;
        // The range is wide enough for every value in the table, so only the written text decides
        // the result.
        ASSERT_EQ(ReadXmlFloat(context, element, "v", read, -1e9f, 1e9f, XmlUnit::None), kXmlRead);
        EXPECT_EQ(read, c.value);
    }
    // The smallest positive float is about 1.4e-45, so its first non-zero digit is the 45th
    // decimal. With the two decimals of the format it would be written as zero.
    const float smallest = std::numeric_limits<float>::denorm_min();
    XmlElem element("zone");
    WriteXmlFloat(element, "v", smallest, "%.2f");
    float read = 0.0f;
    ASSERT_EQ(ReadXmlFloat(context, element, "v", read, 0.0f, 1.0f, XmlUnit::None), kXmlRead);
    EXPECT_EQ(read, smallest);
}

TEST(XmlFieldsText, TextThatIsNoUtf8IsRepairedBeforeItIsWritten) {
    XmlElem element("zone");
    // The byte F8 on its own is not valid UTF-8. It is the code of ø in Latin-1, and the text is
    // repaired to that letter.
    WriteXmlString(element, "name", "Bod \xF8");
    EXPECT_EQ(ReadXmlString(element, "name"), "Bod ø");
}

TEST(XmlFieldsContent, ContentTextNumbersAndElementNames) {
    XmlDoc xml;
    xml.LoadText("<?xml version=\"1.0\"?>\n<Zone>\n<Name>Kontor ø</Name><DesignHeatT> 20.5 C</DesignHeatT>"
                 "<Empty/></Zone>");
    const XmlElem& root = *xml.GetRoot();
    EXPECT_EQ(GetXmlElementName(root), "zone");
    // The line breaks between the tags do not count as children, so the indexes below refer to the
    // three elements.
    ASSERT_EQ(root.GetChildCount(), 3);
    const XmlElem& name = *root.GetChild(0);
    const XmlElem& heat = *root.GetChild(1);
    const XmlElem& empty = *root.GetChild(2);
    EXPECT_EQ(ReadXmlContentText(name, 0), "Kontor ø");
    EXPECT_EQ(ReadXmlContentText(empty, 0), "");
    // The factor is applied before the offset: 20.5 * 0.556 - 17.78 is about -6.38. With
    // XmlUnit::None the same units leave the number at 20.5.
    CGbXmlUnits fahrenheit;
    fahrenheit.temperatureFactor = 0.556f;
    fahrenheit.temperatureOffset = -17.78f;
    EXPECT_FLOAT_EQ(ReadXmlContentFloat(CGbXmlUnits(), heat, 0, XmlUnit::Temperature).value(), 20.5f);
    EXPECT_FLOAT_EQ(ReadXmlContentFloat(fahrenheit, heat, 0, XmlUnit::Temperature).value(),
                    20.5f * 0.556f - 17.78f);
    EXPECT_FLOAT_EQ(ReadXmlContentFloat(fahrenheit, heat, 0, XmlUnit::None).value(), 20.5f);
    // An element without text has no value. Reading it as 0 would turn it into a temperature of
    // -17.78.
    EXPECT_EQ(ReadXmlContentFloat(fahrenheit, empty, 0, XmlUnit::Temperature), std::nullopt);
    XmlElem twoNumbers("DesignHeatT");
    // Two numbers in the content are refused just as in an attribute, so that "20 5" is not
    // imported as 20.
    twoNumbers.AddTextItemText("20 5", 0);
    EXPECT_EQ(ReadXmlContentFloat(fahrenheit, twoNumbers, 0, XmlUnit::None), std::nullopt);

    // Blanks and line ends around the name are dropped before it is put in lower case.
    XmlElem padded(" \r\nTERVAK_Project \n", nullptr, true);
    EXPECT_EQ(GetXmlElementName(padded), "tervak_project");
}

// Files written by XML libraries may qualify names with a namespace prefix: the readers match the
// name after it; a name the file gives without a prefix is found first, and a namespace
// declaration is no attribute.
TEST(XmlFieldsContent, NamesAreMatchedWithoutTheirNamespacePrefix) {
    XmlDoc xml;
    // The root has two attributes whose local name is "id". The one with the prefix xmlns is a
    // namespace declaration and must be skipped, or "x" would be returned. The child has an "id"
    // with a prefix and one without, and its own name has two prefixes.
    xml.LoadText("<ns0:gbXML xmlns:ns0=\"http://www.gbxml.org/schema\" xmlns:id=\"x\" ns0:id=\"qualified\" "
                 "ns0:lengthUnit=\"Feet\"><a:b:Campus id=\"plain\" ns1:id=\"qualified\"/></ns0:gbXML>");
    const XmlElem& root = *xml.GetRoot();
    EXPECT_EQ(GetXmlElementName(root), "gbxml");
    // The local name keeps its letter case, while GetXmlElementName also converts it to lower
    // case.
    EXPECT_EQ(GetXmlLocalName(root), "gbXML");
    ASSERT_EQ(root.GetChildCount(), 1);
    const XmlElem& campus = *root.GetChild(0);
    EXPECT_EQ(GetXmlElementName(campus), "campus");
    // Nothing follows the colon but a blank, so the name is empty.
    EXPECT_EQ(GetXmlElementName(XmlElem(" ns0: ", nullptr, true)), "");
    EXPECT_EQ(ReadXmlString(root, "id"), "qualified");
    EXPECT_EQ(ReadXmlString(root, "lengthUnit"), "Feet");
    // "ns0" occurs only as the local name of a namespace declaration, so there is no such
    // attribute to read.
    EXPECT_EQ(ReadXmlString(root, "ns0"), "");
    EXPECT_EQ(ReadXmlString(campus, "id"), "plain");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
