// qt/QtHelp.cpp: help paths to HTML pages.
#include "qt/QtHelp.h"

#include "qt/QtConvert.h"

#include <QDesktopServices>
#include <QUrl>

#include <filesystem>

namespace {

constexpr std::string_view kStartPage = "index.htm";

} // namespace

CQtHelp::CQtHelp()
    : opener([](const std::string& path) {
          return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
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

bool CQtHelp::DisplayTopic(std::string_view helpPath) {
    const std::string page = HelpPage(helpPath);
    std::error_code error;
    if (page.empty() || !std::filesystem::is_regular_file(page, error)) {
        return false;
    }
    return opener(page);
}
