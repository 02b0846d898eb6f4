// xml/XmlParser.cpp: the one-pass tree builder, start-tag parsing and trimmed text items.
#include "xml/XmlParser.h"

#include "platform/Text.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"
#include "xml/XmlEscape.h"
#include "xml/XmlFile.h"
#include "xml/XmlProlog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr auto npos = std::string_view::npos;

enum class TagKind { Comment, Instruction, CData, End, Start };

struct Tag {
    TagKind kind;
    std::size_t begin; // the '<'
    std::size_t end;   // the '>' that ends the tag, npos when the text ends first
};

Tag EndOfTag(std::string_view text, TagKind kind, std::size_t begin, std::size_t from, std::string_view closing) {
    const std::size_t found = text.find(closing, begin + from);
    return {kind, begin, found == npos ? npos : found + closing.size() - 1};
}

// A start tag ends at the first '>' outside the quotes of its attribute values, which may hold
// '>'. Where a quote is left open, at its first '>': the tag is then refused as unreadable.
Tag ScanStartTag(std::string_view text, std::size_t begin) {
    char quote = 0;
    for (std::size_t i = begin + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return {TagKind::Start, begin, i};
        }
    }
    return EndOfTag(text, TagKind::Start, begin, 1, ">");
}

// A comment ends at "-->", CDATA at "]]>", a processing instruction at "?>", an end tag at its
// first '>', a start tag as ScanStartTag says.
Tag ScanTag(std::string_view text, std::size_t begin) {
    const std::string_view rest = text.substr(begin);
    if (rest.starts_with("<!--")) {
        return EndOfTag(text, TagKind::Comment, begin, 4, "-->");
    }
    if (rest.starts_with("<![CDATA[")) {
        return EndOfTag(text, TagKind::CData, begin, 9, "]]>");
    }
    if (rest.starts_with("<?")) {
        return EndOfTag(text, TagKind::Instruction, begin, 2, "?>");
    }
    if (rest.starts_with("</")) {
        return EndOfTag(text, TagKind::End, begin, 1, ">");
    }
    return ScanStartTag(text, begin);
}

// At most this many letters of a start tag that cannot be read are kept to be quoted.
constexpr std::size_t kMostQuotedTagLetters = 80;

// The tag's text without `front` characters after the '<' and `back` characters before the '>'.
std::string_view Body(std::string_view text, const Tag& tag, std::size_t front, std::size_t back) {
    const std::size_t first = tag.begin + front;
    const std::size_t last = tag.end - back;
    return first < last ? text.substr(first, last - first) : std::string_view{};
}

// The name of an attribute that the element has twice, if any; sorted, so that a tag of many
// attributes costs no more than its sorting.
std::optional<std::string> RepeatedAttribute(const XmlElem& element) {
    std::vector<std::string> names;
    names.reserve(element.GetAttributes().size());
    for (const auto& attribute : element.GetAttributes()) {
        names.push_back(attribute->GetName());
    }
    std::sort(names.begin(), names.end());
    const auto repeated = std::adjacent_find(names.begin(), names.end());
    return repeated == names.end() ? std::nullopt : std::optional<std::string>(*repeated);
}

// Builds the tree while it walks the tags. Elements join their parent when their start tag is
// met; the top-level element is held here until its end tag makes it the root.
class TreeBuilder {
public:
    TreeBuilder(std::string_view text, XmlProlog& prolog, const XmlElementBudget* budget)
        : text(text), prolog(prolog), budget(budget),
          itemsLeft(kXmlItemAllowance + text.size() / kXmlBytesPerItem) {}
    XmlParseResult Run();

private:
    bool Handle(const Tag& tag);
    bool OpenElement(const Tag& tag);
    void CloseElement(const Tag& tag);
    bool AddText(std::string_view piece, std::size_t position);
    void AddComment(std::string_view body);
    void AddCData(std::string_view body);
    XmlElem* Current() const { return open.empty() ? nullptr : open.back(); }
    void Fail(std::size_t position);
    void FailUnreadable(std::string_view tagText, std::size_t position);
    bool Spend(std::size_t items, std::size_t position);
    bool Charge(const XmlElem& element, std::size_t position);
    void TakeRoot(std::unique_ptr<XmlElem> element, std::size_t begin, const Tag& last);

