// model/TextLines.h: an element's clipboard lines described once, for writing and for reading.
#pragma once

#include "model/TextLineReader.h"
#include "platform/Numbers.h"

#include <string>
#include <vector>

// One line of the text: a whole number, or a number with its printf format.
struct CTextLine {
    int* integer = nullptr;
    float* number = nullptr;
    const char* format = nullptr;
};

// The lines of an element's part of the text, in their order, each pointing at its field.
class CTextLines {
public:
    CTextLines& Int(int& field) {
        lines.push_back({&field, nullptr, nullptr});
        return *this;
    }
    CTextLines& Number(float& field, const char* format) {
        lines.push_back({nullptr, &field, format});
        return *this;
    }

    // One value per line, each followed by a line feed.
    void Write(std::string& text) const {
        for (const CTextLine& line : lines) {
            text += line.number != nullptr ? FormatNumber(line.format, *line.number)
                                           : std::to_string(*line.integer);
            text += '\n';
        }
    }
    // Reads every line into its field; the reader tells whether all of them read.
    void Read(CTextLineReader& reader) const {
        for (const CTextLine& line : lines) {
            if (line.number != nullptr) {
                *line.number = reader.Float();
            } else {
                *line.integer = reader.Int();
            }
        }
    }

private:
    std::vector<CTextLine> lines;
};

// Reads an element's own lines (`lines` of a copy of `values`) from the front of `text` and then
// its child count, which must be 0. Takes the values only when every line read, `valid` accepts
// them and no child follows; false otherwise.
template <class Values, class Valid>
bool ReadChildlessText(CInputPage& element, std::string_view& text, Values& values,
                       CTextLines (*lines)(Values&), Valid valid) {
    Values read = values;
    CTextLineReader reader(text);
    lines(read).Read(reader);
    if (!reader.Ok() || !valid(read) ||
        !element.ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; })) {
        return false;
    }
    values = read;
    return true;
}
