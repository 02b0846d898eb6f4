// Wildcard matching and the element query: results of the matcher, the triples of a condition,
// candidate order and depth, and a pattern large enough to show there is no recursion.
#include "xml/XmlDoc.h"
#include "xml/XmlParser.h"
#include "xml/XmlQuery.h"

#include <gtest/gtest.h>

#include <ctime>

namespace TERVAK_TEST_UNIT {

namespace {

// These tests drive the matcher, the evaluation of one condition triple and the element query in
// turn, since a query applies the comparisons of the first two to its candidates. The first tests
// run tables of cases that name the failing row through SCOPED_TRACE. The query tests build small
// trees from text and compare the names found as one joined string, so a wrong order fails as well
// as a wrong selection. The result vectors are handed over already filled in several places, which
// shows that a query replaces what they held.
TEST(XmlWildcard, MatchesOrTellsWhetherTheTextRanOut) {
    struct Case {
        const char* text;
        const char* pattern;
        bool caseSensitive;
        // 1 is a match and 0 a mismatch. -1 says the text ended while the pattern still wanted
        // more: "ab" against "abc" gives -1, but "xb" against "a*b" gives 0 because the first
        // letter already differs.
        int expected;
    };
    const Case cases[] = {
        {"Zone 12", "zone*", false, 1},
        {"Zone 12", "zone*", true, 0},
        {"Zone 12", "Z?ne*", false, 1},
        {"ab", "abc", false, -1},
        {"abc", "ab", false, 0},
        {"abc", "abc", true, 1},
        {"", "*", false, 1},
        {"", "", false, 1},
        {"a", "", false, 0},
        {"", "?", false, -1},
        {"a", "a**", false, 1},
        {"", "**", false, 1},
        {"xb", "a*b", false, 0},
        {"ab", "*a", false, -1},
        {"ab", "*b", false, 1},
        {"vegg nord", "*egg*", false, 1},
        {"vegg", "*x*", false, -1},
        {"abcabd", "*abd", false, 1},
        {"abcab", "a*c*b", false, 1},
        {"Blåbær", "Bl?b?r", true, 1},
        {"BLÅBÆR", "blåbær", false, 0},
        {"a?c", "a\\?c", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " against " + c.pattern);
        EXPECT_EQ(MatchWildcard(c.text, c.pattern, c.caseSensitive), c.expected);
        // The yes-or-no form must turn both 0 and -1 into false.
        EXPECT_EQ(MatchWildcardPattern(c.text, c.pattern, c.caseSensitive), c.expected == 1);
    }
}

TEST(XmlWildcard, ALongPatternOfStarsEndsQuicklyWithoutRecursion) {
    std::string pattern;
    std::string text;
    // The pattern becomes *a*b*c... and the text anbocp..., so each star has one stray letter to
    // skip. Both reach 100000 characters, enough to exhaust the stack of a matcher that recursed
    // at every star.
    for (int i = 0; i < 50000; ++i) {
        pattern += '*';
        pattern += static_cast<char>('a' + i % 26);
        text += static_cast<char>('a' + i % 26);
        text += static_cast<char>('a' + (i + 13) % 26);
    }
    // The processor time this process spent, which other programs on a busy machine do not add to.
    const std::clock_t start = std::clock();
    // The added star is needed: the text ends with the stray letter "o", one past the "b" that the
    // pattern ends with.
    EXPECT_EQ(MatchWildcard(text, pattern + "*"), 1);
    EXPECT_EQ(MatchWildcard(text + "!", pattern + "*?"), 1);
    EXPECT_EQ(MatchWildcard(text, pattern + "*!"), -1);
    EXPECT_EQ(MatchWildcard(text, "*" + pattern), -1) << "the last letter does not end the text";
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
#ifdef NDEBUG
    EXPECT_LT(seconds, 1.0);
#else
    EXPECT_LT(seconds, 10.0) << "unoptimised, with sanitizers";
#endif
}

TEST(XmlCondition, ComparesPatternsAndNumbers) {
    struct Case {
        const char* actual;
        const char* op;
        const char* value;
        bool expected;
    };
    // A value that opens with a quote is a pattern, and a match counts as equality, so >= holds
    // for "Wall 1" and "wall*" too. A lone quote is the empty pattern. Without a quote both sides
    // must begin with a number: "12abc" counts as 12, while "abc" fails even under !=.
    const Case cases[] = {
        {"Wall 1", "==", "\"wall*\"", true},   {"Wall 1", "!=", "\"wall*\"", false},
        {"Wall 1", ">=", "\"wall*\"", true},   {"", "==", "\"*\"", true},
        {"x", "==", "\"", false},              {"", "==", "\"", true},
        {"120", ">=", "100", true},            {"99", ">=", "100", false},
        {"100", "<", "100", false},            {"0", "==", "0", true},
        {"", ">=", "0", false},                {"abc", "!=", "1", false},
        {"7", "=~", "3", true},                {"7", "=~", "x", false},
        {"-3", "<=", "-3", true},              {"12abc", "==", "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.actual) + " " + c.op + " " + c.value);
        EXPECT_EQ(EvaluateXmlCondition(c.actual, c.op, c.value), c.expected);
    }
}

std::string Names(const std::vector<XmlElem*>& elements) {
    std::string names;
    for (const XmlElem* element : elements) {
        if (!names.empty()) {
            names += ',';
        }
        names += element->GetName();
    }
    return names;
}

TEST(XmlQuery, SelectsTheCandidatesThatMeetEveryTriple) {
    const std::unique_ptr<XmlElem> root = ElementFromText(
        "<bygg><sone area=\"150\"><wall_a area=\"120\">tre</wall_a><Wall_b area=\"80\"/></sone>"
        "<zone area=\"200\"/><tak><wall_c>x-vegg</wall_c></tak><dør area=\"Blå &amp; grå\"/></bygg>");
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* condition;
        const char* expected;
    };
    const Case cases[] = {
        {"? == \"wall*\"", "wall_a,Wall_b,wall_c"},
        {"area >= 100 ? != \"zone\"", "wall_a,sone"},
        {"~0 == \"*x*\"", "wall_c"},
        {"! == \"sone\\*\"", "wall_a,Wall_b"},
        {"? =~ \"nothing\"", "wall_a,Wall_b,sone,zone,wall_c,tak,dør"},
        {"area == \"blå & *\"", "dør"},
        {"? == \"wall*\" ~0 != \"tre\"", "Wall_b,wall_c"},
        {"? == \"ingen mellomrom\"", ""},
        {"?", "wall_a,Wall_b,sone,zone,wall_c,tak,dør"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // The root is put in beforehand and appears in no expected list, so the query must empty
        // the vector and must not count the root as a candidate.
        std::vector<XmlElem*> found{root.get()};
        const int count = root->Query(c.condition, &found);
        EXPECT_EQ(count, static_cast<int>(found.size()));
        EXPECT_EQ(Names(found), c.expected);
    }
}

TEST(XmlQuery, CandidatesComeChildrenFirstDownToTheDepth) {
    const std::unique_ptr<XmlElem> a = ElementFromText("<a><b><c><e/></c></b><d/></a>");
    ASSERT_NE(a, nullptr);
    // Depth 1 means the direct children and -1 sets no limit. At depth 2 the walk goes a, b, c and
    // writes c before b, leaving out e.
    const std::pair<int, const char*> cases[] = {{-1, "e,c,b,d"}, {0, ""}, {1, "b,d"}, {2, "c,b,d"}, {3, "e,c,b,d"}};
    for (const auto& [depth, expected] : cases) {
        SCOPED_TRACE(depth);
        std::vector<XmlElem*> found;
        const int count = a->CollectDescendants(found, depth);
        EXPECT_EQ(count, static_cast<int>(found.size()));
        EXPECT_EQ(Names(found), expected);
        // Count and collection differ at depth 0, where the count is 2 and the collection is
        // empty. The count is therefore checked as an upper bound, not as equal.
        EXPECT_GE(a->CountDescendants(depth), static_cast<int>(found.size()));
        a->Query("? == \"*\"", &found, depth);
        EXPECT_EQ(Names(found), expected);
    }
    EXPECT_EQ(a->CountDescendants(0), 2);
    EXPECT_EQ(a->CountDescendants(-1), 4);

    XmlDoc document;
    document.LoadText("<?xml version=\"1.0\"?><a><b><c/></b></a>");
    std::vector<XmlElem*> found;
    // The path starts below the root, so "b" names the child of a.
    EXPECT_EQ(document.Query("b", "? == \"c\"", &found), 1);
    // A path that leads nowhere must also clear the vector, which still holds c from the query
    // before.
    EXPECT_EQ(document.Query("x", "? == \"c\"", &found), 0);
    EXPECT_TRUE(found.empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
