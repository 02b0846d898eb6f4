// The run base: the start with auto-save and registration, a second start refused, cancelling by
// the user and by the program, the zones a report holds, a result file that cannot be written or
// put together, a climate without a location, and the viewer's path.
#include "DesignDayTestSupport.h"
#include "RunTestSupport.h"

#include "model/HourlyTextFile.h"
#include "platform/Archive.h"
#include "platform/Executable.h"
#include "platform/FileIO.h"
#include "platform/SmallDisk.h"
#include "platform/WholeFiles.h"
#include "platform/WithoutFilePrivileges.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/MessageFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>

#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

TEST(SimPageTest, AutoSaveSavesBeforeTheStartAndAFailedSaveStartsNothing) {
    struct CCase {
        bool autoSave;
        bool saveSucceeds;
        int saves;
        bool started;
    };
    for (const CCase c : {CCase{false, false, 0, true}, {true, true, 1, true}, {true, false, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.autoSave << c.saveSucceeds);
        CRunFixture f;
        f.AddZone("Stue");
        CYearSimulation& run = f.AddRun();
        f.host.autoSave = c.autoSave;
        f.host.saveSucceeds = c.saveSucceeds;
        run.Start(f.host);
        EXPECT_EQ(f.host.saves, c.saves);
        EXPECT_EQ(f.host.running != nullptr, c.started);
        EXPECT_EQ(f.host.openProgress, c.started ? 1 : 0);
    }
}

TEST(SimPageTest, ASecondStartWhileARunIsRegisteredIsRefusedAndChangesNothing) {
    CRunFixture f;
    f.AddZone("Stue");
    CYearSimulation& first = f.AddRun();
    CYearSimulation& second = f.AddRun();
    f.host.autoSave = true;
    first.Start(f.host);
    first.Step(1);
    second.Start(f.host);
    EXPECT_EQ(f.host.running, &first);
    EXPECT_EQ(f.host.saves, 1);
    EXPECT_EQ(f.host.openProgress, 1);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{"En simulering kjører allerede."});
    EXPECT_EQ(first.IsInitialised(), 1);
}

TEST(SimPageTest, ACancelledRunWritesNothingStartsNoViewerAndRestoresItsMeasures) {
    CRunFixture f;
    f.AddZone("Stue");
    CTestMeasure& measure = f.AddToProject<CTestMeasure>();
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    f.host.cancelAt = 50;
    run.Start(f.host);
    const int calls = f.host.StepToEnd();
    EXPECT_EQ(calls, 1 + 48);
    ASSERT_FALSE(f.host.shown.empty());
    EXPECT_EQ(f.host.shown.back(), 50);
    EXPECT_FALSE(Exists(run.GetOutputPath()));
    EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
    EXPECT_EQ(measure.restored, 1);
    EXPECT_EQ(f.host.openProgress, 0);
    EXPECT_TRUE(f.host.messages.empty());
}

// The program stops a run (for a new project, at the close) through its next step, which ends it
// as the user's cancel does; the next start runs to its end.
TEST(SimPageTest, AStopByTheProgramEndsTheRunInItsNextStepAsACancelDoes) {
    CRunFixture f;
    f.AddZone("Stue");
    CTestMeasure& measure = f.AddToProject<CTestMeasure>();
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    run.Start(f.host);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(run.Step(1), 1);
    }
    run.Cancel();
    EXPECT_EQ(run.Step(1), 0);
    EXPECT_FALSE(Exists(run.GetOutputPath()));
    EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
    EXPECT_EQ(measure.restored, 1);
    EXPECT_EQ(f.host.openProgress, 0);

    f.host.running = nullptr;
    run.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 1 + 96);
    EXPECT_TRUE(Exists(run.GetOutputPath()));
}

