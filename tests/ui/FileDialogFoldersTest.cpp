// The folder a file dialog starts in: the one last used for the request's kind of file, else the
// request's default folder.
#include "ui/FileDialogFolders.h"

#include "platform/MemorySettings.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(FileDialogFolders, AKindIsTheDefaultExtensionElseTheFiltersFirstPattern) {
    const struct {
        const char* extension;
        const char* filter;
        const char* kind;
    } cases[] = {
        {"tvi", "TERVAK fil (*.tvi)|*.tvi||", "tvi"},
        {"TXT", "Text Files|*.txt;*.txt|All Files|*.*||", "txt"},
        {"", "XML-filer|*.xml|Alle Filer|*.*||", "xml"},
        {"", "*.dat|*.dat||", "dat"},
        {"", "Prosjekter|*.TVI;*.txi||", "tvi"},
        {"", "Alle filer|*.*||", ""},
        {"", "", ""},
        {"", "Rart|fil*.x||", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FileKindOf(CFileDialogRequest{true, c.extension, "", c.filter}), c.kind);
    }
}

TEST(FileDialogFolders, EachKindStartsWhereItsLastFileWasChosen) {
    CTemporaryFolder temporary;
    const std::filesystem::path projects = temporary.GetPath() / "prosjekter";
    const std::filesystem::path results = temporary.GetPath() / "resultater";
    std::filesystem::create_directories(projects);
    std::filesystem::create_directories(results);
    CMemorySettings settings;
    CFileDialogFolders folders(settings);
    const CFileDialogRequest project{true, "tvi", "", "TERVAK fil (*.tvi)|*.tvi||"};
    const CFileDialogRequest result{false, "tvo", "kontor.tvo", "Resultatfiler|*.tvo|Alle Filer|*.*||"};
    const CFileDialogRequest any{true, "", "", "Alle filer|*.*||"};

    EXPECT_EQ(folders.StartFolder(project), "") << "nothing chosen yet";
    folders.Remember(project, (projects / "hytte.tvi").string());
    folders.Remember(result, (results / "kontor.tvo").string());
    folders.Remember(any, (temporary.GetPath() / "x.bin").string());
    EXPECT_EQ(folders.StartFolder(project), projects.string());
    EXPECT_EQ(folders.StartFolder(result), results.string());
    EXPECT_EQ(folders.StartFolder(any), "");
    EXPECT_EQ(settings.GetString("File Dialogs", "tvi"), projects.string());

    // A file name with a folder of its own keeps it; a folder that is gone is forgotten.
    const CFileDialogRequest saveAs{false, "tvi", (results / "kopi.tvi").string(), "TERVAK fil (*.tvi)|*.tvi||"};
    EXPECT_EQ(folders.StartFolder(saveAs), "");
    std::filesystem::remove(projects);
    EXPECT_EQ(folders.StartFolder(project), "");
}

// A project never saved is saved first where the user keeps documents, until a folder of its
// kind is known; a file of every kind has no folder of its own but takes the default all the same.
TEST(FileDialogFolders, ARequestsDefaultFolderServesUntilItsKindHasOne) {
    CTemporaryFolder temporary;
    const std::filesystem::path documents = temporary.GetPath() / "Dokumenter";
    const std::filesystem::path projects = temporary.GetPath() / "prosjekter";
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(projects);
    CMemorySettings settings;
    CFileDialogFolders folders(settings);
    CFileDialogRequest project{false, "tvi", "Uten navn.tvi", "TERVAK fil (*.tvi)|*.tvi||"};
    project.defaultFolder = documents.string();
    CFileDialogRequest any{true, "", "", "Alle filer|*.*||"};
    any.defaultFolder = documents.string();

    EXPECT_EQ(folders.StartFolder(project), documents.string());
    EXPECT_EQ(folders.StartFolder(any), documents.string());
    folders.Remember(project, (projects / "hytte.tvi").string());
    EXPECT_EQ(folders.StartFolder(project), projects.string());
    std::filesystem::remove(projects);
    EXPECT_EQ(folders.StartFolder(project), documents.string()) << "the kind's folder is gone";
    std::filesystem::remove(documents);
    EXPECT_EQ(folders.StartFolder(project), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
