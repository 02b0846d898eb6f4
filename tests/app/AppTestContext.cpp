// The application's test contexts and data files.
#include "AppTestContext.h"

#include "app/DocumentViews.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "shell/CommandLineInfo.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

namespace app_test {

// A file that cannot be opened gives empty bytes rather than an error.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The stream is a temporary, closed at the end of the statement, so
// the file can be read back as soon as this returns. A failed write is not reported.
void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> CLoggingSettings::Find(std::string_view section, std::string_view key) const {
    // Logged before the lookup, so keys that are not found leave a trace too. An entry reads as
    // the store, a space, then section/key.
    log.push_back(store + " " + std::string(section) + "/" + std::string(key));
    return CMemorySettings::Find(section, key);
}

MessageAnswer CLoggingMessageBox::Show(const std::string& text, const std::string& caption,
                                       MessageButtons buttons, MessageIcon icon) {
    // The entry is made before the answer is fetched, so it precedes anything that the answer sets
    // off.
    log.push_back("message " + text);
    return answers.Show(text, caption, buttons, icon);
}

CAppTestContext::CAppTestContext(const std::optional<std::filesystem::path>& sharedHome,
                                 CMemoryClipboard* sharedClipboard) {
    // Without a shared clipboard the member keeps its initial value; a shared one is only borrowed
    // and must outlive this context.
    if (sharedClipboard != nullptr) {
        clipboardInUse = sharedClipboard;
    }
    // A home of its own is created only when none is shared, and is kept in ownHome so that it
    // lasts as long as the context.
    homePath = sharedHome ? *sharedHome : ownHome.emplace().GetPath();
    // Both variables point into the test's home, so the data paths are worked out from there and
    // not from the environment of the user running the tests.
    paths = std::make_unique<CDataPaths>(CEnvironment(
        CEnvironment::Variables{{"HOME", Home().string()}, {"XDG_DATA_DIRS", (Home() / "share").string()}}));
    std::string error;
    // The data folder has to exist before WriteDataFiles or the application puts files there; a
    // failure ends the construction at once with the reason.
    if (!CreateFolders(paths->GetDataFolder(), error)) {
        throw std::runtime_error(error);
    }
    InstallMunicipalityLists();
    app = std::make_unique<CAppContext>(clock, loggingMessages, launcher, settings, *paths);
    const CUiServices services{clock, loggingMessages, fileDialogs, *clipboardInUse,
                               help,  launcher,        instances,   imageDecoder};
    // The order matters from here: the script is built on the UI context, and the loop is then
    // given a plain pointer to the script, which the context goes on owning.
    ui = std::make_unique<CUiContext>(services, "TERVAK");
    script = std::make_unique<CUserScript>(*ui);
    ui->Loop().SetInputSource(script.get());
}

// As `cmake --install` puts them, beside the installed data files; another copy on the same home
// finds them there.
void CAppTestContext::InstallMunicipalityLists() {
    const std::filesystem::path installed = Home() / "share" / "TERVAK";
    std::filesystem::create_directories(installed);
    for (const char* list : {"kommunenr.xml", "kommunenr2020.xml"}) {
        // Existing files are skipped because a second context on the same home would otherwise
        // make the copy throw.
        std::filesystem::copy_file(std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / list, installed / list,
                                   std::filesystem::copy_options::skip_existing);
    }
}

std::vector<std::string> CAppTestContext::Messages() const {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : messages.GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

void CAppTestContext::WriteDataFiles() {
    // Every database list gets one default item, so none of them is empty when the application
    // loads the file.
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
    }
    WriteAll(paths->ResolveDataFile(std::string(kDatabaseFileName)), CDatabase::Store(lists));
    CClimateList::Locations locations;
    for (const char* name : {"Oslo", "Bergen"}) {
        locations.push_back(std::make_unique<CNewClimate>());
        locations.back()->SetName(name);
    }
    // The last location added is Bergen, so only Bergen gets a position; Oslo keeps the one it was
    // constructed with.
    locations.back()->SetPosition(60.4f, 5.3f);
    WriteAll(paths->ResolveDataFile(std::string(kClimateFileName)), CClimateList::Store(locations));
}

std::unique_ptr<CTERVAKApp> StartApp(CAppTestContext& test, const std::string& file) {
    auto app = std::make_unique<CTERVAKApp>(test.App(), test.Ui());
    CCommandLineInfo commandLine;
    commandLine.fileName = file;
    // A failed start marks the test as failed but still returns the application, so the caller
    // goes on with it.
    EXPECT_TRUE(app->InitInstance(commandLine));
    return app;
}

CTERVAKDoc& DocumentOf(CTERVAKApp& app) {
    // Throwing ends the test with a readable reason, where returning a reference through null
    // would be undefined.
    if (app.GetDocument() == nullptr) {
        throw std::logic_error("the application has no document");
    }
    return *app.GetDocument();
}

// Runs a whole application session of its own: start, one zone, save, exit. The file is read only
// after the exit, so the bytes are those the finished session left behind.
Bytes WriteProject(CAppTestContext& test, const std::filesystem::path& path, const std::string& zoneName) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CZone& zone = CZone::Create(&document, *document.GetProject(), zoneName, 50, 125);
    document.GetInputView()->ShowItem(&zone, true);
    EXPECT_TRUE(document.DoSave(path.string()));
    app->ExitInstance();
    return ReadAll(path);
}

bool IsLockedElsewhere(const std::filesystem::path& path) {
    CFileLock lock;
    std::string error;
    // Only a busy lock counts as locked elsewhere; any other failure to take it gives false as
    // well, and its error text is dropped.
    return lock.TryLock(path, CFileLock::Mode::Exclusive, error) == CFileLock::Result::Busy;
}

std::vector<CZone*> ZonesOf(const CTERVAKDoc& document) {
    std::vector<CInputPage*> found;
    document.GetProject()->GetZones(found);
    std::vector<CZone*> zones;
    for (CInputPage* zone : found) {
        // The cast is unchecked and relies on GetZones delivering nothing but zones.
        zones.push_back(static_cast<CZone*>(zone));
    }
    return zones;
}

namespace {

// Walks the element and its children depth first, with one set shared through the whole recursion.
// An insertion that finds the id already there is a duplicate and stops the walk.
bool IdsAreNew(const CInputPage& element, std::set<int>& ids) {
    if (!ids.insert(element.GetId()).second) {
        return false;
    }
    return std::all_of(element.GetChildren().begin(), element.GetChildren().end(),
                       [&ids](const auto& child) { return IdsAreNew(*child, ids); });
}

} // namespace

bool HasUniqueIds(CTERVAKDoc& document) {
    // One set serves both trees, so an id used once in the climate and once in the project is a
    // duplicate too.
    std::set<int> ids;
    return IdsAreNew(*document.GetClimate(), ids) && IdsAreNew(*document.GetProject(), ids);
}

} // namespace app_test