    std::string_view text;
    XmlProlog& prolog;
    XmlParseResult result;
    std::unique_ptr<XmlElem> topLevel; // the top-level element whose end has not come yet
    std::size_t topLevelBegin = 0;
    std::vector<XmlElem*> open; // elements whose end has not come yet, outermost first
    bool elementSeen = false;
    const XmlElementBudget* budget; // null: no budget
    std::size_t itemsLeft;
    std::size_t charged = 0; // [bytes] of the budget
};

XmlParseResult TreeBuilder::Run() {
    std::size_t pos = 0;
    for (;;) {
        const std::size_t begin = text.find('<', pos);
        if (!AddText(text.substr(pos, begin == npos ? npos : begin - pos), pos) || begin == npos) {
            break;
        }
        const Tag tag = ScanTag(text, begin);
        if (tag.end == npos || !Handle(tag)) {
            break;
        }
        pos = tag.end + 1;
    }
    if (!open.empty() && result.status == 0) {
        Fail(topLevelBegin);
    }
    return std::move(result);
}

// Every tag but an end tag makes one item; a start tag's attributes are spent when it is read.
bool TreeBuilder::Handle(const Tag& tag) {
    if (tag.kind != TagKind::End && !Spend(1, tag.begin)) {
        return false;
    }
    switch (tag.kind) {
    case TagKind::Comment:
    case TagKind::Instruction:
        AddComment(Body(text, tag, 4, 2));
        return true;
    case TagKind::CData:
        AddCData(Body(text, tag, 9, 2));
        return true;
    case TagKind::End:
        CloseElement(tag);
        return true;
    case TagKind::Start:
        return OpenElement(tag);
    }
    return true;
}

bool TreeBuilder::OpenElement(const Tag& tag) {
    elementSeen = true;
    if (open.size() >= static_cast<std::size_t>(kMaxXmlDepth)) {
        Fail(tag.begin);
        result.tooDeep = true;
        return false;
    }
    const bool selfClosing = tag.end > tag.begin + 1 && text[tag.end - 1] == '/';
    const std::size_t length = selfClosing ? tag.end - 1 - tag.begin : tag.end + 1 - tag.begin;
    auto element = std::make_unique<XmlElem>();
    element->SetParent(Current());
    if (!element->ParseStartTag(text.substr(tag.begin, length), false)) {
        FailUnreadable(text.substr(tag.begin, tag.end + 1 - tag.begin), tag.begin);
        return false;
    }
    if (!Spend(element->GetAttributes().size(), tag.begin) || !Charge(*element, tag.begin)) {
        return false;
    }
    if (std::optional<std::string> repeated = RepeatedAttribute(*element)) {
        FailUnreadable(text.substr(tag.begin, tag.end + 1 - tag.begin), tag.begin);
        result.repeatedAttribute = std::move(*repeated);
        return false;
    }
    if (Current() != nullptr) {
        XmlElem* child = Current()->AddChild(std::move(element));
        if (!selfClosing) {
            open.push_back(child);
        }
    } else if (!selfClosing) {
        topLevel = std::move(element);
        topLevelBegin = tag.begin;
        open.push_back(topLevel.get());
    } else if (!result.root) {
        TakeRoot(std::move(element), tag.begin, tag);
    }
    return true;
}

// End tags are matched by depth: any end tag closes the innermost open element.
void TreeBuilder::CloseElement(const Tag& tag) {
    if (open.empty()) {
        return;
    }
    open.pop_back();
    if (open.empty()) {
        TakeRoot(std::move(topLevel), topLevelBegin, tag);
    }
}

