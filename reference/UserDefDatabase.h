// reference/UserDefDatabase.h: the user-defined database: ten categories of named values in a file of
// the user's choosing.
#pragma once

#include "platform/ReplacedFileKeeper.h"
#include "reference/UserDefItem.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CAppContext;
class CComboBox;
class CUiContext;
class CWnd;

inline constexpr int kUserDefCategoryCount = 10;

// A category list owns its items.
using UserDefList = std::vector<std::unique_ptr<CUserDefItem>>;
using UserDefLists = std::array<UserDefList, kUserDefCategoryCount>;

// Deletes every item of `list`. Empties `destination`, then appends a clone of every item of
// `source`. Empties `destination`, then moves every item of `source` into it.
void DeleteUserDefList(UserDefList& list);
void CopyUserDefList(UserDefList& destination, const UserDefList& source);
void ReplaceUserDefList(UserDefList& destination, UserDefList& source);

// The value class of a new item of category `category` (0-9) when the category has no item to
// copy: U-values in 0-4, heat capacities in 5-9.
std::unique_ptr<CUserDefItem> MakeUserDefItem(int category);

// A module no command reaches yet. The file is the ten category lists one after the other, each
// an object list of CUvalue and CThermalCap; it has no header. The path is the user's setting
// "Files"/"User Def File" (no machine-wide default; a relative name lies in the data folder),
// or what the user names when the first edit is to be saved.
class CUserDefDatabase {
public:
    // Takes the path from the settings and loads the file when there is one.
    explicit CUserDefDatabase(CAppContext& context);
    CUserDefDatabase(const CUserDefDatabase&) = delete;
    CUserDefDatabase& operator=(const CUserDefDatabase&) = delete;

    const UserDefLists& GetCategories() const { return categories; }
    const std::filesystem::path& GetFilePath() const { return filePath; }

    enum class FileAccess { Load, Store };
    // Load: a missing file changes nothing; one that does not read whole is told ("Kan ikke lese
    // egendefinerte verdier (%1)" with why) and leaves the lists empty. A file that did not read,
    // or a missing one beside a backup that reads, is then never written while this database lives
    // (CReplacedFileKeeper's rule): Store refuses and says so. Store: keeps the file it replaces
    // (CReplacedFileKeeper: a readable one as egendefinert-forrige.dat, another aside as .bak,
    // named when another program changed it), writes a temporary file and renames it over the old
    // one; on failure "Kan ikke lagre egendefinerte verdier (%1)" is shown with the cause and the
    // old file stays. Without a path nothing happens. True on success.
    bool LoadSave(FileAccess access);
    // The bytes of a file holding `lists`; the lists of a file's bytes (throws CArchiveException
    // when they do not match the layout).
    static std::vector<std::uint8_t> Store(const UserDefLists& lists);
    static UserDefLists Parse(std::span<const std::uint8_t> bytes);

    // Edits category `category` (0-9) in its list dialog on clones. Without a path, the user is
    // first asked where the file goes (cancel: nothing changes); a file that exists there is read
    // first, and one that does not read is refused with a message. A changed and accepted edit
    // replaces the category's items and saves the file: 1. Otherwise 0.
    int EditCategory(int category, CUiContext& ui, CWnd* parentWindow = nullptr);
    // An empty first entry, selected, then each item of the category with the item as data.
    void FillCombo(CComboBox& combo, int category) const;
    // The first item of the category named exactly `name`, or null.
    CUserDefItem* FindItem(int category, const std::string& name) const;

private:
    bool Load();
    bool Save();
    // Asks where the file goes and takes it, with its values when it exists: false when the user
    // cancelled or the file does not read.
    bool ChooseFile(CUiContext& ui, CWnd* parentWindow);

    UserDefLists categories;
    std::filesystem::path filePath;
    CReplacedFileKeeper replacedFile;
    CAppContext& context;
};
