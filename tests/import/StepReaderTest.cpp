// The STEP reader at the character level: statements, entities, the header, the end of the data
// section, bounds, and what it files of the entities it reads.
#include "IfcTestFiles.h"

#include "import/IFCObject.h"
#include "import/IfcModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

using ifctest::kHeader;
using ifctest::Messages;
using ifctest::ReadText;

// Runs short STEP texts through CStepReader and checks the number it returns, the messages it
// shows and the entities it files. The reader and the CIfcModel meet in the test context: the
// reader is built on that context and the model is part of its state, so what the reader files is
// looked up there. Tests that compare messages case by case make a context and a reader for each
// case, since a shared log would carry one case's message into the next. The last two tests need
// no reader: they give CIFCObject parameter text in the form the reader keeps, without the opening
// parenthesis but with the closing one.
constexpr const char* kReadError = "Feil ved lesing av IFC-filen";
constexpr const char* kUnknownFormat = "Kan ikke importere IFC-filen (ukjent filformat)";

class StepReaderTest : public ::testing::Test {
protected:
    // Declared before the reader and the model, which are both initialised from its context;
    // members are initialised in the order of their declaration.
    CTestContext test;
    CStepReader reader{test.Context()};
    CIfcModel& model = test.Context().State<CIfcModel>();
};

// White space goes even inside a number, so "#1 2" is entity 12. A semicolon within quotes does
// not end the entity, and a slash without an asterisk after it stays, as in "a/b".
TEST_F(StepReaderTest, ReadsAnEntityWithoutWhiteSpaceOrCommentsOutsideStrings) {
    struct Case {
        const char* text;
        std::uint32_t number;
        const char* keyword;
        const char* parameters;
    };
    const Case cases[] = {
        {"#12 = IFCWALLSTANDARDCASE ( 'id' , $ , 'My wall' ) ;", 12, "IFCWALLSTANDARDCASE", "'id',$,'My wall')"},
        {"/* first */ #1 2\n=IFC /* in the keyword */ SITE(#5, /* inside */ 'a /* kept */ b');", 12, "IFCSITE",
         "#5,'a /* kept */ b')"},
        {"#7=IFCROOF('x;y');", 7, "IFCROOF", "'x;y')"},
        {"#8=IFCROOF(a/b);", 8, "IFCROOF", "a/b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream input(std::string(kHeader) + c.text);
        CStepReader entityReader(test.Context());
        // The size given is 0 although the stream holds text, so the size must not limit what is
        // read. The text has no ENDSEC either; after the file's end the getters still give the
        // last entity.
        ASSERT_EQ(entityReader.Read(input, 0), 1);
        EXPECT_EQ(entityReader.GetEntityNumber(), c.number);
        EXPECT_EQ(entityReader.GetKeyword(), c.keyword);
        EXPECT_EQ(entityReader.GetParameters(), c.parameters);
    }
}

// The semicolon inside the comment does not end the statement, and the one that does is left out
// of the result. The "DATA" that remains has no semicolon, so the second call gives EndOfFile
// rather than a statement.
TEST_F(StepReaderTest, AStatementDropsWhiteSpaceAndCommentsOutsideStrings) {
    std::istringstream input("FILE_NAME ('x', 'a b' ,\r\n\t/* note; */('')) ;\nDATA");
    reader.Open(input, 0);
    std::string statement;
    ASSERT_EQ(reader.ReadStatement(statement, CStepReader::kMaxStatement), CStepReader::StatementResult::Read);
    EXPECT_EQ(statement, "FILE_NAME('x','a b',(''))");
    EXPECT_EQ(reader.ReadStatement(statement, CStepReader::kMaxStatement), CStepReader::StatementResult::EndOfFile);
}

// The message tells two failures apart: a header that is cut short, or has a statement too long to
// read, is a read error, while a complete statement that is not the one expected at its place is
// an unknown format. "HEADER" without its semicolon is thus a read error.
TEST_F(StepReaderTest, TheHeaderMustHoldItsSevenStatementsInOrder) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", kReadError},
        {"ISO-10303-21;\nHEADER", kReadError},
        {"ISO-10303-22;", kUnknownFormat},
        {"ISO-10303-21;HEADER;FILE_NAME('x');", kUnknownFormat},
        {"ISO-10303-21;HEADER;FILE_DESCRIPTION(());FILE_NAME('x');FILE_SCHEMA(());FILE_POPULATION('x');ENDSEC;DATA;",
         kUnknownFormat},
        {std::string("ISO-10303-21;HEADER;FILE_DESCRIPTION('").append(5000, 'x').append("');"), kReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        CTestContext context;
        CStepReader fresh(context.Context());
        EXPECT_EQ(ReadText(fresh, c.text), 0);
        EXPECT_EQ(Messages(context), std::vector<std::string>{c.message});
    }
}

