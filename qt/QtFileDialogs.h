// qt/QtFileDialogs.h: the open and save dialogs of the desktop.
#pragma once

#include "ui/FileDialogs.h"

#include <QString>

// The desktop's own file dialog where it has one. The filter string's pairs become its file
// types ("*.*" is every file); a saved name without an extension gets the default one; the save
// dialog asks before replacing a file only when the request says so; an open dialog that needs
// an existing file accepts only one.
class CQtFileDialogs : public IFileDialogs {
public:
    std::optional<std::string> Show(const CFileDialogRequest& request) override;
};

// "Resultatfiler|*.tvo|Alle filer|*.*||" as "Resultatfiler (*.tvo);;Alle filer (*)"; a
// description that names its patterns already keeps them once ("TERVAK fil (*.tvi)").
QString ToQtFilter(std::string_view filter);
