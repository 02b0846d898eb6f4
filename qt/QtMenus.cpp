// qt/QtMenus.cpp: menu items, separators and popups.
#include "qt/QtMenus.h"

#include "qt/QtConvert.h"
#include "ui/Menu.h"
#include "ui/PopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// Builds Qt menus from the model's CMenu and later brings their greyed and checked states up to
// date. FillMenu appends and calls itself for popups, while FillMenuBar empties the bar first.
// Each command's action carries its id as data, by which RefreshMenuStates finds the model's item
// again. PopupMenuPosition stands apart and works on plain geometry.
void ShowState(QAction& action, const CMenu::Item& item) {
    action.setEnabled(!item.grayed);
    // Comes before setChecked, since an action that is not checkable cannot be checked.
    action.setCheckable(item.checked);
    action.setChecked(item.checked);
}

QAction* AddItem(QWidget& menu, const CMenu::Item& item) {
    // The menu is the action's parent and deletes it with itself.
    auto* action = new QAction(ToQString(item.text), &menu);
    action->setData(item.id);
    ShowState(*action, item);
    menu.addAction(action);
    return action;
}

} // namespace

void FillMenu(QMenu& menu, const CMenu& model) {
    for (int i = 0; i < model.GetMenuItemCount(); ++i) {
        const CMenu::Item& item = model.GetItem(i);
        if (item.popup) {
            FillMenu(*menu.addMenu(ToQString(item.text)), *item.popup);
        } else if (item.separator) {
            menu.addSeparator();
        } else {
            AddItem(menu, item);
        }
    }
}

void FillMenuBar(QMenuBar& bar, const CMenu& model) {
    bar.clear();
    for (int i = 0; i < model.GetMenuItemCount(); ++i) {
        const CMenu::Item& item = model.GetItem(i);
        if (item.popup) {
            FillMenu(*bar.addMenu(ToQString(item.text)), *item.popup);
        } else if (!item.separator) {
            AddItem(bar, item);
        }
    }
}

void RefreshMenuStates(QMenuBar& bar, const CMenu& model) {
    // The search is recursive, so commands inside submenus are reached as well.
    for (QAction* action : bar.findChildren<QAction*>()) {
        const int id = action->data().toInt();
        // An action without data reads as id 0, so a command with id 0 is not refreshed.
        if (action->menu() || action->isSeparator() || id == 0) {
            continue;
        }
        if (const CMenu::Item* item = model.FindItem(id)) {
            ShowState(*action, *item);
        }
    }
}

QPoint PopupMenuPosition(QPoint point, QSize size, unsigned flags, const QRect& screen) {
    QPoint topLeft = point;
    // With the point at x = 500 and a menu 120 wide, the left edge is 380 when right-aligned and
    // 440 when centred.
    if (flags & TPM_RIGHTALIGN) {
        topLeft.rx() -= size.width();
    } else if (flags & TPM_CENTERALIGN) {
        topLeft.rx() -= size.width() / 2;
    }
    // Below the point when there is room, else above it, as a menu opens near the screen's foot.
    if (topLeft.y() + size.height() > screen.bottom() + 1) {
        // QRect::bottom() is the last row inside, hence the 1 added above. On a screen with bottom
        // 767, a menu 200 high at y = 700 would end at 900, past 768, and opens at 500.
        topLeft.ry() -= size.height();
    }
    // std::clamp needs its upper bound not below the lower. For a menu 1000 wide on a screen from
    // 0 to 799 the upper bound would be -200; std::max raises it to 0, so the menu starts at the
    // left edge.
    topLeft.setX(std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return topLeft;
}
