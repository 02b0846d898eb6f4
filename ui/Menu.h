// ui/Menu.h: menus as data: items with commands, separators and popups, their grey and check state.
#pragma once

#include "ui/CmdTarget.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One line of a menu resource. Items follow each other in order; an item whose next line is
// one level deeper opens a popup that holds those deeper lines. Id 0 with no text is a
// separator.
struct CMenuItemTemplate {
    int level = 0;
    int id = 0;
    std::string_view text{};
};

class CMenu {
public:
    struct Item {
        int id = 0;
        std::string text{};
        bool separator = false;
        bool grayed = false;
        bool checked = false;
        std::unique_ptr<CMenu> popup{};
    };

    CMenu() = default;
    CMenu(const CMenu& other);
    CMenu& operator=(const CMenu& other);
    CMenu(CMenu&&) = default;
    CMenu& operator=(CMenu&&) = default;

    static CMenu FromTemplate(std::span<const CMenuItemTemplate> lines);

    void AppendItem(int id, std::string_view text);
    void AppendSeparator();
    CMenu& AppendPopup(std::string_view text);

    int GetMenuItemCount() const { return static_cast<int>(items.size()); }
    const Item& GetItem(int position) const { return items.at(static_cast<std::size_t>(position)); }
    // The popup at `position`, or null.
    CMenu* GetSubMenu(int position) const;
    // The item with the command `id`, searched through the popups too; null when absent.
    Item* FindItem(int id);
    const Item* FindItem(int id) const;

    void EnableMenuItem(int id, bool enable);
    void CheckMenuItem(int id, bool check);
    // Greys and checks every command item as the target's update handlers say (a command that
    // nobody handles is greyed).
    void UpdateCommandUI(CCmdTarget& target);

private:
    template <class Self> static auto FindIn(Self& self, int id) -> decltype(&self.items.front());

    std::vector<Item> items;
};
