// import/IFCObject.cpp: splitting an entity's parameter text and reading its items.
#include "import/IFCObject.h"

#include "platform/Text.h"

#include <charconv>
#include <cmath>

CIFCObject::CIFCObject(std::uint32_t number, std::string_view parameterText)
    : number(number), parameters(SplitParameters(parameterText)) {}

void CIFCObject::Resolve(CIfcModel&) {}

std::string CIFCObject::GetParam(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > parameters.size()) {
        return {};
    }
    return parameters[static_cast<std::size_t>(index - 1)];
}

std::string CIFCObject::GetText(int index) const {
    std::string text = GetParam(index);
    return IsValidUtf8(text) ? text : Cp1252ToUtf8(text);
}

std::vector<std::string> CIFCObject::SplitParameters(std::string_view text) {
    std::vector<std::string> items;
    std::string item;
    bool inList = false;
    bool inString = false;
    for (const char c : text) {
        if (inList) {
            item += c;
            inList = c != ')';
        } else if (inString) {
            if (c == '\'') {
                inString = false;
            } else {
                item += c;
            }
        } else if (c == '(') {
            inList = true;
        } else if (c == '\'') {
            inString = true;
        } else if (c == ',' || c == ')') {
            items.push_back(std::move(item));
            item.clear();
            if (c == ')') {
                break;
            }
        } else if (c != '#') {
            item += c;
        }
    }
    return items;
}

std::optional<std::uint32_t> CIFCObject::GetReference(int index) const {
    return ParseIfcReference(GetParam(index));
}

std::vector<std::optional<std::uint32_t>> CIFCObject::GetReferenceList(int index) const {
    std::vector<std::optional<std::uint32_t>> numbers;
    for (const std::string& element : SplitParameters(GetParam(index))) {
        numbers.push_back(ParseIfcReference(element));
    }
    return numbers;
}

float CIFCObject::GetFloat(int index) const {
    return ParseIfcFloat(GetParam(index));
}

std::optional<std::uint32_t> ParseIfcReference(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

float ParseIfcFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0.0f;
}