// The program's stop just before the step that would end the run, for each kind of step (the
// year's quarter hour, the design day's zone, one zone here): that step is not taken, and no result
// file is written nor viewer started. The same run started again writes its file.
TEST(SimPageTest, AStopBeforeTheLastStepTakesNoStepAndWritesNothing) {
    const struct {
        const char* kind;
        CSimPage& (*add)(CRunFixture&);
    } kinds[] = {
        {"year run", [](CRunFixture& f) -> CSimPage& { return f.AddRun<CShortYearRun>(); }},
        {"design winter day",
         [](CRunFixture& f) -> CSimPage& { return design_test::AddDesignRun<CWinterSim>(f); }},
        {"design summer day",
         [](CRunFixture& f) -> CSimPage& { return design_test::AddDesignRun<CSummerSim>(f); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        CRunFixture f;
        f.AddZone("Stue");
        CSimPage& run = kind.add(f);
        run.Start(f.host);
        ASSERT_EQ(run.Step(1), 1);
        while (run.GetDoneSteps() < run.GetTotalSteps() - 1) {
            ASSERT_EQ(run.Step(1), 1);
        }
        run.Cancel();
        EXPECT_EQ(run.Step(1), 0);
        EXPECT_EQ(run.GetDoneSteps(), run.GetTotalSteps() - 1);
        EXPECT_FALSE(Exists(run.GetResultPath(run.GetOutputPath())));
        EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
        EXPECT_EQ(f.host.openProgress, 0);

        f.host.running = nullptr;
        run.Start(f.host);
        f.host.StepToEnd();
        EXPECT_TRUE(Exists(run.GetResultPath(run.GetOutputPath())));
    }
}

// Past what the program allows, the project gains a zone after the run took its zones: the report
// holds the zones the run stepped, its figures and sections agreeing.
TEST(SimPageTest, TheReportHoldsTheZonesTheRunTookAtItsStart) {
    CRunFixture f;
    f.AddZone("Stue");
    f.AddZone("Kjøkken");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    run.Start(f.host);
    ASSERT_EQ(run.Step(1), 1); // prepares the run
    f.AddZone("Bad");
    f.host.StepToEnd();
    EXPECT_TRUE(f.host.messages.empty()) << f.host.messages.front();
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(run.GetOutputPath(), registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_EQ(file->zoneCount, 2);
    std::vector<std::string> sections;
    for (const CResultSection& section : file->sections) {
        sections.push_back(section.name);
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"Alle soner", "Stue", "Kjøkken"}));
}

// Its sections do not match its zone count: the file cannot be stored.
class CMismatchedResultRun : public CShortYearRun {
public:
    using CShortYearRun::CShortYearRun;
    void WriteOutput(CResultFile& file) override {
        CShortYearRun::WriteOutput(file);
        ++file.zoneCount;
    }
};

// The end of a run never takes the program down: a result that cannot be put together is told,
// naming the file, and the run ends as any run does.
TEST(SimPageTest, AResultThatCannotBePutTogetherIsToldWithItsFileAndTheRunEnds) {
    CRunFixture f;
    f.AddZone("Stue");
    CTestMeasure& measure = f.AddToProject<CTestMeasure>();
    CMismatchedResultRun& run = f.AddRun<CMismatchedResultRun>();
    run.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 1 + 96);
    EXPECT_EQ(f.host.messages,
              std::vector<std::string>{"Kan ikke lagre resultatfilen '" + run.GetOutputPath() +
                                       "': resultatene kunne ikke settes sammen."});
    EXPECT_EQ(run.GetOutputFailure(kResultFileKind), f.host.messages.back());
    EXPECT_FALSE(Exists(run.GetOutputPath()));
    EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
    EXPECT_EQ(measure.restored, 1);
    EXPECT_EQ(f.host.openProgress, 0);
}

// The old file stays as it was: the new one is written beside it and renamed only when whole. The
// folder, there at the start, is removed while the run goes.
TEST(SimPageTest, AResultFileThatCannotBeWrittenIsReportedAndTheRunEndsNormally) {
    CRunFixture f;
    f.AddZone("Stue");
    CTestMeasure& measure = f.AddToProject<CTestMeasure>();
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    std::filesystem::create_directories(f.Output("forsvinner"));
    run.SetOutputPath((f.Output("forsvinner") / "aar.tvo").string());
    run.Start(f.host);
    std::filesystem::remove(f.Output("forsvinner"));
    EXPECT_EQ(f.host.StepToEnd(), 1 + 96);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{"Kan ikke lagre resultatfilen '" +
                                                        run.GetOutputPath() + "': mappen finnes ikke."});
    EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
    EXPECT_EQ(measure.restored, 1);
    EXPECT_EQ(f.host.openProgress, 0);
}

