// reference/UserDefDatabase.cpp: the user-defined database's lists, file and editing.
#include "reference/UserDefDatabase.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "reference/SaveUserDefDatabaseDlg.h"
#include "reference/UserDefDatabaseDlg.h"
#include "ui/ItemsCtrl.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr const char* kSection = "Files";
constexpr const char* kKey = "User Def File";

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

} // namespace

void DeleteUserDefList(UserDefList& list) {
    list.clear();
}

void CopyUserDefList(UserDefList& destination, const UserDefList& source) {
    destination.clear();
    for (const auto& item : source) {
        destination.push_back(item->Clone());
    }
}

void ReplaceUserDefList(UserDefList& destination, UserDefList& source) {
    destination = std::move(source);
    source.clear();
}

std::unique_ptr<CUserDefItem> MakeUserDefItem(int category) {
    const CRuntimeClass* valueClass = kCategoryClasses.at(static_cast<std::size_t>(category));
    return std::unique_ptr<CUserDefItem>(static_cast<CUserDefItem*>(valueClass->createObject().release()));
}

CUserDefDatabase::CUserDefDatabase(CAppContext& context) : context(context) {
    const std::string name = context.Settings().Find(kSection, kKey).value_or("");
    if (name.empty()) {
        return;
    }
    filePath = context.Paths().ResolveDataFile(name);
    Load();
}

std::vector<std::uint8_t> CUserDefDatabase::Store(const UserDefLists& lists) {
    CArchive ar;
    for (const UserDefList& list : lists) {
        ar.WriteCount(list.size());
        for (const auto& item : list) {
            ar.WriteObject(item.get());
        }
    }
    return ar.GetBytes();
}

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

bool CUserDefDatabase::Load() {
    if (filePath.empty()) {
        return false;
    }
    std::string error;
    const auto bytes = ReadFileBytes(filePath, kMaxFileBytes, error);
    if (!bytes) {
        return false;
    }
    try {
        categories = Parse(*bytes);
        unreadFile.NoteLoad(filePath, true);
        return true;
    } catch (const CArchiveException&) {
        // The user's values stay in the file, which is kept aside before the next save.
    }
    for (UserDefList& list : categories) {
        DeleteUserDefList(list);
    }
    unreadFile.NoteLoad(filePath, false);
    return false;
}

bool CUserDefDatabase::Save() {
    if (filePath.empty()) {
        return false;
    }
    std::string error;
    if (unreadFile.KeepAsideBeforeSave(filePath, error) &&
        SaveFileAtomically(filePath, Store(categories), error)) {
        return true;
    }
    const int cause = errno;
    context.MessageBox().Show(
        SaveFailureMessage(FormatMessageText("Kan ikke lagre egendefinerte verdier (%1)", {filePath.string()}), cause),
        "TERVAK", MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

int CUserDefDatabase::EditCategory(int category, CUiContext& ui, CWnd* parentWindow) {
    if (!IsCategory(category)) {
        return 0;
    }
    if (filePath.empty()) {
        CSaveUserDefDatabaseDlg where(ui, parentWindow);
        if (where.DoModal() != IDOK) {
            return 0;
        }
        context.Settings().WriteString(kSection, kKey, where.path);
        filePath = context.Paths().ResolveDataFile(where.path);
    }
    UserDefList& items = categories[static_cast<std::size_t>(category)];
    UserDefList working;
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

void CUserDefDatabase::FillCombo(CComboBox& combo, int category) const {
    combo.SetCurSel(combo.AddString(""));
    if (!IsCategory(category)) {
        return;
    }
    for (const auto& item : categories[static_cast<std::size_t>(category)]) {
        combo.SetItemDataPtr(combo.AddString(item->GetName()), item.get());
    }
}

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
