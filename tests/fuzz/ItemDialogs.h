// What an item dialog of the database editor must do to the editor's lists, judged from what the
// user did in it: the entry it was opened from, what its fields showed and what they held when it
// closed, and how it closed.
#pragma once

#include "DatabaseNames.h"

#include "platform/TrimText.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseItem.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/ItemDifferences.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/NumberText.h"
#include "ui/Wnd.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fuzzing {

// The fields of an item dialog: the name, the protected flag and the number fields, in the order
// of the dialog's controls, which is the order of the item's named values.
struct CItemDialogFields {
    std::string name;
    int isProtected = 0;
    std::vector<std::string> values;
};

inline void CollectFields(const CWnd& window, CItemDialogFields& fields) {
    for (const CWnd* child : window.GetChildren()) {
        if (const auto* edit = dynamic_cast<const CEdit*>(child)) {
            if (edit->GetDlgCtrlID() == kItemNameId) {
                fields.name = edit->GetWindowText();
            } else {
                fields.values.push_back(edit->GetWindowText());
            }
        } else if (const auto* check = dynamic_cast<const CButton*>(child);
                   check != nullptr && check->GetDlgCtrlID() == kItemProtectedId) {
            fields.isProtected = check->GetCheck();
        }
        CollectFields(*child, fields);
    }
}

inline CItemDialogFields FieldsOf(const CWnd& dialog) {
    CItemDialogFields fields;
    CollectFields(dialog, fields);
    return fields;
}

[[noreturn]] inline void ItemDialogFault(const std::string& what) {
    std::fprintf(stderr, "An item's dialog %s.\n", what.c_str());
    std::abort();
}

// The texts of an item's values, as its dialog names them.
inline std::vector<std::string> ValueTexts(const CDatabaseItem& item) {
    std::vector<std::string> texts;
    for (const CNamedValue& value : item.GetNamedValues()) {
        texts.push_back(value.text);
    }
    return texts;
}

// Follows one item dialog of the editor from its opening to the editor's showing again.
class CItemDialogWatch {
public:
    // Whether `dialog` is the one followed.
    bool Follows(const CWnd& dialog) const { return opened && &dialog == followed; }
    // Whether a dialog closed that the editor's lists have not been checked against.
    bool Closed() const { return opened && result.has_value(); }

    // `dialog` shows for the first time over `editor`, whose lists are `lists`, opened by an act on
    // the editor's control `openedBy`: it edits the entry selected in the editor's list, or, from
    // "Kopier valgt element..." and "Legg inn nytt element...", makes a copy of it (of the first
    // entry when none is selected).
    void Open(const CWnd& dialog, const CDatabaseDlg& editor, int openedBy, const CListNames& lists) {
        followed = &dialog;
        result.reset();
        before = lists;
        list = editor.GetCurrentList();
        copies = openedBy == kCopyItemId || openedBy == kNewItemId;
        shown = FieldsOf(dialog);
        const auto* entries = dynamic_cast<const CListBox*>(editor.FindDescendant(kDatabaseListBoxId));
        int entry = entries != nullptr ? entries->GetCurSel() : -1;
        if (entry < 0 && openedBy == kNewItemId && entries != nullptr && entries->GetCount() > 0) {
            entry = 0;
        }
        if (list < 0 || entry < 0) {
            ItemDialogFault("opened on no entry of the editor's list");
        }
        entryName = entries->GetText(entry);
        source = FindNamed(before[static_cast<std::size_t>(list)], entryName);
        if (source == nullptr) {
            ItemDialogFault("opened on the entry \"" + entryName + "\", which no item of list " +
                            std::to_string(list) + " bears");
        }
        sourceCopy = source->item->CopyOrClone();
        opened = true;
    }

    // The dialog followed is closing with `code`: its fields as they are now.
    void Close(const CWnd& dialog, int code) {
        closing = FieldsOf(dialog);
        result = code;
    }

    // The editor shows again with `lists`: no item deleted; after OK, the item opened (or a new
    // one, for a copy) holds what the user typed, and nothing else in any list changed.
    void Check(const CListNames& lists) {
        opened = false;
        const CDatabaseItem* changed = nullptr;
        const CDatabaseItem* added = nullptr;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            for (const CNamedItem& named : before[i]) {
                const CNamedItem* now = Find(lists[i], named.item);
                if (now == nullptr) {
                    ItemDialogFault("deleted \"" + named.name + "\" of list " + std::to_string(i));
                }
                if (*now != named) {
                    Once(changed, named.item, "changed \"" + named.name + "\" of list " + std::to_string(i));
                }
            }
            for (const CNamedItem& named : lists[i]) {
                if (Find(before[i], named.item) == nullptr) {
                    Once(added, named.item, "added \"" + named.name + "\" to list " + std::to_string(i));
                    if (static_cast<int>(i) != list) {
                        ItemDialogFault("of list " + std::to_string(list) + " added \"" + named.name +
                                        "\" to list " + std::to_string(i));
                    }
                }
            }
        }
        ExpectEnding(changed, added);
    }

