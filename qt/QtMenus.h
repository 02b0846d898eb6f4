// qt/QtMenus.h: the model's menus as Qt menus.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class CMenu;
class QMenu;
class QMenuBar;

// Appends the items of `model` to `menu`: commands as actions carrying their id (greyed,
// checked, with the text after a tab shown as the shortcut), separators, popups as submenus.
void FillMenu(QMenu& menu, const CMenu& model);
// The same for a menu bar, whose top items are the popups.
void FillMenuBar(QMenuBar& bar, const CMenu& model);
// Greys and checks the actions of a filled menu as the model's items say now.
void RefreshMenuStates(QMenuBar& bar, const CMenu& model);

// Where a popup menu of `size` opens at the model's point: the point is the menu's top-left
// corner, its top-right corner with TPM_RIGHTALIGN, the middle of its top with TPM_CENTERALIGN;
// a menu that would pass an edge of `screen` moves inside it.
QPoint PopupMenuPosition(QPoint point, QSize size, unsigned flags, const QRect& screen);
