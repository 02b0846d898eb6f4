// qt/QtHelp.cpp: help paths to HTML pages.
#include "qt/QtHelp.h"

#include "platform/DataPaths.h"

#include <filesystem>

namespace {

constexpr std::string_view kStartPage = "index.htm";

} // namespace

CQtHelp::CQtHelp()
    : opener([this](const std::string& page, const std::string& startPage) {
          return windows.Open(page, startPage);
      }) {}

std::string HelpPage(std::string_view helpPath) {
    const std::size_t separator = helpPath.find("::");
    std::filesystem::path folder(std::string(helpPath.substr(0, separator)));
    folder.replace_extension();
    std::string_view topic =
        separator == std::string_view::npos ? kStartPage : helpPath.substr(separator + 2);
    while (topic.starts_with('/')) {
        topic.remove_prefix(1);
    }
    const std::filesystem::path page = folder / std::filesystem::path(std::string(topic)).lexically_normal();
    // A topic that climbs out of the help folder names no page of it.
    if (topic.empty() || page.lexically_relative(folder).string().starts_with("..")) {
        return {};
    }
    return page.string();
}

std::filesystem::path FindHelpFile(const CDataPaths& paths, std::string_view fileName) {
    const std::filesystem::path name(fileName);
    const std::filesystem::path startPage = paths.FindDataFile(name.stem() / kStartPage);
    return startPage.parent_path().parent_path() / name;
}

bool CQtHelp::DisplayTopic(std::string_view helpPath) {
    const std::string page = HelpPage(helpPath);
    if (page.empty()) {
        return false; // no topic, or one outside the help folder
    }
    std::error_code error;
    const std::string startPage = HelpPage(helpPath.substr(0, helpPath.find("::")));
    if (std::filesystem::is_regular_file(page, error)) {
        return opener(page, startPage);
    }
    // The help that ships is small: a topic without a page of its own opens the start page.
    return std::filesystem::is_regular_file(startPage, error) && opener(startPage, startPage);
}
