// ui/BrowseEdit.cpp: choosing a file name for a field.
#include "ui/BrowseEdit.h"

#include "ui/FileDialogs.h"
#include "ui/Wnd.h"

// Runs a modal file dialog that starts from the edit's text; `editId` must name an existing
// control, since GetDlgItem's result is dereferenced at once.
void BrowseIntoEdit(CWnd& dialog, int editId, std::string_view defaultExtension, std::string_view filter) {
    CWnd& edit = *dialog.GetDlgItem(editId);
    CFileDialog chooser(dialog.Ui(), true, defaultExtension, edit.GetWindowText(), 0, filter);
    if (chooser.DoModal() == IDOK) {
        edit.SetWindowText(chooser.GetPathName());
    }
}