// A file the run writes that is one it reads (however its path is spelled) would replace it: the
// run does not start, names both, and leaves the file as it was. Only the files the run writes
// count: the hourly file only with hourly export on.
TEST(SimPageTest, ARunThatWouldWriteOverAFileItReadsDoesNotStart) {
    struct CCase {
        const char* what;
        std::string outputPath; // in the project's folder
        int hourlyExport;
        std::string hourlyPath;
        const char* clash; // the written file's name in the message; null: the run starts
        const char* input; // the file it is, in the message
    };
    CRunFixture f;
    const std::filesystem::path folder = f.Output("prosjekt");
    const std::filesystem::path project = folder / "hus.tvi";
    const std::filesystem::path climate = f.Output("klima") / "climate.dat";
    std::filesystem::create_directories(folder / "timer");
    std::filesystem::create_directories(climate.parent_path());
    const whole_files::Bytes projectBytes{'P', 'R', 'O'};
    const whole_files::Bytes climateBytes{'K', 'L', 'I'};
    whole_files::Write(project, projectBytes);
    whole_files::Write(climate, climateBytes);
    std::filesystem::create_symlink(project, folder / "lenke.tvo");
    f.host.resultFolder = folder;
    f.host.inputs = {{"prosjektfilen", project}, {"klimafilen", climate}};
    const CCase cases[] = {
        {"the project itself", "hus.tvi", 0, "", "resultatfilen", "prosjektfilen"},
        {"the project through a link", "lenke.tvo", 0, "", "resultatfilen", "prosjektfilen"},
        {"the project by a way up and down", (folder / "timer" / ".." / "hus.tvi").string(), 0, "",
         "resultatfilen", "prosjektfilen"},
        {"the hourly file on the climate file", "aar.tvo", 1, "../klima/./climate.dat",
         "tekstfilen med timeverdier", "klimafilen"},
        {"the climate file's path as an hourly file not written", "aar.tvo", 0, climate.string(), nullptr,
         ""},
        {"files of their own", "aar.tvo", 1, "timer.txt", nullptr, ""},
    };
    f.AddZone("Stue");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        run.SetOutputPath(c.outputPath);
        run.SetHourlyExport(c.hourlyExport);
        run.SetHourlyTextPath(c.hourlyPath);
        f.host.messages.clear();
        f.host.icons.clear();
        run.Start(f.host);
        if (c.clash == nullptr) {
            EXPECT_NE(f.host.running, nullptr);
            f.host.StepToEnd();
            continue;
        }
        EXPECT_EQ(f.host.running, nullptr);
        EXPECT_EQ(f.host.openProgress, 0);
        const std::filesystem::path written = c.input == std::string("klimafilen") ? climate : project;
        const std::string writtenPath =
            ResolveResultPath(c.hourlyExport != 0 ? c.hourlyPath : c.outputPath, folder);
        EXPECT_EQ(f.host.messages,
                  std::vector<std::string>{
                      "Kjøringen startes ikke: " + std::string(c.clash) + " '" + writtenPath +
                      "' er den samme filen som " + c.input + " '" + written.string() +
                      "', som ville blitt skrevet over. Velg et annet navn for " + c.clash + "."});
        EXPECT_EQ(f.host.icons, std::vector<MessageIcon>{MessageIcon::Warning});
    }
    EXPECT_EQ(whole_files::Read(project), projectBytes);
    EXPECT_EQ(whole_files::Read(climate), climateBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "lenke.tvo"));
}

