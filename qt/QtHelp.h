// qt/QtHelp.h: help topics opened as pages of the help folder.
#pragma once

#include "qt/QtHelpWindow.h"
#include "ui/Help.h"

#include <filesystem>
#include <functional>
#include <string>

class CDataPaths;

// The help is a folder of HTML pages beside the program's help file name: "…/TERVAK.chm" stands
// for the folder "…/TERVAK", and the topic "::/html/zone.htm" for its page "html/zone.htm"; the
// help file without a topic for the start page "index.htm". A topic that has no page of its own
// opens the start page; a help folder without a start page opens nothing (the caller tells the
// user). The opener is injected; by default it shows the page in the program's help window.
class CQtHelp : public IHelp {
public:
    // Opens `page`, whose help starts at `startPage`.
    using COpener = std::function<bool(const std::string& page, const std::string& startPage)>;

    CQtHelp();
    explicit CQtHelp(COpener opener) : opener(std::move(opener)) {}
    CQtHelp(const CQtHelp&) = delete;
    CQtHelp& operator=(const CQtHelp&) = delete;

    bool DisplayTopic(std::string_view helpPath) override;
    const CQtHelpWindows& Windows() const { return windows; }

private:
    CQtHelpWindows windows;
    COpener opener;
};

// The page a help path names, or empty when the path names none.
std::string HelpPage(std::string_view helpPath);

// The help file `fileName` ("TERVAK.chm") in the data folder whose help folder has a start page:
// the user's own, else the first machine-wide one (where `cmake --install` puts it); the user's
// when none has.
std::filesystem::path FindHelpFile(const CDataPaths& paths, std::string_view fileName);
