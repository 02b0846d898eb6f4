// model/InputPageText.cpp: the clipboard text of an element and its subtree, written and read back.
#include "model/InputPage.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>

namespace {

// Line feeds of a comment travel as this byte, so that the comment stays on one line. The
// clipboard text is UTF-8 otherwise, which never uses the byte.
constexpr char kCommentLineFeed = static_cast<char>(0xFE);

// Deepest element a clipboard text may build, counted from the root of the receiving tree.
constexpr int kMaxTextDepth = 32;

} // namespace

std::string CInputPage::CommentToLine(std::string comment) {
    std::replace(comment.begin(), comment.end(), '\n', kCommentLineFeed);
    return comment;
}

std::string CInputPage::CommentFromLine(std::string_view line) {
    std::string comment(line);
    std::replace(comment.begin(), comment.end(), kCommentLineFeed, '\n');
    return comment;
}

// Text from the clipboard may come from anywhere: malformed UTF-8 becomes U+FFFD.
std::string CInputPage::ValidUtf8(std::string text) {
    return IsValidUtf8(text) ? text : Utf16ToUtf8(Utf8ToUtf16(text));
}

bool CInputPage::TakeLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) {
        return false;
    }
    const std::size_t end = text.find('\n');
    line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return true;
}

std::string CInputPage::GetClipboardText() {
    std::string text = std::to_string(type) + '\n' + name + '\n' + CommentToLine(comment) + '\n' +
                       (modelElement != nullptr ? modelElement->GetKey() : std::string()) + '\n';
    WriteText(text);
    text += std::to_string(children.size()) + '\n';
    for (const auto& child : children) {
        text += child->GetClipboardText();
    }
    return text;
}

std::vector<std::uint8_t> CInputPage::CopyToGlobalMemory() {
    const std::string text = GetClipboardText();
    std::vector<std::uint8_t> block(text.begin(), text.end());
    block.push_back(0);
    return block;
}

void CInputPage::WriteText(std::string&) {}

// The type line has been read by whoever created this element. A measure key that names no
// element of the receiving project leaves the element without a link.
bool CInputPage::ReadText(std::string_view& text) {
    std::string_view nameLine;
    std::string_view commentLine;
    std::string_view measureKey;
    if (!TakeLine(text, nameLine) || !TakeLine(text, commentLine) || !TakeLine(text, measureKey)) {
        return false;
    }
    name = ValidUtf8(std::string(nameLine));
    comment = ValidUtf8(CommentFromLine(commentLine));
    if (!measureKey.empty()) {
        if (CInputPage* model = Root().FindByKey(measureKey)) {
            LinkToModel(model);
        }
    }
    return true;
}

bool CInputPage::ReadChildrenText(std::string_view& text, const std::function<CInputPage*(int type)>& create) {
    std::string_view countLine;
    if (!TakeLine(text, countLine)) {
        return false;
    }
    const std::optional<int> count = ParseInteger(countLine);
    if (!count || *count < 0 || (*count > 0 && CountAncestors() + 1 >= kMaxTextDepth)) {
        return false;
    }
    for (int i = 0; i < *count; ++i) {
        std::string_view typeLine;
        const std::optional<int> childType = TakeLine(text, typeLine) ? ParseInteger(typeLine) : std::nullopt;
        CInputPage* child = childType ? create(*childType) : nullptr;
        if (child == nullptr || !child->ReadText(text)) {
            return false;
        }
    }
    return true;
}
