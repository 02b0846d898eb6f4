// app/InsertMenu.h: the popup of new elements and edit commands that the element tree and the
// pages' "Neste side >>" open.
#pragma once

#include "ui/Menu.h"

// The menu whose first popup holds the items.
CMenu MakeInsertMenu();
