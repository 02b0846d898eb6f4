// reference/TextLines.h: walking through the lines of a text read whole from a file.
#pragma once

#include <cstddef>
#include <string_view>

// The line of `text` that starts at `pos`, without its LF or CR LF; `pos` moves to the next line.
// Past the end of the text the line is empty.
std::string_view NextLine(std::string_view text, std::size_t& pos);
