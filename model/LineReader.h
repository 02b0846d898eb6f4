// model/LineReader.h: taking the lines of an element's clipboard text one after the other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Takes one line after the other from the front of a text. A missing line, or one that is not
// of the kind asked for, makes this and every later read fail; the values read are then 0.
class CLineReader {
public:
    explicit CLineReader(std::string_view& text) : text(text) {}
    bool Ok() const { return ok; }

    std::string Text();
    // A decimal number (point or comma) that is finite as a float.
    float Float();
    // A whole 32-bit integer.
    int Int();
    // A value written unsigned ("%u"); the signed form of the same bits reads too.
    std::uint32_t Unsigned();

private:
    // The next line, or nothing once a read has failed or the text has ended.
    bool Next(std::string_view& line);

    std::string_view& text;
    bool ok = true;
};
