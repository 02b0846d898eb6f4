// xml/XmlWildcard.cpp: wildcard matching without recursion: the part before the first star is
// walked from the start; after it each run between stars is placed at its first fit, which is
// the best place for every later run, and the last run, when the pattern does not end in a
// star, must end the text.
#include "xml/XmlQuery.h"

#include "platform/Text.h"

#include <string>

namespace {

std::u32string CodePoints(std::string_view utf8, bool caseSensitive) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, pos);
        out.push_back(!caseSensitive && c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    }
    return out;
}

bool Fits(std::u32string_view run, std::u32string_view text, std::size_t at) {
    for (std::size_t j = 0; j < run.size(); ++j) {
        if (run[j] != U'?' && run[j] != text[at + j]) {
            return false;
        }
    }
    return true;
}

// Where the run first fits in the text at or after `from`; npos when nowhere.
std::size_t FirstFit(std::u32string_view run, std::u32string_view text, std::size_t from) {
    for (std::size_t at = from; at + run.size() <= text.size(); ++at) {
        if (Fits(run, text, at)) {
            return at;
        }
    }
    return std::u32string_view::npos;
}

// Whether the pattern, which begins with a star, matches the text.
bool MatchFromStar(std::u32string_view text, std::u32string_view pattern) {
    std::size_t position = 0;
    std::size_t begin = pattern.find_first_not_of(U'*');
    while (begin != std::u32string_view::npos) {
        const std::size_t end = pattern.find(U'*', begin);
        const std::u32string_view run = pattern.substr(begin, end - begin);
        if (end == std::u32string_view::npos) { // the last run ends the text
            return text.size() - position >= run.size() && Fits(run, text, text.size() - run.size());
        }
        const std::size_t at = FirstFit(run, text, position);
        if (at == std::u32string_view::npos) {
            return false;
        }
        position = at + run.size();
        begin = pattern.find_first_not_of(U'*', end);
    }
    return true;
}

} // namespace

int MatchWildcard(std::string_view textUtf8, std::string_view patternUtf8, bool caseSensitive) {
    const std::u32string text = CodePoints(textUtf8, caseSensitive);
    const std::u32string pattern = CodePoints(patternUtf8, caseSensitive);
    const std::size_t star = pattern.find(U'*');
    const std::size_t head = star == std::u32string::npos ? pattern.size() : star;
    for (std::size_t i = 0; i < head; ++i) {
        if (i == text.size()) {
            return -1;
        }
        if (pattern[i] != U'?' && pattern[i] != text[i]) {
            return 0;
        }
    }
    if (star == std::u32string::npos) {
        return text.size() == head ? 1 : 0;
    }
    // From the first star on a run that does not fit is tried further on until the text runs out.
    return MatchFromStar(std::u32string_view(text).substr(head), std::u32string_view(pattern).substr(star)) ? 1 : -1;
}

bool MatchWildcardPattern(std::string_view text, std::string_view pattern, bool caseSensitive) {
    return pattern == "*" || MatchWildcard(text, pattern, caseSensitive) == 1;
}
