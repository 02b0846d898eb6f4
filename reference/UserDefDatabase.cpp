// reference/UserDefDatabase.cpp: the user-defined database's lists, file and editing.
#include "reference/UserDefDatabase.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/DataFileSettings.h"
#include "platform/FileIO.h"
#include "reference/SaveUserDefDatabaseDlg.h"
#include "reference/UserDefDatabaseDlg.h"
#include "ui/DataFileRead.h"
#include "ui/DataFileWords.h"
#include "ui/ItemsCtrl.h"
#include "ui/KeptSave.h"
#include "ui/MessageFormat.h"

#include <optional>

namespace {

// Keeps the user's own U-values and heat capacities in one list per category, stored together in a
// single file. The constructor finds the file through the settings and loads it; without a
// setting, `EditCategory` asks for a file first. Edits are made on a copy, which replaces the list
// and is saved only after OK with changes. Every read and save goes through `replacedFile`, whose
// `MayBeSaved` tells whether the file last read may be overwritten.
constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

// The value class of each category.
constexpr std::array<const CRuntimeClass*, kUserDefCategoryCount> kCategoryClasses{
    &CUvalue::runtimeClass,     &CUvalue::runtimeClass,     &CUvalue::runtimeClass,
    &CUvalue::runtimeClass,     &CUvalue::runtimeClass,     &CThermalCap::runtimeClass,
    &CThermalCap::runtimeClass, &CThermalCap::runtimeClass, &CThermalCap::runtimeClass,
    &CThermalCap::runtimeClass,
};

bool IsCategory(int category) {
    return category >= 0 && category < kUserDefCategoryCount;
}

// The lists in the file at `path`, read as ReadDataFile says: `read` says whether they were
// taken and what to tell. `keeper` learns what was read there.
std::optional<UserDefLists> ReadLists(const std::filesystem::path& path, CDataFileRead& read,
                                      CReplacedFileKeeper& keeper) {
    // Filled only once `Parse` has returned, so a parse that throws leaves it empty and the
    // callers never see half-read lists.
    std::optional<UserDefLists> lists;
    read = ReadDataFile(keeper, path, {}, nullptr, kUserDefFileWords,
                        TakingArchive([&lists](std::span<const std::uint8_t> bytes) {
                            lists = CUserDefDatabase::Parse(bytes);
                        }));
    return lists;
}

void ShowFileMessage(CAppContext& context, const std::string& text, MessageIcon icon = MessageIcon::Warning) {
    context.MessageBox().Show(text, "TERVAK", MessageButtons::Ok, icon);
}

} // namespace

void DeleteUserDefList(UserDefList& list) {
    list.clear();
}

// Makes separate objects with `Clone`, so changes to the copy do not reach the source. The two
// arguments must be different lists, as the destination is emptied before the source is read.
void CopyUserDefList(UserDefList& destination, const UserDefList& source) {
    destination.clear();
    for (const auto& item : source) {
        destination.push_back(item->Clone());
    }
}

void ReplaceUserDefList(UserDefList& destination, UserDefList& source) {
    destination = std::move(source);
    // A moved-from container has no guaranteed content, so clearing makes the source certainly
    // empty.
    source.clear();
}

// An invalid category throws `std::out_of_range` from `at`; a negative one does too, because the
// cast turns it into a huge index. The downcast relies on `kCategoryClasses` naming only classes
// derived from `CUserDefItem`.
std::unique_ptr<CUserDefItem> MakeUserDefItem(int category) {
    const CRuntimeClass* valueClass = kCategoryClasses.at(static_cast<std::size_t>(category));
    return std::unique_ptr<CUserDefItem>(static_cast<CUserDefItem*>(valueClass->createObject().release()));
}

CUserDefDatabase::CUserDefDatabase(CAppContext& context)
    : replacedFile(kMaxFileBytes, ReadsWithoutArchiveError(&CUserDefDatabase::Parse)), context(context) {
    const std::string name = GetDataFileName(context.Settings(), kUserDefFileSetting);
    // With no file set, `filePath` stays empty, which makes `Load` and `Save` return false and
    // `EditCategory` ask for a file.
    if (name.empty()) {
        return;
    }
    filePath = context.Paths().ResolveDataFile(name);
    Load();
}

// Writes each list as a count followed by its objects, in category order. No category number is
// stored, so lists of 2 and 0 items become 2, two objects, 0. Reordering the categories would make
// existing files load into the wrong ones.
std::vector<std::uint8_t> CUserDefDatabase::Store(const UserDefLists& lists) {
    CArchive ar;
    for (const UserDefList& list : lists) {
        ar.WriteCount(list.size());
        for (const auto& item : list) {
            ar.WriteObject(item.get());
        }
    }
    return ar.TakeBytes();
}

// Reads the lists in the order `Store` writes them. The registry must know each class that
// `kCategoryClasses` uses, so a new value class has to be registered here as well. The result is
// built in a local, so a failure midway leaves the database's own lists alone.
UserDefLists CUserDefDatabase::Parse(std::span<const std::uint8_t> bytes) {
    CClassRegistry registry;
    registry.Register(CUvalue::runtimeClass);
    registry.Register(CThermalCap::runtimeClass);
    CArchive ar(bytes, registry);
    UserDefLists loaded;
    for (UserDefList& list : loaded) {
        SerializeObList(ar, list);
    }
    return loaded;
}

