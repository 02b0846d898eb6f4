// Conditions, wildcard patterns and profile paths of any content on a tree of any content. The
// input is split at zero bytes: XML text, condition, pattern, text to match, path. Every call
// must end, answer within its range, and keep what it promises about candidates and matches.
#include "xml/XmlDoc.h"
#include "xml/XmlQuery.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The next piece up to a zero byte; the pattern and its text are kept short, as the time of a
// match grows with their product.
std::string_view Next(std::string_view& rest, std::size_t limit) {
    const std::size_t end = rest.find('\0');
    std::string_view piece = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return piece.substr(0, limit);
}

// Sections are made from their names as start-tag text, keys lose trailing blanks: a name with
// none of the characters that change it there is found again.
bool IsPlainName(std::string_view name) { return name.find_first_of(" \t\r\n/>\"<") == std::string_view::npos; }

void Require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view xml = Next(rest, rest.size());
    const std::string_view condition = Next(rest, 4096);
    const std::string_view pattern = Next(rest, 4096);
    const std::string_view text = Next(rest, 4096);
    const std::string_view path = Next(rest, 4096);

    const int match = MatchWildcard(text, pattern);
    Require(match >= -1 && match <= 1);
    Require(MatchWildcard(text, "*") == 1 && MatchWildcardPattern(text, text, true));
    EvaluateXmlCondition(text, condition.substr(0, 2), pattern);

    XmlDoc document;
    document.LoadText(xml);
    XmlElem* root = document.GetRoot(); // null when an element has no end
    std::vector<XmlElem*> all;
    const int candidates = root ? root->CollectDescendants(all, -1) : 0;
    Require(root == nullptr || candidates <= root->CountDescendants(-1));
    std::vector<XmlElem*> found;
    const int count = document.Query(path, condition, &found, -1);
    Require(count == static_cast<int>(found.size()) && count <= candidates);

    document.SetProfileValue(path, text, pattern);
    if (root != nullptr && IsPlainName(path) && IsPlainName(text)) {
        Require(document.GetProfileValue(path, text) == pattern);
    }
    document.SetProfileValue(path, std::nullopt, std::nullopt);
    return 0;
}
