// platform/TrimText.h: names typed by the user, without the white space around them.
#pragma once

#include <string>
#include <string_view>

// `text` without leading and trailing blanks, tabs and line breaks.
std::string TrimWhiteSpace(std::string_view text);
