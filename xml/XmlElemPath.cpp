// xml/XmlElemPath.cpp: an element's path from its root, and the element at a path.
#include "xml/XmlElem.h"

#include "xml/XmlPath.h"


// The steps are views into the path, which must outlive them. An empty path has no steps, while
// two adjacent separators give an empty step.
std::vector<std::string_view> SplitXmlPath(std::string_view path) {
    std::vector<std::string_view> steps;
    if (path.empty()) {
        return steps;
    }
    for (std::size_t begin = 0;;) {
        const std::size_t end = path.find(kXmlPathSeparator, begin);
        steps.push_back(path.substr(begin, end - begin));
        if (end == std::string_view::npos) {
            return steps;
        }
        begin = end + 1;
    }
}

// The root's name is left out, so a root has an empty path. Names are collected upwards and
// written in reverse.
std::string XmlElem::GetPath(bool raw) const {
    std::vector<const XmlElem*> chain;
    for (const XmlElem* element = this; element->parent != nullptr; element = element->parent) {
        chain.push_back(element);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) {
            path += kXmlPathSeparator;
        }
        path += (*it)->GetName(raw);
    }
    return path;
}

// The path starts below this element, and an empty one returns the element itself. Each step takes
// the first child of that name, so later namesakes cannot be reached.
XmlElem* XmlElem::FindElementByPath(std::string_view path) {
    XmlElem* element = this;
    for (const std::string_view step : SplitXmlPath(path)) {
        element = element->GetChild(element->IndexOfChildByName(step));
        if (element == nullptr) {
            return nullptr;
        }
    }
    return element;
}