void TreeBuilder::TakeRoot(std::unique_ptr<XmlElem> element, std::size_t begin, const Tag& last) {
    result.root = std::move(element);
    result.rootBegin = begin;
    result.rootEnd = last.end + 1;
}

bool TreeBuilder::AddText(std::string_view piece, std::size_t position) {
    XmlElem* element = Current();
    if (element == nullptr || piece.find_first_not_of(kWhiteSpace) == npos) {
        return true;
    }
    if (!Spend(1, position)) {
        return false;
    }
    AddTrimmedText(element, piece, element->GetChildCount());
    return true;
}

void TreeBuilder::AddComment(std::string_view body) {
    if (XmlElem* element = Current()) {
        element->AddCommentText(body, element->GetChildCount());
        return;
    }
    prolog.AddComment(std::make_unique<XmlCommentItem>(nullptr, 0, body), elementSeen ? 1 : 0);
}

void TreeBuilder::AddCData(std::string_view body) {
    if (XmlElem* element = Current()) {
        element->AddCDataText(body, element->GetChildCount());
    }
}

void TreeBuilder::Fail(std::size_t position) {
    result.status = 2;
    result.errorPosition = position;
}

void TreeBuilder::FailUnreadable(std::string_view tagText, std::size_t position) {
    Fail(position);
    result.unreadableTag = Utf8Left(tagText, kMostQuotedTagLetters);
    if (result.unreadableTag.size() < tagText.size()) {
        result.unreadableTag += "...";
    }
}

bool TreeBuilder::Spend(std::size_t items, std::size_t position) {
    if (items > itemsLeft) {
        Fail(position);
        result.tooLarge = true;
        return false;
    }
    itemsLeft -= items;
    return true;
}

bool TreeBuilder::Charge(const XmlElem& element, std::size_t position) {
    if (budget == nullptr) {
        return true;
    }
    const std::size_t cost = budget->cost(element);
    if (cost > budget->limit - std::min(charged, budget->limit)) {
        Fail(position);
        result.tooLarge = true;
        return false;
    }
    charged += cost;
    return true;
}

} // namespace

XmlParseResult ParseXmlElement(std::string_view text, XmlProlog& prolog, const XmlElementBudget* budget) {
    return TreeBuilder(text, prolog, budget).Run();
}

void AddTrimmedText(XmlElem* element, std::string_view text, int position) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (element == nullptr || first == npos) {
        return;
    }
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    element->AddTextItemText(text.substr(first, last + 1 - first), position, true);
}

namespace {

// What ends an attribute's name.
constexpr std::string_view kNameEnds = " \t\r\n/>\"'=";

// One attribute of a start tag as written: its name, its value between its quotes, the quote,
// and where it ends.
struct CAttributeText {
    std::string_view name;
    std::string_view value;
    char quote;
    std::size_t end;
};

// The attribute at `pos`: a name, '=' with white space allowed around it, and a value in double
// or single quotes; nothing when the text there is no such attribute.
std::optional<CAttributeText> ReadAttributeText(std::string_view text, std::size_t pos) {
    const std::size_t nameEnd = std::min(text.find_first_of(kNameEnds, pos), text.size());
    const std::size_t equals = std::min(text.find_first_not_of(kWhiteSpace, nameEnd), text.size());
    if (nameEnd == pos || equals == text.size() || text[equals] != '=') {
        return std::nullopt;
    }
    const std::size_t open = std::min(text.find_first_not_of(kWhiteSpace, equals + 1), text.size());
    const char quote = open < text.size() ? text[open] : '\0';
    const std::size_t close = quote == '"' || quote == '\'' ? text.find(quote, open + 1) : npos;
    if (close == npos) {
        return std::nullopt;
    }
    return CAttributeText{text.substr(pos, nameEnd - pos), text.substr(open + 1, close - open - 1), quote,
                          close + 1};
}

// A character of a value as it is kept: a tab is a blank, and a double quote in a value written
// in single quotes becomes a reference that the writer's double quotes can hold.
std::string_view KeptCharacter(const CAttributeText& attribute, std::size_t i) {
    const char c = attribute.value[i];
    if (c == '\t') {
        return " ";
    }
    return c == '"' && attribute.quote != '"' ? "&quot;" : attribute.value.substr(i, 1);
}

// The value as it is kept, escaped. A line break (CR LF as one, or a lone CR) written in the
// value is a blank, as XML normalizes a value; one written as a character reference is kept,
// since the reference stays escaped here. A value with a line break written in it keeps the
// breaks, as references, in `withLineBreaks` too: older exports wrote multi-line comments so.
struct CKeptValue {
    std::string value;
    std::string withLineBreaks; // empty when no line break was written in the value
};

CKeptValue KeptValue(const CAttributeText& attribute) {
    CKeptValue kept;
    kept.value.reserve(attribute.value.size());
    const std::string_view value = attribute.value;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (kept.withLineBreaks.empty()) {
                kept.withLineBreaks = kept.value;
            }
            kept.withLineBreaks += "&#10;";
            kept.value += ' ';
            continue;
        }
        const std::string_view written = KeptCharacter(attribute, i);
        kept.value += written;
        if (!kept.withLineBreaks.empty()) {
            kept.withLineBreaks += written;
        }
    }
    return kept;
}

