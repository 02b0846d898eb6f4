// import/IFCObject.cpp: splitting an entity's parameter text and reading its items.
#include "import/IFCObject.h"

#include "import/StepText.h"

#include <charconv>
#include <cmath>

namespace {

// The items of a parameter text, and for each whether it was written as a string.
struct CSplitItems {
    // Parallel to `strings`: both grow in the same step of Split, so one index serves both.
    std::vector<std::string> items;
    std::vector<bool> strings;
};

// Inside a string a doubled quote stands for one quote.
CSplitItems Split(std::string_view text) {
    // One pass over the text after the entity's opening parenthesis. For example,
    // 'A''B',#12,(#1,#2),$) gives the items A'B and 12 and #1,#2) and $, of which only the first
    // is marked as a string.
    CSplitItems split;
    std::string item;
    bool inList = false;
    bool inString = false;
    bool isString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Tested first, so that commas, quotes and "#" within a list are copied raw. The closing
        // ")" is copied too, because GetReferenceList splits the item again and needs it as the
        // end mark.
        if (inList) {
            item += c;
            inList = c != ')';
        } else if (inString && c == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
            // This case must precede the closing-quote case, or the first quote of a pair would
            // end the string.
            item += c;
            ++i;
        } else if (inString) {
            inString = c != '\'';
            if (inString) {
                item += c;
            }
        } else if (c == '(') {
            // The opening parenthesis is dropped even after other characters, so IFCBOOLEAN(.T.)
            // becomes the item "IFCBOOLEAN.T.)".
            inList = true;
        } else if (c == '\'') {
            inString = true;
            // Only a quote at the very start of an item marks it as a string. The flag is needed
            // because the quotes are gone afterwards: '$' in quotes and a bare $ leave the same
            // item.
            isString = isString || item.empty();
        } else if (c == ',' || c == ')') {
            split.items.push_back(std::move(item));
            split.strings.push_back(isString);
            item.clear();
            isString = false;
            if (c == ')') {
                break;
            }
        } else if (c != '#') {
            item += c;
        }
    }
    return split;
}

} // namespace

CIFCObject::CIFCObject(std::uint32_t number, std::string_view parameterText) : number(number) {
    CSplitItems split = Split(parameterText);
    parameters = std::move(split.items);
    strings = std::move(split.strings);
}

void CIFCObject::Resolve(CIfcModel&) {}

std::string CIFCObject::GetParam(int index) const {
    // The test for below 1 comes first, so a negative index never reaches the cast to an unsigned
    // type.
    if (index < 1 || static_cast<std::size_t>(index) > parameters.size()) {
        return {};
    }
    return parameters[static_cast<std::size_t>(index - 1)];
}

std::string CIFCObject::GetText(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > parameters.size() ||
        !strings[static_cast<std::size_t>(index - 1)]) {
        return {};
    }
    return DecodeStepText(parameters[static_cast<std::size_t>(index - 1)]);
}

std::vector<std::string> CIFCObject::SplitParameters(std::string_view text) {
    return Split(text).items;
}

std::optional<std::uint32_t> CIFCObject::GetReference(int index) const {
    return ParseIfcReference(GetParam(index));
}

std::vector<std::optional<std::uint32_t>> CIFCObject::GetReferenceList(int index) const {
    std::vector<std::optional<std::uint32_t>> numbers;
    // For (#1,#2) the stored item "#1,#2)" splits into 1 and 2. A "$" has no closing parenthesis
    // and gives an empty result, while an empty list gives one element that is nothing.
    for (const std::string& element : SplitParameters(GetParam(index))) {
        numbers.push_back(ParseIfcReference(element));
    }
    return numbers;
}

float CIFCObject::GetFloat(int index) const {
    return ParseIfcFloat(GetParam(index));
}

std::string IfcLabel(const CIFCObject& object) {
    const std::string name = object.GetText(3);
    // Appended, not "#" + ...: g++ 12 at -O3 takes that insert for an overflowing copy.
    const std::string number = std::string("#").append(std::to_string(object.GetNumber()));
    return name.empty() ? number : "'" + name + "' (" + number + ")";
}

std::optional<std::uint32_t> ParseIfcReference(std::string_view text) {
    std::uint32_t value = 0;
    // Reads leading digits only, so "12.5" gives 12. Text that still has its "#" gives nothing,
    // since Split is what removes it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

float ParseIfcFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", hence the finite test. "1.5E3" gives 1500.
    return error == std::errc() && std::isfinite(value) ? value : 0.0f;
}
