// xml/XmlFormat.h: how the writer lays out one element.
#pragma once

// Indent units per level are capped here.
constexpr int kMaxXmlIndentCount = 50;

struct XmlFormat {
    bool indentWithBlanks = false; // indent with blanks instead of tabs
    int indentCount = 1;           // characters per indent unit, 0 to kMaxXmlIndentCount
    bool inlineText = false;       // write text items without indentation and line end
};
