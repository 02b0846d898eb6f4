// Where data files, the temporary folder and the settings files live, by the XDG rules.
#include "platform/DataPaths.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using Variables = CEnvironment::Variables;

TEST(DataPaths, FollowTheBaseFolderRules) {
    struct Case {
        const char* name;
        Variables variables;
        const char* data;
        const char* temp;
        const char* settings;
    };
    // An XDG variable counts only when it holds an absolute path. "data", "./c" and "" therefore
    // give the same three paths as HOME alone. HOME is held to the same rule: with "kari" or no
    // HOME, the results are relative paths, which resolve against the working folder.
    const Case cases[] = {
        {"home only",
         {{"HOME", "/home/kari"}},
         "/home/kari/.local/share/TERVAK",
         "/home/kari/.local/state/TERVAK/TERVAKTEMP",
         "/home/kari/.config/Ulvetrakt/TERVAK.conf"},
        {"XDG variables set",
         {{"HOME", "/home/kari"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_STATE_HOME", "/s"},
          {"XDG_CONFIG_HOME", "/c"}},
         "/d/TERVAK",
         "/s/TERVAK/TERVAKTEMP",
         "/c/Ulvetrakt/TERVAK.conf"},
        {"relative or empty XDG variables are ignored",
         {{"HOME", "/home/kari"},
          {"XDG_DATA_HOME", "data"},
          {"XDG_STATE_HOME", ""},
          {"XDG_CONFIG_HOME", "./c"}},
         "/home/kari/.local/share/TERVAK",
         "/home/kari/.local/state/TERVAK/TERVAKTEMP",
         "/home/kari/.config/Ulvetrakt/TERVAK.conf"},
        {"no home folder",
         {},
         ".local/share/TERVAK",
         ".local/state/TERVAK/TERVAKTEMP",
         ".config/Ulvetrakt/TERVAK.conf"},
        {"relative home folder",
         {{"HOME", "kari"}},
         ".local/share/TERVAK",
         ".local/state/TERVAK/TERVAKTEMP",
         ".config/Ulvetrakt/TERVAK.conf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The variables come from the case's own map, so the HOME and XDG settings of whoever runs
        // the tests do not decide the outcome.
        const CDataPaths paths{CEnvironment(c.variables)};
        EXPECT_EQ(paths.GetDataFolder(), c.data);
        EXPECT_EQ(paths.GetTempFolder(), c.temp);
        EXPECT_EQ(paths.GetUserSettingsFile(SettingsFile::Main), c.settings);
    }
}

TEST(DataPaths, NamesOneSettingsFilePerProgramAndOneMachineWideFile) {
    const CDataPaths paths{CEnvironment(Variables{{"HOME", "/home/kari"}})};
    // Both programs share the folder Ulvetrakt and differ only in the file name, which contains a
    // space here.
    EXPECT_EQ(paths.GetUserSettingsFile(SettingsFile::Viewer),
              "/home/kari/.config/Ulvetrakt/TERVAK Viewer.conf");
    // Called on the class, not on an object, so the HOME given to paths above has no part in the
    // result.
    EXPECT_EQ(CDataPaths::GetMachineSettingsFile(), "/etc/xdg/Ulvetrakt/TERVAK.conf");
}

TEST(DataPaths, ResolvesRelativeDataFileNamesInTheDataFolder) {
    const CDataPaths paths{CEnvironment(Variables{{"HOME", "/home/kari"}})};
    struct Case {
        std::filesystem::path name;
        std::filesystem::path expected;
    };
    // Only a relative name is joined to the data folder, subfolders included. An absolute name
    // comes back as it is. The empty name must stay empty: joining it with the path operator would
    // give the data folder with a trailing slash, which a caller could take for a file.
    const Case cases[] = {
        {kDatabaseFileName, "/home/kari/.local/share/TERVAK/TERVAK.dat"},
        {kMunicipalitiesFileName, "/home/kari/.local/share/TERVAK/kommunenr.xml"},
        {"sub/climate.dat", "/home/kari/.local/share/TERVAK/sub/climate.dat"},
        {"/srv/tervak/climate.dat", "/srv/tervak/climate.dat"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paths.ResolveDataFile(c.name), c.expected);
    }
}

TEST(DataPaths, TakesTheMachineWideDataFoldersFromTheirVariable) {
    struct Case {
        const char* name;
        Variables variables;
        // Compared as a vector, so the order counts as well as the contents.
        std::vector<std::filesystem::path> folders;
    };
    // In the second case the value splits at the colons into "/opt/a", "", "share" and "/opt/b/".
    // The empty and the relative entry drop out, and TERVAK is appended to the other two in their
    // order. A set variable replaces the two default folders; it does not add to them.
    const Case cases[] = {
        {"unset", {{"HOME", "/home/kari"}}, {"/usr/local/share/TERVAK", "/usr/share/TERVAK"}},
        {"set, relative entries and empty ones passed over",
         {{"HOME", "/home/kari"}, {"XDG_DATA_DIRS", "/opt/a::share:/opt/b/"}},
         {"/opt/a/TERVAK", "/opt/b/TERVAK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDataPaths(CEnvironment(c.variables)).GetMachineDataFolders(), c.folders);
    }
}

// A data file is read from the user's folder, else from the first machine-wide folder that has
// it; it is always written to the user's folder. Its installed copy is found whatever the user's
// folder holds.
TEST(DataPaths, FindsADataFileTheUserLacksInTheMachineWideFolders) {
    CTemporaryFolder root;
    const std::filesystem::path home = root.GetPath() / "home";
    const std::filesystem::path first = root.GetPath() / "first";
    const std::filesystem::path second = root.GetPath() / "second";
    // XDG_DATA_HOME is left out, so the user's data folder is .local/share/TERVAK below home.
    // Listing first before second gives it precedence in the search.
    const CDataPaths paths{CEnvironment(
        Variables{{"HOME", home.string()}, {"XDG_DATA_DIRS", first.string() + ":" + second.string()}})};
    for (const std::filesystem::path& folder : {paths.GetDataFolder(), first / "TERVAK", second / "TERVAK"}) {
        std::filesystem::create_directories(folder);
    }
    // The files are spread so that each lookup has one right answer: TERVAK.dat is only in second,
    // climate.dat is in both machine-wide folders, and TERVAK.xp is in the user's folder and in
    // second. Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the lookups start.
    std::ofstream(second / "TERVAK" / "TERVAK.dat") << "x";
    std::ofstream(second / "TERVAK" / "climate.dat") << "x";
    std::ofstream(first / "TERVAK" / "climate.dat") << "x";
    std::ofstream(paths.GetDataFolder() / "TERVAK.xp") << "x";
    std::ofstream(second / "TERVAK" / "TERVAK.xp") << "x";
    struct Case {
        std::filesystem::path name;
        std::filesystem::path found;
        std::filesystem::path installed;
    };
    // kommunenr.xml exists nowhere: the lookup still answers with the path in the user's folder,
    // while the installed copy is empty. An absolute name is returned unchanged whether or not the
    // file exists, and it has no installed copy even when it points into a machine-wide folder, as
    // the sixth case shows.
    const Case cases[] = {
        {"TERVAK.dat", second / "TERVAK" / "TERVAK.dat", second / "TERVAK" / "TERVAK.dat"},
        {"climate.dat", first / "TERVAK" / "climate.dat", first / "TERVAK" / "climate.dat"},
        {"TERVAK.xp", paths.GetDataFolder() / "TERVAK.xp", second / "TERVAK" / "TERVAK.xp"},
        {"kommunenr.xml", paths.GetDataFolder() / "kommunenr.xml", ""},
        {second / "TERVAK" / "nowhere.dat", second / "TERVAK" / "nowhere.dat", ""},
        {second / "TERVAK" / "TERVAK.dat", second / "TERVAK" / "TERVAK.dat", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paths.FindDataFile(c.name), c.found);
        EXPECT_EQ(paths.FindInstalledDataFile(c.name), c.installed);
        // Unlike the lookup, this ignores which files exist: TERVAK.dat resolves to the user's
        // folder although only second holds it.
        EXPECT_EQ(paths.ResolveDataFile(c.name),
                  c.name.is_absolute() || c.name.empty() ? c.name : paths.GetDataFolder() / c.name);
    }
}

TEST(DataPaths, CreatesThePrivateTemporaryFolderOnDemand) {
    CTemporaryFolder home;
    const CDataPaths paths{CEnvironment(Variables{{"HOME", home.GetPath().string()}})};
    // Working out the paths must not create anything on disk.
    EXPECT_FALSE(std::filesystem::exists(paths.GetTempFolder()));
    std::string error;
    ASSERT_TRUE(paths.CreateTempFolder(error)) << error;
    ASSERT_TRUE(paths.CreateTempFolder(error)) << error; // a second time finds it there
    // The first and the last of the folders that had to be made: the home folder starts empty, so
    // .local is missing too.
    for (const std::filesystem::path& level : {home.GetPath() / ".local", paths.GetTempFolder()}) {
        SCOPED_TRACE(level);
        struct stat status {};
        ASSERT_EQ(::stat(level.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // The mask drops the file type bits and keeps the permissions. 0700 admits the owner
        // alone; a plain creation under the common umask 022 would give 0755.
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
}

TEST(DataPaths, ReportsAFileInTheWayOfTheTemporaryFolder) {
    CTemporaryFolder home;
    // The temporary folder is .local/state/TERVAK/TERVAKTEMP, so a regular file named TERVAK
    // blocks its parent, not the folder itself.
    std::filesystem::create_directories(home.GetPath() / ".local" / "state");
    std::ofstream(home.GetPath() / ".local" / "state" / "TERVAK") << "not a folder";
    const CDataPaths paths{CEnvironment(Variables{{"HOME", home.GetPath().string()}})};
    std::string error;
    EXPECT_FALSE(paths.CreateTempFolder(error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

// The folder user-dirs.dirs names for the documents, as the desktop writes it ("$HOME/…" or an
// absolute path, quoted, a backslash taking the next character), when it is a folder; else the
// home folder.
TEST(DataPaths, TakesTheDocumentsFolderTheUserDirsFileNames) {
    CTemporaryFolder root;
    const std::filesystem::path home = root.GetPath() / "home";
    // A space and double quotes in the name force the escaped form that one case below writes.
    const std::filesystem::path elsewhere = root.GetPath() / "arkiv \"B\"";
    // "Mangler" is deliberately not among these: cases that name it rely on its absence.
    for (const std::filesystem::path& folder : {home / "Dokumenter", home / "Mine filer", elsewhere}) {
        std::filesystem::create_directories(folder);
    }
    struct Case {
        const char* name;
        std::optional<std::string> file; // nothing: no user-dirs.dirs
        std::filesystem::path expected;
    };
    // In the indented case the first line names a missing folder and the second, without a final
    // newline, still wins. In the escaped case the file holds /arkiv \"B\" before its closing
    // quote, and each backslash is dropped on reading.
    const Case cases[] = {
        {"no file", std::nullopt, home},
        {"below the home folder", "# written by the desktop\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n",
         home / "Dokumenter"},
        {"the last line counts, indented",
         "XDG_DOCUMENTS_DIR=\"$HOME/Mangler\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Mine filer\"",
         home / "Mine filer"},
        {"absolute, with escaped quotes",
         "XDG_DOCUMENTS_DIR=\"" + root.GetPath().string() + "/arkiv \\\"B\\\"\"\n", elsewhere},
        {"a folder that is not there", "XDG_DOCUMENTS_DIR=\"$HOME/Mangler\"\n", home},
        {"relative", "XDG_DOCUMENTS_DIR=\"Dokumenter\"\n", home},
        {"$HOME alone", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", home},
        {"another folder's line", "XDG_DESKTOP_DIR=\"$HOME/Dokumenter\"\n", home},
        {"no closing quote", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\n", home},
        {"commented out", "# XDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n", home},
    };
    const std::filesystem::path config = root.GetPath() / "config";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder keeps one case's user-dirs.dirs from being read by the
        // next.
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config);
        if (c.file) {
            std::ofstream(config / "user-dirs.dirs") << *c.file;
        }
        // XDG_CONFIG_HOME decides where user-dirs.dirs is looked for, and HOME supplies both the
        // value of $HOME inside it and the fallback.
        const CDataPaths paths{
            CEnvironment(Variables{{"HOME", home.string()}, {"XDG_CONFIG_HOME", config.string()}})};
        EXPECT_EQ(paths.GetDocumentsFolder(), c.expected);
    }
    EXPECT_EQ(CDataPaths(CEnvironment()).GetDocumentsFolder(), "") << "no home folder: the working folder";
}

TEST(Environment, TakesTheProcessHomeAndNothingEmpty) {
    const CEnvironment environment = CEnvironment::FromProcess();
    const std::optional<std::string> home = environment.Get("HOME");
    ASSERT_TRUE(home.has_value());
    // The assertion above applies even when HOME is unset or empty, so a home is expected from
    // elsewhere then; the exact value can be compared only when HOME holds one.
    if (const char* set = std::getenv("HOME"); set != nullptr && *set != '\0') {
        EXPECT_EQ(*home, set);
    }
    // An empty value reads as unset, which is why an empty XDG variable falls back to the home
    // folder.
    EXPECT_EQ(CEnvironment(Variables{{"XDG_DATA_HOME", ""}}).Get("XDG_DATA_HOME"), std::nullopt);
    // A default environment holds no variables and does not fall back on those of the process.
    EXPECT_EQ(CEnvironment().Get("HOME"), std::nullopt);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