// A result that its readers would refuse is not written at all, so the run never seems to have
// given what the viewer cannot show: the message gives the size and the limit, the older file
// stays, nothing is left beside it and no viewer starts. At the limit the file is written.
TEST(SimPageTest, AResultLargerThanItsReadersTakeIsRefusedBeforeItIsWritten) {
    CRunFixture f;
    f.AddZone("Stue");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    run.Start(f.host);
    f.host.StepToEnd();
    std::string error;
    const std::optional<std::vector<std::uint8_t>> whole = ReadFileBytes(run.GetOutputPath(), 1 << 20, error);
    ASSERT_TRUE(whole.has_value()) << error;
    // An older result, cut short: a file of the kind the run replaces.
    const std::vector<std::uint8_t> older(whole->begin(), whole->begin() + 40);
    ASSERT_TRUE(SaveFileAtomically(run.GetOutputPath(), older, error));
    const auto entries = [&f] { return std::distance(std::filesystem::directory_iterator(f.folder), {}); };
    const auto files = entries();
    const std::size_t launches = f.test.Launcher().GetLaunches().size();
    // The sizes are written in groups of three digits.
    const auto withoutBlanks = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };

    f.test.Context().State<CResultFileBounds>().maxBytes = whole->size() - 1;
    run.Start(f.host);
    f.host.StepToEnd();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(withoutBlanks(f.host.messages.back()),
              withoutBlanks("Kan ikke lagre resultatfilen '" + run.GetOutputPath() +
                            "': filen blir for stor (" + std::to_string(whole->size()) +
                            " byte; grensen er " + std::to_string(whole->size() - 1) + " byte)."));
    EXPECT_EQ(run.GetOutputFailure(kResultFileKind), f.host.messages.back());
    EXPECT_EQ(ReadFileBytes(run.GetOutputPath(), 1 << 20, error), older);
    EXPECT_EQ(entries(), files);
    EXPECT_EQ(f.test.Launcher().GetLaunches().size(), launches);

    f.test.Context().State<CResultFileBounds>().maxBytes = whole->size();
    run.Start(f.host);
    f.host.StepToEnd();
    EXPECT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(run.GetOutputFailure(kResultFileKind), "");
    EXPECT_EQ(ReadFileBytes(run.GetOutputPath(), 1 << 20, error).value_or(older).size(), whole->size());
    EXPECT_EQ(f.test.Launcher().GetLaunches().size(), launches + 1);
}

// The result file is written after the run's end: a full disk is named as such.
TEST(SimPageTest, AResultFileOntoAFullDiskSaysTheDiskIsFull) {
    CRunFixture f;
    f.AddZone("Stue");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    const std::filesystem::path disk = f.Output("disk");
    std::filesystem::create_directories(disk);
    const std::optional<bool> held = RunOnSmallDisk(disk, 4096, [&] {
        run.SetOutputPath((disk / "aar.tvo").string());
        run.Start(f.host);
        f.host.StepToEnd();
        return f.host.messages ==
                   std::vector<std::string>{"Kan ikke lagre resultatfilen '" + run.GetOutputPath() +
                                            "': det er ikke nok plass på disken."} &&
               std::filesystem::is_empty(disk);
    });
    if (!held) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_TRUE(*held);
}

// Whether `check` held in a child process (whose changes to the process stay in it).
bool HoldsInAChild(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(check() ? 0 : 1);
    }
    int status = -1;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The message names why the file could not be saved, and nothing is left at the path or beside
