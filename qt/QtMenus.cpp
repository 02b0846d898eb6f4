// qt/QtMenus.cpp: menu items, separators and popups.
#include "qt/QtMenus.h"

#include "qt/QtConvert.h"
#include "ui/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

void ShowState(QAction& action, const CMenu::Item& item) {
    action.setEnabled(!item.grayed);
    action.setCheckable(item.checked);
    action.setChecked(item.checked);
}

QAction* AddItem(QWidget& menu, const CMenu::Item& item) {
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
    for (QAction* action : bar.findChildren<QAction*>()) {
        const int id = action->data().toInt();
        if (action->menu() || action->isSeparator() || id == 0) {
            continue;
        }
        if (const CMenu::Item* item = model.FindItem(id)) {
            ShowState(*action, *item);
        }
    }
}