bool CUserDefDatabase::LoadSave(FileAccess access) {
    switch (access) {
    case FileAccess::Load:
        return Load();
    case FileAccess::Store:
        return Save();
    }
    return false;
}

// A missing file changes nothing; one that does not read is told, and the lists are left empty
// while the user's values stay in the file, which is not written while this database lives.
bool CUserDefDatabase::Load() {
    if (filePath.empty()) {
        return false;
    }
    CDataFileRead read;
    std::optional<UserDefLists> lists = ReadLists(filePath, read, replacedFile);
    if (!read.message.empty()) {
        ShowFileMessage(context, read.message);
    }
    // Lists that were read replace the present ones. Without them, the present lists are dropped
    // only when the file may not be overwritten; otherwise they stay.
    if (lists) {
        categories = std::move(*lists);
    } else if (!replacedFile.MayBeSaved()) {
        for (UserDefList& list : categories) {
            DeleteUserDefList(list);
        }
    }
    return lists.has_value();
}

bool CUserDefDatabase::Save() {
    if (filePath.empty()) {
        return false;
    }
    // The keeper passed here is the one `ReadLists` used, so the save can take account of what was
    // found in the file.
    const CKeptSave result = SaveKeepingReplaced(replacedFile, filePath, Store(categories),
                                                 &SaveFileAtomically, kUserDefFileWords);
    // A message can accompany a successful save too, hence the icon follows `saved`.
    if (!result.message.empty()) {
        ShowFileMessage(context, result.message,
                        result.saved ? MessageIcon::Information : MessageIcon::Warning);
    }
    return result.saved;
}

// A file that exists holds the user's values, perhaps of another computer or an earlier setting:
// they are read before anything is saved to it, and a file that does not read is not taken.
bool CUserDefDatabase::ChooseFile(CUiContext& ui, CWnd* parentWindow) {
    CSaveUserDefDatabaseDlg where(ui, parentWindow);
    if (where.DoModal() != IDOK) {
        return false;
    }
    const std::filesystem::path chosen = context.Paths().ResolveDataFile(where.path);
    CDataFileRead read;
    std::optional<UserDefLists> lists = ReadLists(chosen, read, replacedFile);
    // Tested before the lists, the setting and `filePath` are touched, so refusing a file leaves
    // all three as they were.
    if (!replacedFile.MayBeSaved()) {
        ShowFileMessage(context, FormatMessageText(kUserDefFileWords.readMessage, {chosen.string()}));
        return false;
    }
    // If no lists were read, as with a new file, the present ones stay and go into the chosen file
    // at the next `Save`.
    if (lists) {
        categories = std::move(*lists);
    }
    // The path is stored as entered, not resolved, because the constructor passes the setting
    // through `ResolveDataFile` again at the next start.
    context.Settings().WriteString(kDataFilesSection, kUserDefFileSetting.key, where.path);
    filePath = chosen;
    return true;
}

// Returns 1 when an edited list has been taken over, and 0 for an unknown category, no file
// chosen, a cancelled dialog or no changes.
int CUserDefDatabase::EditCategory(int category, CUiContext& ui, CWnd* parentWindow) {
    if (!IsCategory(category)) {
        return 0;
    }
    if (filePath.empty() && !ChooseFile(ui, parentWindow)) {
        return 0;
    }
    UserDefList& items = categories[static_cast<std::size_t>(category)];
    UserDefList working;
    // Copied only after `ChooseFile`, which may just have filled `categories` from an existing
    // file. An earlier copy would lack those values, and saving it would drop them from the file.
    CopyUserDefList(working, items);
    CUserDefDatabaseDlg dialog(ui, working, category, parentWindow);
    if (dialog.DoModal() != IDOK || !dialog.IsChanged()) {
        DeleteUserDefList(working);
        return 0;
    }
    ReplaceUserDefList(items, working);
    Save();
    return 1;
}

// The first entry is blank, carries no item and is selected; an unknown category gives that entry
// alone. The others hold plain pointers to the items in the lists, so a combo box must be refilled
// once its category's list has been replaced.
void CUserDefDatabase::FillCombo(CComboBox& combo, int category) const {
    combo.SetCurSel(combo.AddString(""));
    if (!IsCategory(category)) {
        return;
    }
    for (const auto& item : categories[static_cast<std::size_t>(category)]) {
        combo.SetItemDataPtr(combo.AddString(item->GetName()), item.get());
    }
}

// Names are compared exactly, and the first of several equal names wins. The pointer still belongs
// to the database and is valid only until its list is replaced or cleared.
CUserDefItem* CUserDefDatabase::FindItem(int category, const std::string& name) const {
    if (!IsCategory(category)) {
        return nullptr;
    }
    for (const auto& item : categories[static_cast<std::size_t>(category)]) {
        if (item->GetName() == name) {
            return item.get();
        }
    }
    return nullptr;
}