// it. What keeps the file from being saved comes while the run goes, after the start found the
// place fit (a place unfit at the start stops the run there). The file-size limit is set in a
// child process, so that it stays there; write permission is tried as a user without privileges,
// so that it counts for the superuser too.
TEST(SimPageTest, AResultFileThatCannotBeSavedSaysWhy) {
    using std::filesystem::perms;
    struct CCase {
        const char* name;
        const char* output; // in the case's folder
        std::function<void(const std::filesystem::path& folder)> change;
        const char* reason; // "%1": the case's folder
        bool fileSizeLimit = false;
        bool unprivileged = false;
    };
    const CCase cases[] = {
        {"folder removed", "mangler/aar.tvo",
         [](const auto& folder) { std::filesystem::remove(folder / "mangler"); }, "mappen finnes ikke"},
        {"folder replaced by a file", "mangler/aar.tvo",
         [](const auto& folder) {
             std::filesystem::remove(folder / "mangler");
             std::ofstream{folder / "mangler"} << "notat";
         },
         "'%1/mangler' er ikke en mappe"},
        {"a folder of the name", "aar.tvo",
         [](const auto& folder) { std::filesystem::create_directory(folder / "aar.tvo"); },
         "det finnes en mappe med samme navn"},
        {"a pipe of the name", "aar.tvo",
         [](const auto& folder) { ::mkfifo((folder / "aar.tvo").c_str(), 0666); },
         "det finnes en enhet eller annen spesialfil med samme navn"},
        {"write permission taken", "lukket/aar.tvo",
         [](const auto& folder) {
             std::filesystem::permissions(folder / "lukket",
                                          perms::owner_write | perms::group_write | perms::others_write,
                                          std::filesystem::perm_options::remove);
         },
         "du har ikke skrivetillatelse", false, true},
        {"past the file-size limit", "aar.tvo", [](const auto&) {},
         "filen blir større enn den største tillatte filstørrelsen", true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRunFixture f;
        f.AddZone("Stue");
        CShortYearRun& run = f.AddRun<CShortYearRun>();
        const std::filesystem::path folder = f.Output(c.name);
        std::filesystem::create_directories(folder);
        for (std::filesystem::path above = folder; above != f.test.GetHome().parent_path();
             above = above.parent_path()) {
            std::filesystem::permissions(above, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
        }
        for (const char* made : {"mangler", "lukket"}) {
            std::filesystem::create_directory(folder / made);
            std::filesystem::permissions(folder / made, perms::others_all,
                                         std::filesystem::perm_options::add);
        }
        run.SetOutputPath((folder / c.output).string());
        const auto listing = [&folder] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                names.push_back(entry.path().filename().string());
            }
            return names;
        };
        // What the folder holds once the change is made (in the child too: none there changes it).
        std::vector<std::string> before = listing();
        const std::vector<std::string> expected{"Kan ikke lagre resultatfilen '" + run.GetOutputPath() +
                                                "': " + FormatMessageText(c.reason, {folder.string()}) + "."};
        const auto runs = [&] {
            if (c.fileSizeLimit) {
                const rlimit limit{16, 16};
                LetOversizeWritesFail();
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            run.Start(f.host);
            c.change(folder);
            before = listing();
            std::optional<CWithoutFilePrivileges> unprivileged;
            if (c.unprivileged) {
                unprivileged.emplace();
            }
            f.host.StepToEnd();
            return f.host.messages == expected;
        };
        EXPECT_TRUE(c.fileSizeLimit ? HoldsInAChild(runs) : runs()) << ::testing::PrintToString(f.host.messages);
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
    }
}

// What a run's writers find at their place when they write, changed since the start checked it:
// a file of another kind, a file of their own kind that may no longer be written, a link to a
// file elsewhere. Each is refused with its reason and left as it is, the run's other file is
// written all the same, and the write reports the file as not written.
TEST(SimPageTest, AFileChangedWhileTheRunGoesIsRefusedAtItsWriteAndLeftAsItIs) {
    using std::filesystem::perms;
    const std::string document = "PK\x03\x04 tilbud";
    const std::string own[] = {"\x17<TERVAK Output File v4>",
                               std::string(kHourlyTextMark) + "Simuleringsnavn:\tÅr\r\n"};
    struct CWriter {
        const char* name;
        const CFileKind* kind;
        const char* message; // "%1": the file's path
    };
    const CWriter writers[] = {
        {"aar.tvo", &kResultFileKind, "Kan ikke lagre resultatfilen '%1': %2."},
        {"timer.txt", &kHourlyTextKind, "Kan ikke lage tekstfilen med timeverdier (%1): %2."},
    };
    enum class Change { OtherKind, WriteProtected, Link };
    const std::pair<Change, std::string> changes[] = {
        {Change::OtherKind, "det finnes en annen slags fil med samme navn"},
        {Change::WriteProtected, "du har ikke skrivetillatelse"},
        {Change::Link, "filnavnet fører nå til en annen fil eller et annet sted enn da det ble kontrollert"},
    };
    for (std::size_t w = 0; w < std::size(writers); ++w) {
        const CWriter& writer = writers[w];
        for (const auto& [change, reason] : changes) {
            SCOPED_TRACE(std::string(writer.name) + " " + reason);
            CRunFixture f;
            f.AddZone("Stue");
            CShortYearRun& run = f.AddRun<CShortYearRun>();
            const std::filesystem::path folder = f.Output("endret");
            std::filesystem::create_directories(folder);
            OpenToOthers(folder, f.test.GetHome());
            run.SetOutputPath((folder / "aar.tvo").string());
            run.SetHourlyExport(1);
            run.SetHourlyTextPath((folder / "timer.txt").string());
            const std::filesystem::path target = folder / writer.name;
            const std::filesystem::path elsewhere = folder / "eget.txt";
            std::ofstream{elsewhere} << "eget";
            run.Start(f.host);
            ASSERT_EQ(f.host.running, &run);
            const std::string there = change == Change::OtherKind ? document : own[w];
            if (change == Change::Link) {
                std::filesystem::create_symlink(elsewhere, target);
            } else {
                std::ofstream{target} << there;
                std::filesystem::permissions(target, change == Change::WriteProtected
                                                         ? perms::owner_read | perms::others_read
                                                         : perms::owner_all | perms::others_all);
            }
            {
                const CWithoutFilePrivileges unprivileged;
                f.host.StepToEnd();
            }
            const std::string path = target.string();
            EXPECT_EQ(std::count(f.host.messages.begin(), f.host.messages.end(),
                                 FormatMessageText(writer.message, {path, reason})),
                      1)
                << ::testing::PrintToString(f.host.messages);
            EXPECT_EQ(ReadWholeText(elsewhere), "eget");
            if (change == Change::Link) {
                EXPECT_TRUE(std::filesystem::is_symlink(target));
            } else {
                EXPECT_EQ(ReadWholeText(target), there);
            }
            for (const CWriter& other : writers) {
                EXPECT_EQ(run.GetCheckedOutput(*other.kind)->WasWritten(), &other != &writer) << other.name;
            }
        }
    }
}

TEST(SimPageTest, AClimateWithoutALocationEndsTheRunAtOnce) {
    CRunFixture f(false);
    f.AddZone("Stue");
    CTestMeasure& measure = f.AddToProject<CTestMeasure>();
    CYearSimulation& run = f.AddRun();
    run.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 1);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{"Ingen klimasted er valgt."});
    EXPECT_EQ(run.IsInitialised(), 0);
    EXPECT_FALSE(Exists(run.GetOutputPath()));
    EXPECT_EQ(measure.restored, 1);
    EXPECT_EQ(f.host.openProgress, 0);
}

