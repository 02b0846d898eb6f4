// qt/QtHelp.h: help topics opened in the desktop's browser.
#pragma once

#include "ui/Help.h"

#include <functional>
#include <string>

// The help is a folder of HTML pages beside the program's help file name: "…/TERVAK.chm" stands
// for the folder "…/TERVAK", and the topic "::/html/zone.htm" for its page "html/zone.htm"; the
// help file without a topic for the start page "index.htm".
// A topic whose page is missing opens nothing (the caller tells the user). The opener is
// injected; by default it hands the page to the desktop.
class CQtHelp : public IHelp {
public:
    using COpener = std::function<bool(const std::string& path)>;

    CQtHelp();
    explicit CQtHelp(COpener opener) : opener(std::move(opener)) {}

    bool DisplayTopic(std::string_view helpPath) override;

private:
    COpener opener;
};

// The page a help path names, or empty when the path names none.
std::string HelpPage(std::string_view helpPath);