// There are three outcomes: 1 for a section that ends properly, 0 with the read error for one that
// is cut or passes a bound, and 0 without a message for a malformed entity. Text after ENDSEC does
// not count, so an unfinished "#2=" or an open comment there does no harm.
TEST_F(StepReaderTest, TheDataSectionEndsAtEndsecOrAtTheEndOfTheFile) {
    struct Case {
        std::string data;
        int result;
        bool message;
    };
    // In the case with 'b); the missing quote lets the string run on to the quote before c; the
    // quote after c then opens another string that lasts to the end of the file, hence a cut file.
    // 4294967295 is the largest 32-bit number; the next one is refused, not wrapped round to 0.
    const Case cases[] = {
        {"#1=IFCSITE('a');\nENDSEC;\nEND-ISO-10303-21;\n", 1, false},
        {"#1=IFCSITE('a'); ENDSEC ; #2=", 1, false},
        {"#1=IFCSITE('a');\n", 1, false},
        {"#1=IFCSITE('a');", 1, false},
        {"#1=IFCSITE('a'); /* a comment closed */\n", 1, false},
        {"#1=IFCSITE('a');\nENDSEC;\n/* a comment after the section, left open", 1, false},
        {"", 1, false},
        {"#1=IFCSITE('a');\nEND;", 0, false},
        // A file that ends inside an entity, a string, a comment, or inside the statement that
        // would end the section, is cut: the reader says so.
        {"#1=IFCSITE('a');\nENDSEC", 0, true},
        {"#1=IFCSITE('a'); /* a comment left open", 0, true},
        {"/* a comment left open before any entity\n#1=IFCSITE('a');", 0, true},
        {"#1=IFCSITE('a');\n#2=IFCSITE('b' /* left open", 0, true},
        {"#1=IFCSITE('a');\n#2 /* left open", 0, true},
        {"#1=IFCSITE('a');\n#2=IFCSITE('b);\n#3=IFCSITE('c');\n", 0, true},
        {"#1=IFCSITE('a');\nEND /* left open", 0, true},
        {"#1=IFCSITE('a'", 0, true},
        {"#1=IFCSITE('a');\n#2=IFCSITE('b',#", 0, true},
        {"#1=IFCSITE('a');\n#2=IFCSI", 0, true},
        {"#1=IFCSITE('a');\n#2", 0, true},
        {"#1=IFCSITE('a');\n#", 0, true},
        {"#1 IFCSITE('a');", 0, false},
        {"#=IFCSITE('a');", 0, false},
        {"1=IFCSITE('a');", 0, false},
        {"#1=(1);", 0, false},
        {"#1=IFC-SITE(1);", 0, false},
        {"#4294967295=IFCSITE('a');", 1, false},
        {"#4294967296=IFCSITE('a');", 0, false},
        {std::string("#1=").append(1025, 'A').append("();"), 0, true},
        {std::string("#1=IFCSITE('").append(CStepReader::kMaxParameters, 'x').append("');"), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 80));
        CTestContext context;
        CStepReader fresh(context.Context());
        EXPECT_EQ(ReadText(fresh, std::string(kHeader).append(c.data)), c.result);
        // Without a message the log must be empty, so any other text shown fails the case too.
        EXPECT_EQ(Messages(context), c.message ? std::vector<std::string>{kReadError} : std::vector<std::string>{});
    }
}

TEST_F(StepReaderTest, AMissingFileIsRefusedWithAMessage) {
    EXPECT_EQ(reader.Read((test.GetHome() / "none.ifc").string()), 0);
    EXPECT_EQ(Messages(test), std::vector<std::string>{kReadError});
}

// A file past the limit is refused from its size: nothing of it is read, not even its header and
// first entity, and the message gives the size and the limit.
TEST_F(StepReaderTest, AFileLargerThanTheLimitIsRefusedFromItsSizeUnread) {
    const std::filesystem::path path = test.GetHome() / "stor.ifc";
    // The first size is one byte past the limit, the smallest that is refused.
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {CStepReader::kMaxFileBytes + 1, "536 870 913"},
        {std::uintmax_t{1} << 30, "1 073 741 824"},
    };
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(shown);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the file is resized. Opening it again truncates the file that the case before left.
        std::ofstream(path, std::ios::binary) << kHeader << "#6=IFCWALLSTANDARDCASE('kept');\n";
        std::filesystem::resize_file(path, size); // sparse
        CTestContext context;
        CStepReader fresh(context.Context());
        EXPECT_EQ(fresh.Read(path.string()), 0);
        EXPECT_EQ(Messages(context),
                  std::vector<std::string>{std::string(kReadError) + ": filen er for stor (" + shown +
                                           " byte; grensen er 536 870 912 byte)."});
        // The wall stands at the front of the file, so a reader that began to read before it
        // checked the size could have filed it.
        EXPECT_EQ(context.Context().State<CIfcModel>().Count(IfcKeyword::WallStandardCase), 0u);
    }
}

