// app/TERVAKAppFiles.cpp: the expert-value file and the climate file of the application.
#include "app/TERVAKApp.h"

#include "model/Expert.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "reference/ClimateDialogs.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "ui/DataFileRead.h"
#include "ui/KeptSave.h"
#include "ui/UiContext.h"

#include <optional>

namespace {

// The file holds thirteen floats; anything far larger is not an expert-value file.
constexpr std::size_t kMaxExpertFileBytes = 4096;

constexpr CDataFileWords kExpertFileWords{"Kan ikke lese ekspertverdier (%1)",
                                          "Kan ikke lagre ekspertverdier!",
                                          "ekspertverdiene",
                                          "ekspertverdifil",
                                          "ekspertverdifilen",
                                          false};

// The expert values of a file's bytes; throws CArchiveException when they do not match the layout.
CExpert ParseExpertFile(std::span<const std::uint8_t> bytes) {
    const CClassRegistry noClasses;
    CArchive ar(bytes, noClasses);
    CExpert expert;
    expert.Serialize(ar);
    return expert;
}

} // namespace

// The user's value, else the machine-wide one, else `defaultName`.
std::string CTERVAKApp::DataFileName(std::string_view key, std::string_view defaultName) const {
    std::string name = context.Settings().GetString("Files", key);
    if (name.empty()) {
        name = GetInstalledDefault("Files", key, defaultName);
    }
    return name.empty() ? std::string(defaultName) : name;
}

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

bool CTERVAKApp::HasUnsavedDataFile() const {
    return (database != nullptr && !database->MaySaveFile()) || !GetClimateList().MaySaveFile() ||
           !replacedExpertFile.MayBeSaved();
}

// The climate file is read once, at start-up: from then on the list is the program's. Its
// questions about locations a project brings are asked in the climate dialogs, and a location
// a project adds is saved at once. A file named without a folder may come from the installed
// data files; it is saved to the user's data folder.
void CTERVAKApp::LoadClimateDatabase() {
    const std::string name = DataFileName("Climate File", kClimateFileName);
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
