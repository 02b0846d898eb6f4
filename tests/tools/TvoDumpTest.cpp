// tvo-dump as a program: its output, its one-line reasons and its exit statuses.
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "platform/Text.h"
#include "results/BarChart.h"
#include "results/Graph.h"
#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/Table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. It must stand outside the namespaces, or it would
// name another variable that nothing defines.
extern char** environ;

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// What one run of the program left behind. The status stays -1 if the program did not start or did
// not exit by itself, which no expected status equals.
struct CRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest makes a new fixture for each test, so tests share no folder; the runs within one test
// do.
class TvoDumpTest : public ::testing::Test {
protected:
    std::filesystem::path PathOf(const char* name) const { return folder.GetPath() / name; }

    // A failed ASSERT leaves only this function, and the test goes on. It also requires the
    // function to return void.
    void Write(const char* name, const Bytes& bytes) const {
        std::string error;
        ASSERT_TRUE(SaveFileAtomically(PathOf(name), bytes, error)) << error;
    }

    // Runs the program with `arguments`, its output caught in files.
    CRun Run(std::vector<std::string> arguments) const {
        // The path of the built program, which the build passes in as a macro.
        const std::string program = TERVAK_TVO_DUMP;
        const std::string outPath = PathOf("out.txt").string();
        const std::string errPath = PathOf("err.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The files are opened in the child as descriptors 1 and 2, so the test's own output is
        // untouched. O_TRUNC is needed because every run in a test uses the same two files. With
        // files instead of pipes, the child cannot block on output that nobody reads while the
        // parent waits.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // By convention the first argument is the program itself; the real ones follow it.
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        // The pointers lead into the strings of `arguments`, so that list must not change from
        // here until the program has been started. It was passed by value, which gives posix_spawn
        // the writable strings it asks for.
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        // The argument list has no count; the null pointer marks its end.
        argv.push_back(nullptr);
        CRun run;
        pid_t pid = 0;
        // posix_spawn returns 0 or an error number, not -1 with errno. After an error there is no
        // child to wait for.
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            int wstatus = 0;
            // Waiting comes before the files are read below, so the output is complete by then.
            waitpid(pid, &wstatus, 0);
            // A child ended by a signal has no exit status; -1 keeps a crash from passing for a
            // refusal with 1 or 2.
            run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = ReadText(outPath);
        run.err = ReadText(errPath);
        return run;
    }

    CTemporaryFolder folder;
};

// One zone: its page header, a table of two rows under a header row, and a graph of two curves,
// one of them without points.
Bytes SmallFile() {
    CResultFile file;
    CResultSection section;
    section.name = "Kontor";
    section.items.push_back(std::make_unique<CHeader>());
    auto table = std::make_unique<CTable>();
    // After the header row, each list is a column, not a row: "Varme" pairs with "1,5" and
    // "Kjøling" with "2,0".
    table->FillTexts("Effekter", {"Post", "kW"}, {"Varme", "Kjøling"}, {"1,5", "2,0"});
    section.items.push_back(std::move(table));
    auto graph = std::make_unique<CGraph>();
    const std::vector<float> hours{0.0f, 100.0f, 200.0f};
    const std::vector<float> powers{0.5f, 12.345f, 3.0f};
    // The spans only refer to the vectors above, which must live until SetCurves has been called.
    // The empty second span is the curve without points.
    const std::vector<std::span<const float>> x{hours, {}};
    const std::vector<std::span<const float>> y{powers, {}};
    const COLORREF colours[] = {0, 0};
    // The unit has blanks around it that the program must strip when printing. The axis, 0 to 15,
    // is wider than the points, 0.5 to 12.345, so the two ranges cannot be confused in the output.
    graph->SetCurves("Varighet", "  [kW]   ", "Timer", {"Oppvarming", "Kjøling"}, colours, "%.0f", "%.0f", "%.0f",
                     "%.1f", 60.0f, 0.0f, 0.0f, 200.0f, 15.0f, x, y, 100.0f, 5.0f);
    section.items.push_back(std::move(graph));
    file.sections.push_back(std::move(section));
    CArchive ar;
    WriteResultFile(ar, file);
    return ar.GetBytes();
}

// A page header, a graph of two curves and a bar chart of two series in two bars.
Bytes ChartFile() {
    const std::vector<float> x1{0, 1, 2, 3};
    // The lowest value stands inside the series and the highest at its end, so neither can be
    // found by looking at the first point alone.
    const std::vector<float> y1{1.25f, 7, -2.5f, 23.44f};
    const std::vector<float> x2{0};
    const std::vector<float> y2{5};
    const std::vector<std::span<const float>> xs{x1, x2};
    const std::vector<std::span<const float>> ys{y1, y2};
    const std::vector<COLORREF> colours{RGB(200, 0, 0), RGB(0, 0, 200)};
    auto graph = std::make_unique<CGraph>();
    graph->SetCurves("Døgn", "°C", "h", {"Ute", "Inne"}, colours, "%.0f", "%.0f", "%.0f", "%.1f", 100, 0, -4,
                     24, 40, xs, ys, 1, 4);
    auto chart = std::make_unique<CBarChart>();
    // The values go bar by bar: 1 and 2 belong to "Jan", 3.5 and -1 to "Feb". Series "a" is
    // therefore 1 and 3.5, series "b" 2 and -1. The axis from -4 to 10 is again wider than the
    // values.
    chart->SetBars("Energi", "[kWh]", {"Jan", "Feb"}, {"a", "b"}, colours, 100, -4, 10,
                   std::vector<float>{1, 2, 3.5f, -1}, 2, "%.0f");
    CResultFile file;
    CResultSection section;
    section.name = "Kontor";
    section.items.push_back(std::make_unique<CHeader>());
    section.items.push_back(std::move(graph));
    section.items.push_back(std::move(chart));
    file.sections.push_back(std::move(section));
    CArchive ar;
    WriteResultFile(ar, file);
    return ar.GetBytes();
}

// A file whose only item names a class that no program knows: "C<newline><ESC>[31m", then a
// Windows-1252 "æ".
Bytes FileWithHostileClassName() {
    CArchive ar;
    ar << kResultFileHeader << std::int32_t{1} << "Kontor";
    ar.WriteCount(1);
    // The newline and the escape character would break a reason that repeats the name as it
    // stands. The last byte alone is not valid UTF-8, so the name must also be converted before it
    // is printed.
    const std::uint8_t tag[] = {0xFF, 0xFF, 1, 0, 8, 0, 'C', '\n', 0x1B, '[', '3', '1', 'm', 0xE6};
    ar.WriteRaw(tag, sizeof tag);
    return ar.GetBytes();
}

// Counts line ends, so a last line without one is not counted. A result of 1 for the reason thus
// means a single line, properly ended if nothing follows the break.
std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(TvoDumpTest, PrintsTheOutlineAndWithCellsTheTables) {
    Write("a.tvo", SmallFile());
    const CRun outline = Run({PathOf("a.tvo").string()});
    EXPECT_EQ(outline.status, 0);
    EXPECT_EQ(outline.err, "");
    EXPECT_EQ(outline.out, "<TERVAK Output File v4>\n"
                           "zone count: 1\n"
                           "section \"Kontor\": 3 items\n"
                           "  CHeader \"\"\n"
                           "  CTable \"Effekter\"\n"
                           "  CGraph \"Varighet\"\n");
    const CRun cells = Run({PathOf("a.tvo").string(), "--cells"});
    EXPECT_EQ(cells.status, 0);
    // Numbers are printed with two decimals and a decimal comma, so 12.345 becomes 12,35. A curve
    // without points has no range and shows dashes in place of numbers.
    EXPECT_EQ(cells.out, "<TERVAK Output File v4>\n"
                         "zone count: 1\n"
                         "section \"Kontor\": 3 items\n"
                         "  CHeader \"\"\n"
                         "  CTable \"Effekter\"\n"
                         "      Post | kW\n"
                         "      Varme | 1,5\n"
                         "      Kjøling | 2,0\n"
                         "  CGraph \"Varighet\"\n"
                         "    axis | highest 15,00 [kW] | lowest 0,00 [kW]\n"
                         "      Oppvarming | highest 12,35 [kW] | lowest 0,50 [kW] | 3 points\n"
                         "      Kjøling | highest - | lowest - | 0 points\n");
}

// A bar chart's curve is one series over its bars; the axis line stands apart from the curves.
TEST_F(TvoDumpTest, WithCellsPrintsEachChartsAxisAndItsCurvesPointsAndRange) {
    Write("c.tvo", ChartFile());
    const CRun outline = Run({PathOf("c.tvo").string()});
    const CRun cells = Run({PathOf("c.tvo").string(), "--cells"});
    // The error text is added to the message, so a refusal shows its reason here.
    EXPECT_EQ(cells.status, 0) << cells.err;
    EXPECT_EQ(outline.out, "<TERVAK Output File v4>\n"
                           "zone count: 1\n"
                           "section \"Kontor\": 3 items\n"
                           "  CHeader \"\"\n"
                           "  CGraph \"Døgn\"\n"
                           "  CBarChart \"Energi\"\n");
    // Each chart's axis line gives the limits set for the chart, while the lines below give the
    // range of the points themselves: 40,00 against 23,44 for the graph. A single point is its
    // curve's highest and lowest at once, and is counted in the singular.
    EXPECT_EQ(cells.out, "<TERVAK Output File v4>\n"
                         "zone count: 1\n"
                         "section \"Kontor\": 3 items\n"
                         "  CHeader \"\"\n"
                         "  CGraph \"Døgn\"\n"
                         "    axis | highest 40,00 °C | lowest -4,00 °C\n"
                         "      Ute | highest 23,44 °C | lowest -2,50 °C | 4 points\n"
                         "      Inne | highest 5,00 °C | lowest 5,00 °C | 1 point\n"
                         "  CBarChart \"Energi\"\n"
                         "    axis | highest 10,00 [kWh] | lowest -4,00 [kWh]\n"
                         "      a | highest 3,50 [kWh] | lowest 1,00 [kWh] | 2 points\n"
                         "      b | highest 2,00 [kWh] | lowest -1,00 [kWh] | 2 points\n");
}

// Whatever the file holds, the reason is one line on standard error without control characters.
TEST_F(TvoDumpTest, RefusesFilesWithOneLineOfPrintableReason) {
    // The other test prints this same file with status 0, so the refusals of its two variants come
    // from the one byte added or removed.
    const Bytes whole = SmallFile();
    Bytes trailing = whole;
    trailing.push_back(0);
    struct Case {
        const char* what;
        // Optional, because a missing file is a different case from an empty one.
        std::optional<Bytes> bytes; // none: no file
    };
    const Case cases[] = {
        {"missing file", std::nullopt},
        {"class name with a newline and an escape sequence", FileWithHostileClassName()},
        {"byte after the last section", trailing},
        {"cut short", Bytes(whole.begin(), whole.end() - 1)},
        {"another kind of file", Bytes{'<', 'x', '/', '>'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use the same name, so the file of the case before must go. Removing a file
        // that does not exist is no error.
        std::filesystem::remove(PathOf("b.tvo"));
        if (c.bytes) {
            Write("b.tvo", *c.bytes);
        }
        const CRun run = Run({PathOf("b.tvo").string()});
        EXPECT_EQ(run.status, 1);
        // Nothing may be printed before the whole file has been read: the file with a byte too
        // many has a complete section ahead of the fault.
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("tvo-dump: " + PathOf("b.tvo").string() + ": ")) << run.err;
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        EXPECT_TRUE(IsValidUtf8(run.err)) << run.err;
        // The range stops before the last character, the line end, which is the one control
        // character allowed.
        EXPECT_TRUE(std::none_of(run.err.begin(), run.err.end() - 1, [](char ch) {
            // Without the cast, the bytes of letters outside ASCII would be negative where char is
            // signed, and would count as control characters.
            return static_cast<unsigned char>(ch) < 0x20;
        })) << run.err;
    }
}

TEST_F(TvoDumpTest, HelpAndUsageErrors) {
    const CRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tvo-dump FILE [--cells]\n"));
    EXPECT_EQ(help.err, "");
    // No argument, an option without a file, two files, and an unknown option. None of the files
    // named is written first, so status 2 instead of 1 shows that the arguments are judged before
    // any file is opened.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--cells"}, {"a.tvo", "b.tvo"}, {"a.tvo", "--all"}}) {
        const CRun run = Run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The same usage text in both cases: on standard output with status 0 when asked for, on
        // standard error with status 2 after a mistake.
        EXPECT_EQ(run.err, help.out);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