// Whether what is left of a start tag at `pos` ends it: nothing, a '>', or a '/' before it.
bool EndsTag(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    return rest.empty() || rest == ">" || rest == "/" || rest == "/>";
}

} // namespace

bool XmlElem::ParseStartTag(std::string_view text, bool literal) {
    attributes.clear();
    DeleteChildren();
    comments.clear();
    literalName = literal;
    if (literal) {
        name = text;
        return true;
    }
    const std::size_t nameBegin = std::min(text.find_first_not_of('<'), text.size());
    const std::size_t nameEnd = std::min(text.find_first_of(" \t\r\n/>\"", nameBegin), text.size());
    name = EscapeXmlText(text.substr(nameBegin, nameEnd - nameBegin));
    for (std::size_t pos = nameEnd;;) {
        pos = std::min(text.find_first_not_of(kWhiteSpace, pos), text.size());
        if (EndsTag(text, pos)) {
            return true;
        }
        const std::optional<CAttributeText> attribute = ReadAttributeText(text, pos);
        if (!attribute) {
            return false;
        }
        const CKeptValue kept = KeptValue(*attribute);
        auto read = std::make_unique<XmlAttr>(attribute->name, kept.value, true);
        read->SetWrittenLineBreaks(kept.withLineBreaks);
        AddAttribute(std::move(read));
        pos = attribute->end;
    }
}

namespace {

// Parses an element of its own: what lies outside it is dropped.
XmlParseResult ParseDetached(std::string_view text) {
    XmlProlog dropped;
    return ParseXmlElement(text, dropped);
}

// A copy of the root without a parent, when the parse found one with its end.
std::unique_ptr<XmlElem> CopyOfRoot(const XmlParseResult& parsed) {
    return parsed.status == 0 && parsed.root ? parsed.root->Clone(nullptr) : nullptr;
}

} // namespace

// A declaration is read as an instruction and dropped.
std::unique_ptr<XmlElem> ElementFromText(std::string_view text) {
    const std::string repaired = RepairUtf8(text);
    const std::size_t first = repaired.find('<');
    return first == npos ? nullptr : CopyOfRoot(ParseDetached(std::string_view(repaired).substr(first)));
}

std::unique_ptr<XmlElem> SingleElementFromText(std::string_view text) {
    const std::string repaired = RepairUtf8(text);
    const std::string_view whole = std::string_view(repaired).substr(0, repaired.find_last_not_of(kWhiteSpace) + 1);
    if (!whole.starts_with('<')) {
        return nullptr;
    }
    const XmlParseResult parsed = ParseDetached(whole);
    return parsed.rootBegin == 0 && parsed.rootEnd == whole.size() ? CopyOfRoot(parsed) : nullptr;
}
