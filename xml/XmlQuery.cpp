// xml/XmlQuery.cpp: conditions of the element query, the candidates of a query and the query.
#include "xml/XmlQuery.h"

#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"
#include "xml/XmlNumberText.h"

#include <algorithm>

namespace {

bool Compare(int actual, std::string_view op, int value) {
    if (op == "==") {
        return actual == value;
    }
    if (op == "!=") {
        return actual != value;
    }
    if (op == ">=") {
        return actual >= value;
    }
    if (op == "<=") {
        return actual <= value;
    }
    if (op == "<") {
        return actual < value;
    }
    if (op == ">") {
        return actual > value;
    }
    return true;
}

// A text that reads 0 without starting with '0' is no number.
bool IsNumber(std::string_view text) { return TextToInt(text) != 0 || text.starts_with('0'); }

// What the item of a triple is for the element: "?" its name, "!" its path, "~n" its text item n,
// anything else the value of its attribute of that name; empty for what it lacks.
std::string ItemText(XmlElem& element, std::string_view item) {
    if (item == "?") {
        return element.GetName();
    }
    if (item == "!") {
        return element.GetPath();
    }
    if (item.starts_with('~')) {
        const XmlTextItem* text = element.GetTextItem(TextToInt(item.substr(1)));
        return text ? text->GetText() : std::string();
    }
    const XmlAttr* attribute = element.FindAttribute(item);
    return attribute ? attribute->GetValue() : std::string();
}

struct Triple {
    std::string_view item;
    std::string_view op;
    std::string_view value;
    std::size_t end; // where the value ends in the condition
};

// The triple that starts at `pos`; nothing when the item or the operator has no blank after it.
// A quoted value runs to just past its closing quote (to the end without one), any other value
// to the next blank.
std::optional<Triple> ReadTriple(std::string_view condition, std::size_t pos) {
    const std::size_t itemEnd = condition.find(' ', pos);
    const std::size_t opEnd = itemEnd == std::string_view::npos ? itemEnd : condition.find(' ', itemEnd + 1);
    if (opEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t valueBegin = opEnd + 1;
    std::size_t valueEnd = condition.find(' ', valueBegin);
    if (valueBegin < condition.size() && condition[valueBegin] == '"') {
        valueEnd = condition.find('"', valueBegin + 1);
        valueEnd = valueEnd == std::string_view::npos ? valueEnd : valueEnd + 1;
    }
    valueEnd = std::min(valueEnd, condition.size());
    return Triple{condition.substr(pos, itemEnd - pos), condition.substr(itemEnd + 1, opEnd - itemEnd - 1),
                  condition.substr(valueBegin, valueEnd - valueBegin), valueEnd};
}

} // namespace

bool EvaluateXmlCondition(std::string_view actual, std::string_view op, std::string_view value) {
    if (value.starts_with('"')) {
        std::string_view pattern = value.substr(1);
        if (!pattern.empty()) {
            pattern.remove_suffix(1);
        }
        if (op == "==" || op == "!=") {
            return MatchWildcardPattern(actual, pattern) == (op == "==");
        }
        return true;
    }
    if (!IsNumber(actual) || !IsNumber(value)) {
        return false;
    }
    return Compare(TextToInt(actual), op, TextToInt(value));
}

int XmlElem::Query(std::string_view condition, std::vector<XmlElem*>* out, int depth) {
    std::vector<XmlElem*> candidates;
    CollectDescendants(candidates, depth);
    for (std::size_t pos = 0;;) {
        const std::optional<Triple> triple = ReadTriple(condition, pos);
        if (!triple) {
            break;
        }
        std::erase_if(candidates, [&triple](XmlElem* candidate) {
            return !EvaluateXmlCondition(ItemText(*candidate, triple->item), triple->op, triple->value);
        });
        if (triple->end >= condition.size()) {
            break;
        }
        pos = triple->end + 1; // past the blank that ends the value
    }
    const int count = static_cast<int>(candidates.size());
    if (out != nullptr) {
        *out = std::move(candidates);
    }
    return count;
}

int XmlElem::CollectDescendants(std::vector<XmlElem*>& out, int depth) {
    if (depth == 0) {
        return 0;
    }
    const std::size_t before = out.size();
    for (const XmlChildPtr& child : children) {
        if (child) {
            child->CollectDescendants(out, depth < 0 ? -1 : depth - 1);
            out.push_back(child.get());
        }
    }
    return static_cast<int>(out.size() - before);
}

int XmlElem::CountDescendants(int depth) const {
    int count = GetChildCount();
    if (depth == 0) {
        return count;
    }
    for (const XmlChildPtr& child : children) {
        count += child ? child->CountDescendants(depth < 0 ? -1 : depth - 1) : 0;
    }
    return count;
}

int XmlDoc::Query(std::string_view path, std::string_view condition, std::vector<XmlElem*>* out, int depth) const {
    XmlElem* element = root ? root->FindElementByPath(path) : nullptr;
    if (element == nullptr) {
        if (out != nullptr) {
            out->clear();
        }
        return 0;
    }
    return element->Query(condition, out, depth);
}