// 70000 - 65536 = 4464, so numbers cut to 16 bits would make these two sites one. The later #9
// replaces the earlier, and the unknown and lower-case keywords are passed over without failing
// the read, which leaves three sites: 9, 4464 and 70000.
TEST_F(StepReaderTest, KeepsTheKnownKeywordsByTheirFullNumbers) {
    const std::string data = "#5=IFCWALL('general');\n#6=IFCWALLSTANDARDCASE('kept');\n#7=IFCUNKNOWN('x');\n"
                             "#8=ifcsite('lower case');\n#4464=IFCSITE('first');\n#70000=IFCSITE('second');\n"
                             "#9=IFCSITE('old');\n#9=IFCSITE('new');\nENDSEC;\n";
    ASSERT_EQ(ReadText(reader, kHeader + data), 1);
    ASSERT_NE(model.Find(IfcKeyword::Wall, 5), nullptr);
    EXPECT_EQ(model.Find(IfcKeyword::Wall, 5)->GetParam(1), "general");
    ASSERT_NE(model.Find(IfcKeyword::WallStandardCase, 6), nullptr);
    EXPECT_EQ(model.Find(IfcKeyword::WallStandardCase, 6)->GetParam(1), "kept");
    EXPECT_EQ(model.Find(IfcKeyword::Site, 8), nullptr);
    ASSERT_NE(model.Find(IfcKeyword::Site, 4464), nullptr);
    ASSERT_NE(model.Find(IfcKeyword::Site, 70000), nullptr);
    EXPECT_EQ(model.Find(IfcKeyword::Site, 4464)->GetParam(1), "first");
    EXPECT_EQ(model.Find(IfcKeyword::Site, 70000)->GetParam(1), "second");
    EXPECT_EQ(model.Find(IfcKeyword::Site, 9)->GetParam(1), "new");
    EXPECT_EQ(model.Count(IfcKeyword::Site), 3u);
    reader.DeleteAll();
    EXPECT_EQ(model.Count(IfcKeyword::Site), 0u);
}

// Entities are filed as they are read and are not taken back on failure, so a result of 0 does not
// mean an empty model.
TEST_F(StepReaderTest, AMalformedEntityKeepsWhatWasReadBeforeIt) {
    ASSERT_EQ(ReadText(reader, std::string(kHeader) + "#1=IFCSITE('a');\n#2=IFCSITE('b'\n"), 0);
    EXPECT_NE(model.Find(IfcKeyword::Site, 1), nullptr);
    EXPECT_EQ(model.Find(IfcKeyword::Site, 2), nullptr);
}

// A nested list keeps its closing parenthesis, so the item "#5,#6)" can be split again, as the
// second case does. An item counts only once a comma or a closing parenthesis ends it: "1,2" gives
// just "1", and ")" gives one empty item.
TEST(IFCObjectTest, SplitsParametersIntoItems) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"'W1',$,(#5,#6),.T.)", {"W1", "$", "#5,#6)", ".T."}},
        {"#5,#6)", {"5", "6"}},
        {"'a,b',*,'(x)')", {"a,b", "*", "(x)"}},
        {"#12,.MILLI.,3.5E-2)", {"12", ".MILLI.", "3.5E-2"}},
        {")", {""}},
        {"'no end'", {}},
        {"1,2", {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CIFCObject::SplitParameters(c.text), c.items);
    }
}

// Parameters count from 1, and a position outside them, such as 0 or 8 here, gives empty text. In
// a list, $ and a number past 32 bits each keep their place as nullopt, so #7 stays fourth. A
// quoted number is still read as a number, while x gives 0.
TEST(IFCObjectTest, ReadsReferencesNumbersAndText) {
    const CIFCObject object(1, "#12,$,(#5,$,#4294967296,#7),'1.5E3',2.5,'Gr\xf8nn',x)");
    EXPECT_EQ(object.GetReference(1), 12u);
    EXPECT_EQ(object.GetReference(2), std::nullopt);
    const std::vector<std::optional<std::uint32_t>> list{5u, std::nullopt, std::nullopt, 7u};
    EXPECT_EQ(object.GetReferenceList(3), list);
    EXPECT_FLOAT_EQ(object.GetFloat(4), 1500.0f);
    EXPECT_FLOAT_EQ(object.GetFloat(5), 2.5f);
    EXPECT_EQ(object.GetText(6), "Grønn");
    EXPECT_FLOAT_EQ(object.GetFloat(7), 0.0f);
    EXPECT_EQ(object.GetParam(8), "");
    EXPECT_EQ(object.GetParam(0), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
