// ui/Menu.cpp: the menu model.
#include "ui/Menu.h"

// Builds, copies and searches menus as trees: an item that opens a popup owns the menu below it.
// BuildLevel turns a flat list of levelled lines into such a tree through the append methods, and
// FindIn is the one search behind both lookups and the grey and check setters.
CMenu::CMenu(const CMenu& other) {
    *this = other;
}

CMenu& CMenu::operator=(const CMenu& other) {
    if (this == &other) {
        return *this;
    }
    items.clear();
    for (const Item& item : other.items) {
        Item copy{item.id, item.text, item.separator, item.grayed, item.checked, nullptr};
        if (item.popup) {
            // Runs the copy constructor, which comes back to this loop, so popups are copied at
            // every depth and the two menus share none.
            copy.popup = std::make_unique<CMenu>(*item.popup);
        }
        items.push_back(std::move(copy));
    }
    return *this;
}

namespace {

// Builds the items of one level from `lines[pos]` on; returns where that level ends.
std::size_t BuildLevel(CMenu& menu, std::span<const CMenuItemTemplate> lines, std::size_t pos, int level) {
    while (pos < lines.size() && lines[pos].level >= level) {
        const CMenuItemTemplate& line = lines[pos];
        // Levels 0, 1, 1, 0 make the first line a popup; the nested call takes the two deeper
        // lines and returns 3, where this loop goes on.
        const bool opensPopup = pos + 1 < lines.size() && lines[pos + 1].level > line.level;
        ++pos;
        if (opensPopup) {
            pos = BuildLevel(menu.AppendPopup(line.text), lines, pos, line.level + 1);
        } else if (line.id == 0 && line.text.empty()) {
            menu.AppendSeparator();
        } else {
            menu.AppendItem(line.id, line.text);
        }
    }
    return pos;
}

} // namespace

CMenu CMenu::FromTemplate(std::span<const CMenuItemTemplate> lines) {
    CMenu menu;
    BuildLevel(menu, lines, 0, lines.empty() ? 0 : lines.front().level);
    return menu;
}

void CMenu::AppendItem(int id, std::string_view text) {
    items.push_back(Item{id, std::string(text)});
}

void CMenu::AppendSeparator() {
    Item item;
    item.separator = true;
    items.push_back(std::move(item));
}

CMenu& CMenu::AppendPopup(std::string_view text) {
    Item item;
    item.text = text;
    item.popup = std::make_unique<CMenu>();
    items.push_back(std::move(item));
    // The popup lives on the heap, so this reference stays valid when later appends move the
    // items.
    return *items.back().popup;
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(position)].popup.get();
}

// Depth first, the first match wins. Popup items and separators never match, so their id of 0 is
// not found as a command.
template <class Self> auto CMenu::FindIn(Self& self, int id) -> decltype(&self.items.front()) {
    for (auto& item : self.items) {
        if (!item.separator && !item.popup && item.id == id) {
            return &item;
        }
        if (Item* found = item.popup ? FindIn(*item.popup, id) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

CMenu::Item* CMenu::FindItem(int id) {
    return FindIn(*this, id);
}

const CMenu::Item* CMenu::FindItem(int id) const {
    return FindIn(*this, id);
}

void CMenu::EnableMenuItem(int id, bool enable) {
    if (Item* item = FindItem(id)) {
        item->grayed = !enable;
    }
}

void CMenu::CheckMenuItem(int id, bool check) {
    if (Item* item = FindItem(id)) {
        item->checked = check;
    }
}

void CMenu::UpdateCommandUI(CCmdTarget& target) {
    for (Item& item : items) {
        if (item.popup) {
            item.popup->UpdateCommandUI(target);
        } else if (!item.separator) {
            const CCmdUI state = target.QueryCommandState(item.id);
            item.grayed = !state.IsEnabled();
            item.checked = state.GetCheck() != 0;
            // Without a text from the target, the item keeps the one it has.
            if (state.GetText()) {
                item.text = *state.GetText();
            }
        }
    }
}