private:
    static const CNamedItem* FindNamed(const std::vector<CNamedItem>& items, const std::string& name) {
        for (const CNamedItem& named : items) {
            if (named.name == name) {
                return &named;
            }
        }
        return nullptr;
    }

    // Notes the one item an ending may touch; a second is a fault.
    static void Once(const CDatabaseItem*& slot, const CDatabaseItem* item, const std::string& what) {
        if (slot != nullptr) {
            ItemDialogFault("opened once " + what + " as well");
        }
        slot = item;
    }

    void ExpectEnding(const CDatabaseItem* changed, const CDatabaseItem* added) {
        const std::string opening = std::string(copies ? "copying" : "editing") + " \"" + entryName +
                                    "\" of list " + std::to_string(list);
        if (result != IDOK) {
            if (changed != nullptr || added != nullptr) {
                ItemDialogFault(opening + " and closed without OK changed the lists");
            }
            return;
        }
        if (copies) {
            if (changed != nullptr) {
                ItemDialogFault(opening + " changed an item already listed");
            }
            if (added == nullptr) {
                ItemDialogFault(opening + " and closed with OK added no item");
            }
            ExpectTyped(*added, opening);
            return;
        }
        if (added != nullptr || (changed != nullptr && changed != source->item)) {
            ItemDialogFault(opening + " changed another item than the one opened");
        }
        ExpectTyped(*source->item, opening);
    }

    // The value a number field gives: the item's own while the field shows what it showed, else
    // the float its text reads as.
    std::string ExpectedValue(std::size_t i, const std::vector<std::string>& old,
                              const std::string& opening) const {
        if (closing.values[i] == shown.values[i]) {
            return old[i];
        }
        const std::optional<float> read = ReadOneFloat(TypedNumberText(closing.values[i]));
        if (!read) {
            ItemDialogFault(opening + " took \"" + closing.values[i] + "\", which is no number");
        }
        return ItemValueText(*read);
    }

    // `item` bears the name, the flag and the values the dialog held as it closed; where they are
    // the source's, the item is the source to the bit.
    void ExpectTyped(const CDatabaseItem& item, const std::string& opening) const {
        const std::vector<std::string> old = ValueTexts(*sourceCopy);
        const std::vector<std::string> values = ValueTexts(item);
        if (!closing.values.empty() && closing.values.size() != old.size()) {
            ItemDialogFault(opening + " shows " + std::to_string(closing.values.size()) +
                            " number fields for " + std::to_string(old.size()) + " values");
        }
        std::vector<std::string> expected = old;
        for (std::size_t i = 0; i < closing.values.size(); ++i) {
            expected[i] = ExpectedValue(i, old, opening);
        }
        const std::string name = TrimWhiteSpace(closing.name);
        for (std::size_t i = 0; i < expected.size() && i < values.size(); ++i) {
            if (values[i] != expected[i]) {
                ItemDialogFault(opening + " gave value " + std::to_string(i) + " \"" + values[i] +
                                "\" in place of \"" + expected[i] + "\"");
            }
        }
        if (item.GetName() != name || item.GetProtected() != closing.isProtected ||
            values.size() != old.size()) {
            ItemDialogFault(opening + " gave \"" + item.GetName() + "\" for \"" + name +
                            "\" typed, or another flag");
        }
        const std::unique_ptr<CDatabaseItem> rest = item.CopyOrClone();
        rest->SetName(sourceCopy->GetName());
        rest->SetProtected(sourceCopy->GetProtected());
        if (expected == old && ValuesOf(*rest) != ValuesOf(*sourceCopy)) {
            ItemDialogFault(opening + " changed a value no field of it changed");
        }
    }

    const CWnd* followed = nullptr;
    bool opened = false;
    CListNames before;
    int list = -1;
    bool copies = false;
    std::string entryName;
    const CNamedItem* source = nullptr;
    std::unique_ptr<CDatabaseItem> sourceCopy;
    CItemDialogFields shown;
    CItemDialogFields closing;
    std::optional<int> result;
};

} // namespace fuzzing
