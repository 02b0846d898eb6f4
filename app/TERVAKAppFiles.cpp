// app/TERVAKAppFiles.cpp: the expert-value file and the climate file of the application, and the data
// files no file it writes may replace.
#include "app/TERVAKApp.h"

#include "app/TERVAKDoc.h"
#include "model/Expert.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/DataFileSettings.h"
#include "platform/FileIO.h"
#include "reference/ClimateDialogs.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "ui/DataFileRead.h"
#include "ui/DataFileWords.h"
#include "ui/KeptSave.h"
#include "ui/ProgramDataFiles.h"
#include "ui/UiContext.h"

#include <optional>

namespace {

// The file holds thirteen floats; anything far larger is not an expert-value file.
constexpr std::size_t kMaxExpertFileBytes = 4096;

// The expert values of a file's bytes; throws CArchiveException when they do not match the layout.
CExpert ParseExpertFile(std::span<const std::uint8_t> bytes) {
    const CClassRegistry noClasses;
    CArchive ar(bytes, noClasses);
    CExpert expert;
    expert.Serialize(ar);
    return expert;
}

} // namespace

int CTERVAKApp::SerializeExpertFile(FileAccess access) {
    return access == FileAccess::Store ? StoreExpertFile() : LoadExpertFile();
}

CReplacedFileKeeper CTERVAKApp::MakeExpertFileKeeper() {
    return CReplacedFileKeeper(kMaxExpertFileBytes, ReadsWithoutArchiveError(&ParseExpertFile));
}

// A missing file leaves the values as they are, silently; one that does not read is told.
int CTERVAKApp::LoadExpertFile() {
    const CDataFileRead read = ReadDataFile(
        replacedExpertFile, expertFilePath, {}, nullptr, kExpertFileWords,
        TakingArchive([this](std::span<const std::uint8_t> bytes) { GetExpert() = ParseExpertFile(bytes); }));
    if (!read.message.empty()) {
        ui.ShowMessage(read.message, MessageButtons::Ok, MessageIcon::Warning);
    }
    return read.taken ? 1 : 0;
}

int CTERVAKApp::StoreExpertFile() {
    CArchive ar;
    GetExpert().Serialize(ar);
    const CKeptSave result = SaveKeepingReplaced(replacedExpertFile, expertFilePath, ar.GetBytes(),
                                                 &SaveFileAtomically, kExpertFileWords);
    if (!result.message.empty()) {
        ui.ShowMessage(result.message, MessageButtons::Ok,
                       result.saved ? std::optional(MessageIcon::Information) : std::nullopt);
    }
    return result.saved ? 1 : 0;
}

CProtectedFiles CTERVAKApp::GetProgramFiles() const {
    return ProgramFiles(SettingsFile::Main, context.Settings(), context.Paths());
}

// Writing over the project's own file is the work of "Lagre".
CProtectedFiles CTERVAKApp::GetExportProtectedFiles() const {
    CProtectedFiles files = GetProgramFiles();
    if (document != nullptr) {
        files.Add(std::string(kProjectFileText), document->GetPathName());
    }
    return files;
}

bool CTERVAKApp::HasUnsavedDataFile() const {
    return (database != nullptr && !database->MaySaveFile()) || !GetClimateList().MaySaveFile() ||
           !replacedExpertFile.MayBeSaved();
}

// The climate file is read once, at start-up: from then on the list is the program's. Its
// questions about locations a project brings are asked in the climate dialogs, and a location
// a project adds is saved at once. A file named without a folder may come from the installed
// data files; it is saved to the user's data folder.
void CTERVAKApp::LoadClimateDatabase() {
    const std::string name = GetDataFileName(context.Settings(), kClimateFileSetting);
    climateFilePath = context.Paths().ResolveDataFile(name);
    CClimateList& list = GetClimateList();
    list.Load(climateFilePath, context.Clock(), context.MessageBox(),
              context.Paths().FindInstalledDataFile(name));
    climateDialogs = std::make_unique<CClimateDialogs>(ui, list);
    list.SetQuestions(climateDialogs.get());
    list.SetFileStore([this] { SaveClimateDatabase(); });
}

// To the file the settings name: a list read from the file that the machine-wide setting names
// goes back to that file, not to another; one read from an installed copy goes to the data folder.
void CTERVAKApp::SaveClimateDatabase() {
    if (climateFilePath.empty()) {
        return;
    }
    GetClimateList().Save(climateFilePath, context.Clock(), context.MessageBox());
}
