// ui/MessageFormat.cpp: numbered placeholders in message texts.
#include "ui/MessageFormat.h"

// Copies the format in one pass, so a "%1" inside an inserted argument is not replaced again.
std::string FormatMessageText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool placeholder =
            format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9';
        // With one argument, "%2" gives 1, which is out of range, so its characters are copied
        // singly.
        const std::size_t n = placeholder ? static_cast<std::size_t>(format[i + 1] - '1') : args.size();
        if (n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