// A run that changes measures while it runs puts them back in its end-of-run hook: once per run,
// however it ends, before the common end restores the accepted measures.
TEST(SimPageTest, TheEndOfRunHookComesOnceBeforeTheMeasuresAreRestored) {
    class CHookedRun : public CShortYearRun {
    public:
        using CShortYearRun::CShortYearRun;
        void OnRunEnd() override { restoredAtHooks.push_back(measure->restored); }
        const CTestMeasure* measure = nullptr;
        std::vector<int> restoredAtHooks;
    };
    for (const auto& [ending, withLocation, cancelAt] :
         {std::tuple{"finished", true, -1}, std::tuple{"cancelled", true, 50},
          std::tuple{"no location", false, -1}}) {
        SCOPED_TRACE(ending);
        CRunFixture f(withLocation);
        f.AddZone("Stue");
        CHookedRun& run = f.AddRun<CHookedRun>();
        run.measure = &f.AddToProject<CTestMeasure>();
        f.host.cancelAt = cancelAt;
        run.Start(f.host);
        f.host.StepToEnd();
        EXPECT_EQ(run.restoredAtHooks, std::vector<int>{0});
        EXPECT_EQ(run.measure->restored, 1);
    }
}

// A run's relative paths are taken in its host's result folder (the project's folder), whatever
// the working folder; an absolute path stands. The hourly file's message names the full path and
// is shown before the viewer starts, which gets the full path of the result file.
TEST(SimPageTest, RelativeFilesGoToTheHostsFolderAndTheViewerStartsAfterTheirMessages) {
    struct CCase {
        const char* name;
        std::string outputPath;
        std::string hourlyPath;
        std::string writtenOutput; // below the fixture's folder
        std::string writtenHourly;
    };
    CRunFixture f;
    const std::filesystem::path elsewhere = f.Output("annet");
    const CCase cases[] = {
        {"relative", "aar.tvo", "timer/verdier.txt", "prosjekt/aar.tvo", "prosjekt/timer/verdier.txt"},
        {"relative with a way up", "../ved-siden.tvo", "./timer.txt", "ved-siden.tvo", "prosjekt/timer.txt"},
        {"absolute", (elsewhere / "aar.tvo").string(), (elsewhere / "timer.txt").string(), "annet/aar.tvo",
         "annet/timer.txt"},
    };
    std::filesystem::create_directories(f.Output("prosjekt") / "timer");
    std::filesystem::create_directories(elsewhere);
    f.host.resultFolder = f.Output("prosjekt");
    f.AddZone("Stue");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    run.SetHourlyExport(1);
    std::vector<std::size_t> launchesAtMessages;
    f.host.onMessage = [&](const std::string&) { launchesAtMessages.push_back(f.test.Launcher().GetLaunches().size()); };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        run.SetOutputPath(c.outputPath);
        run.SetHourlyTextPath(c.hourlyPath);
        f.host.messages.clear();
        launchesAtMessages.clear();
        const std::size_t launches = f.test.Launcher().GetLaunches().size();
        run.Start(f.host);
        f.host.StepToEnd();
        const std::string output = (f.folder / c.writtenOutput).string();
        const std::string hourly = (f.folder / c.writtenHourly).string();
        EXPECT_TRUE(Exists(output));
        EXPECT_TRUE(Exists(hourly));
        EXPECT_EQ(f.host.messages, std::vector<std::string>{"Timeverdier er lagret i tekstfilen " + hourly});
        EXPECT_EQ(launchesAtMessages, std::vector<std::size_t>{launches}) << "the viewer started first";
        ASSERT_EQ(f.test.Launcher().GetLaunches().size(), launches + 1);
        EXPECT_EQ(f.test.Launcher().GetLaunches().back().arguments, std::vector<std::string>{output});
    }
    EXPECT_EQ(run.GetOutputPath(), cases[2].outputPath) << "the setting keeps what the user gave";
}

