// app/TERVAKDocBackup.cpp: the minute's backup of a changed project, and its recovery after a crash.
#include "app/TERVAKDoc.h"

#include "app/DocumentViews.h"
#include "app/TERVAKApp.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/FileNameLength.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A backup holds a project file and its path.
constexpr std::size_t kMaxBackupBytes = 256u * 1024u * 1024u;

// Written as ".MBK"; found in any letter case.
constexpr const char* kBackupExtension = ".MBK";

// A backup is named by its project's title, this mark and six characters that make the name one
// that no other backup has: copies of the program never write, nor delete, each other's backups.
constexpr char kUniqueMark = '~';
constexpr std::size_t kUniqueLength = 7; // the mark and the six characters

// The title of the project whose backup `backup` is: the name without its extension and without
// what made it unique (older backups have nothing of that).
std::string BackupTitle(const std::filesystem::path& backup) {
    const std::string stem = backup.stem().string();
    const bool unique = stem.size() > kUniqueLength && stem[stem.size() - kUniqueLength] == kUniqueMark;
    return unique ? stem.substr(0, stem.size() - kUniqueLength) : stem;
}

// The title that names the backup in `folder`: the project's, cut where the backup's name would be
// longer than the folder takes.
std::string TitleInBackupName(const std::string& title, const std::filesystem::path& folder) {
    const std::size_t marks = kUniqueLength + std::string_view(kBackupExtension).size();
    const std::size_t longest = LongestNameIn(folder);
    return ShortenedName(title, longest > marks ? longest - marks : 1);
}

// The title of the project a backup holds, whole: the file name of the path stored at its start.
// A backup of a project never saved, or one that cannot be read, is named by its own name.
std::string OfferedTitle(const std::filesystem::path& backup,
                         const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (bytes) {
        const CClassRegistry noClasses;
        CArchive ar(*bytes, noClasses);
        try {
            const std::filesystem::path stored = ar.ReadString();
            if (!stored.filename().empty()) {
                return stored.filename().string();
            }
        } catch (const CArchiveException&) {
        }
    }
    return BackupTitle(backup);
}

bool IsBackupFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) {
        return false;
    }
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension == kBackupExtension;
}

// The backups in `folder`, by name.
std::vector<std::filesystem::path> FindBackups(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (IsBackupFile(*it)) {
            found.push_back(it->path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Renames a backup that could not be restored to "<name>.bak" (or ".bak2", ...), so that it is
// neither offered again nor lost; nothing when that fails.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& backup) {
    for (int n = 1; n < 100; ++n) {
        std::filesystem::path kept = backup;
        kept += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, error))) {
            continue;
        }
        std::filesystem::rename(backup, kept, error);
        return error ? std::nullopt : std::optional(kept);
    }
    return std::nullopt;
}

} // namespace

// A run replaces model values by accepted measures for its whole length, and a busy document's
// tree may be half built: a backup then would store values that are not the user's project. While
// a dialog or message is open the user is in the middle of something, perhaps of leaving a page
// whose values were refused.
bool CTERVAKDoc::MayWriteBackup() const {
    return project != nullptr && !IsBusy() && app.GetRunningSimulation() == nullptr &&
           !app.GetTempFolder().empty() && !app.Ui().Loop().IsModal();
}

// The values typed on the page shown are part of the work the backup keeps: its element takes
// them unseen, all or (when one is refused) none. The first backup of a title is made under a
// new name, and the backup of the title before it goes only then; later ones replace it whole.
void CTERVAKDoc::WriteAutoSaveBackup() {
    if (!MayWriteBackup()) {
        return;
    }
    if (IInputView* input = GetInputView()) {
        input->TakeShownPageUnseen();
    }
    if (!modified) {
        return;
    }
    std::string error;
    if (!CreateFolders(app.GetTempFolder(), error)) {
        return;
    }
    CArchive ar;
    ar.SetContext(&app.Context());
    ar << pathName;
    StoreItems(ar);
    if (!ReadsBack(ar)) {
        return;
    }
    const std::string title = TitleInBackupName(GetTitle(), app.GetTempFolder());
    if (!backupPath.empty() && BackupTitle(backupPath) == title) {
        SaveFileAtomically(backupPath, ar.GetBytes(), error);
        return;
    }
    const std::optional<std::filesystem::path> created =
        SaveUniqueFile(app.GetTempFolder(), title + kUniqueMark, kBackupExtension, ar.GetBytes(), error);
    if (created) {
        DeleteBackup();
        backupPath = *created;
    }
}

void CTERVAKDoc::DeleteBackup() {
    if (backupPath.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(backupPath, error);
    backupPath.clear();
}

bool CTERVAKDoc::OfferBackupRecovery() {
    if (!app.MayTakeBackups()) {
        return false;
    }
    const std::vector<std::filesystem::path> backups = FindBackups(app.GetTempFolder());
    if (backups.empty()) {
        return false;
    }
    const std::filesystem::path& backup = backups.front();
    std::string error;
    const auto bytes = ReadFileBytes(backup, kMaxBackupBytes, error);
    const std::string question = FormatString("Vil du gjenopprette siste versjon av filen: %s?\n(Denne ble "
                                              "automatisk lagret i en tidligere sesjon)",
                                              OfferedTitle(backup, bytes).c_str());
    const bool chosen =
        app.Ui().ShowMessage(question, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
    const bool restored = chosen && bytes && RestoreBackupBytes(*bytes);
    if (restored || !chosen) {
        std::error_code error;
        std::filesystem::remove(backup, error);
        return restored;
    }
    if (const std::optional<std::filesystem::path> kept = SetAside(backup)) {
        ShowMessage(
            FormatString("Den automatisk lagrede filen kunne ikke gjenopprettes. Den er flyttet til '%s'.",
                         kept->c_str()));
    } else {
        ShowMessage(
            FormatString("Den automatisk lagrede filen '%s' kunne ikke gjenopprettes.", backup.c_str()));
    }
    return false;
}

bool CTERVAKDoc::RestoreBackup(const std::filesystem::path& backup) {
    std::string error;
    const auto bytes = ReadFileBytes(backup, kMaxBackupBytes, error);
    return bytes && RestoreBackupBytes(*bytes);
}

bool CTERVAKDoc::RestoreBackupBytes(std::span<const std::uint8_t> bytes) {
    CBusyScope busyScope(*this);
    std::string storedPath;
    if (!LoadBytes(bytes, &storedPath)) {
        return false;
    }
    heldFile.Close();
    if (storedPath.empty()) {
        pathName.clear();
        UpdateFrameTitle();
    } else {
        SetPathName(storedPath);
    }
    modified = true;
    return true;
}
