// qt/QtFileDialogs.h: the open and save dialogs.
#pragma once

#include "ui/FileDialogFolders.h"
#include "ui/FileDialogs.h"

#include <QFileIconProvider>
#include <QString>
#include <QStringList>

#include <optional>

class ISettings;

// The file list's types: the kinds of file the programs open and save by their Bokmål names, the
// others as the desktop names them in Qt's default locale.
class CQtFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};

// Qt's own file dialog, in the programs' language, as a list with the size, type and date of
// each file (written by Qt's default locale), wide enough to show them whole. The filter string's
// pairs become its file types ("*.*" is every file); a saved name without an extension gets the
// default one; the save dialog asks before replacing a file only when the request says so; an
// open dialog that needs an existing file accepts only one. Once given the settings, each kind of file's dialog starts
// in the folder last used for that kind.
class CQtFileDialogs : public IFileDialogs {
public:
    void RememberFoldersIn(ISettings& settings) { folders.emplace(settings); }
    std::optional<std::string> Show(const CFileDialogRequest& request) override;

private:
    CQtFileTypes types;
    std::optional<CFileDialogFolders> folders;
};

// The file types the dialog lists for a filter string: "Resultatfiler|*.tvo|Alle filer|*.*||" as
// "Resultatfiler (*.tvo)" and "Alle filer (*.*)"; a description that names its patterns already
// keeps them once ("Alle filer (*.*)|*.*"), a pattern given twice shows once, and a description
// that is its patterns shows them alone.
QStringList FileTypeNames(std::string_view filter);
// The name filter the dialog is given for them: each type followed by the patterns it matches by
// ("*.*" as "*"), which the dialog keeps from view.
QString ToQtFilter(std::string_view filter);