// The user's value, else the administrator's, else the viewer beside the running program.
TEST(SimPageTest, TheViewerComesFromTheSettingsOrBesideTheProgram) {
    struct CCase {
        const char* user;
        const char* machine;
        std::filesystem::path expected;
    };
    const std::filesystem::path beside = GetExecutableFolder() / "tervak-viewer";
    for (const CCase& c : {CCase{"/opt/egen/viewer", "/usr/bin/tv", "/opt/egen/viewer"},
                           {"", "/usr/bin/tv", "/usr/bin/tv"},
                           {nullptr, nullptr, beside},
                           {"", nullptr, beside}}) {
        SCOPED_TRACE(c.expected);
        CRunFixture f;
        if (c.user != nullptr) {
            f.test.UserSettings().WriteString("Files", "Viewer File", c.user);
        }
        if (c.machine != nullptr) {
            f.test.MachineSettings().WriteString("Files", "Viewer File", c.machine);
        }
        EXPECT_EQ(f.AddRun().GetViewerPath(), c.expected);
    }
}

// A run element that goes while it is registered is not stepped again.
TEST(SimPageTest, ARunDestroyedWhileRegisteredLeavesTheHost) {
    CRunFixture f;
    f.AddZone("Stue");
    CYearSimulation& run = f.AddRun();
    run.Start(f.host);
    f.project.RemoveChild(&run);
    EXPECT_EQ(f.host.running, nullptr);
}

} // namespace

namespace {

// A design-day run's base part: thirteen result flags.
class CTestSimPage : public CSimPage {
public:
    CTestSimPage() : CSimPage(nullptr, nullptr, ElementType::WinterSim, 13) {}
    RunKind GetRunKind() const override { return RunKind::WinterDay; }
};

// The base layout: the element part, the flags as a byte array and the output path; flags of
// another count take the run's count, missing ones on.
TEST(SimPageTest, TheBaseLayoutKeepsTheFlagsAndThePath) {
    CTestSimPage run;
    run.SetName("Vinter");
    run.SetOutputPath("vinter.tvo");
    run.SetResultFlag(2, 0);
    run.SetResultFlag(12, 0);
    CArchive out;
    run.Serialize(out);
    const std::vector<std::uint8_t> bytes = out.GetBytes();
    const std::vector<std::uint8_t> tail{10, 'v', 'i', 'n', 't', 'e', 'r', '.', 't', 'v', 'o'};
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), bytes.rbegin()));

    CClassRegistry registry;
    CTestSimPage loaded;
    CArchive in(bytes, registry);
    loaded.Serialize(in);
    EXPECT_EQ(loaded.GetNameText(), "Vinter");
    EXPECT_EQ(loaded.GetOutputPath(), "vinter.tvo");
    EXPECT_EQ(loaded.GetResultFlags(), run.GetResultFlags());

    CArchive shorter;
    CInputPage().Serialize(shorter);
    std::vector<std::uint8_t> fewer{0, 2};
    SerializeByteArray(shorter, fewer);
    shorter << "kort.tvo";
    CArchive again(shorter.GetBytes(), registry);
    loaded.Serialize(again);
    EXPECT_EQ(loaded.GetResultFlags(), (std::vector<std::uint8_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
