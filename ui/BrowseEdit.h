// ui/BrowseEdit.h: the "Søk..." button beside a file name field.
#pragma once

#include <string_view>

class CWnd;

// An open-file dialog that starts from the text of the edit `editId` of `dialog`; the chosen path
// replaces that text. Nothing changes when the user cancels.
void BrowseIntoEdit(CWnd& dialog, int editId, std::string_view defaultExtension, std::string_view filter);
