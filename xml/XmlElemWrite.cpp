// xml/XmlElemWrite.cpp: the writer: one tag or item a line, CR LF line ends, indentation by the
// element's format, items placed before the child whose index equals their position.
#include "xml/XmlElem.h"

#include "xml/XmlProlog.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

struct WriteOptions {
    bool withChildren;
    bool raw;
    bool toFile; // the inline-text case exists only in files
};

// The count is within 0 to kMaxXmlIndentCount: SetFormat keeps it there.
std::string IndentUnit(const XmlFormat& format) {
    return std::string(static_cast<std::size_t>(format.indentCount), format.indentWithBlanks ? ' ' : '\t');
}

void Indent(std::string& out, const std::string& unit, int level) {
    for (int i = 0; i < level; ++i) {
        out += unit;
    }
}

// Writes the items of one kind from `next` on, in array order, while their position is at most
// `limit`; advances `next`.
template <class Item, class WriteItem>
void WriteItemsUpTo(std::span<const std::unique_ptr<Item>> items, std::size_t& next, int limit, WriteItem write) {
    for (; next < items.size() && items[next]->GetPosition() <= limit; ++next) {
        write(*items[next]);
    }
}

class ElementWriter {
public:
    ElementWriter(std::string& out, XmlElem& element, int level, const WriteOptions& options)
        : out(out), element(element), level(level), options(options), unit(IndentUnit(element.GetFormat())) {}
    void Write();

private:
    void WriteStartTag();
    bool IsInline() const;
    void WriteItemsUpTo(int limit, bool textBeforeCData);
    void WriteVerbatim(const char* open, const std::string& text, const char* close);
    void WriteText(const XmlTextItem& item);

    std::string& out;
    XmlElem& element;
    int level;
    const WriteOptions& options;
    std::string unit;
    std::size_t nextComment = 0;
    std::size_t nextText = 0;
    std::size_t nextCData = 0;
};

void WriteXmlElement(std::string& out, XmlElem& element, int level, const WriteOptions& options) {
    ElementWriter(out, element, level, options).Write();
}

void ElementWriter::Write() {
    element.ReloadAllChildren();
    WriteStartTag();
    const bool writeChildren = options.withChildren && element.GetChildCount() > 0;
    const bool hasContent = writeChildren || element.GetTextItemCount() > 0 || element.GetCommentCount() > 0 ||
                            element.GetCDataCount() > 0;
    if (!hasContent) {
        out += "/>\r\n";
        return;
    }
    const bool inlined = IsInline();
    out += inlined ? ">" : ">\r\n";
    for (int i = 0; writeChildren && i < element.GetChildCount(); ++i) {
        WriteItemsUpTo(i, true);
        if (XmlElem* child = element.GetChild(i)) {
            WriteXmlElement(out, *child, level + 1, options);
        }
    }
    WriteItemsUpTo(std::numeric_limits<int>::max(), false);
    if (!inlined) {
        Indent(out, unit, level);
    }
    out += "</" + element.GetName(options.raw) + ">\r\n";
}

void ElementWriter::WriteStartTag() {
    Indent(out, unit, level);
    out += '<';
    out += element.GetName(options.raw);
    for (const auto& attribute : element.GetAttributes()) {
        out += ' ' + attribute->GetName(options.raw) + "=\"" + attribute->GetValue(options.raw) + '"';
    }
}

// A file element whose only content is one text item, with the inline-text format, is one line.
bool ElementWriter::IsInline() const {
    return options.toFile && element.GetFormat().inlineText && element.GetTextItemCount() == 1 &&
           element.GetCommentCount() == 0 && element.GetCDataCount() == 0 && element.GetChildCount() == 0;
}

// Before a child: comments, text items, CDATA. After the last child: comments, CDATA, text items.
void ElementWriter::WriteItemsUpTo(int limit, bool textBeforeCData) {
    const auto comment = [this](const XmlCommentItem& item) { WriteVerbatim("<!--", item.GetText(), "-->"); };
    const auto cdata = [this](const XmlCDataItem& item) { WriteVerbatim("<![CDATA[", item.GetText(), "]]>"); };
    const auto text = [this](const XmlTextItem& item) { WriteText(item); };
    ::WriteItemsUpTo(element.GetComments(), nextComment, limit, comment);
    if (textBeforeCData) {
        ::WriteItemsUpTo(element.GetTextItems(), nextText, limit, text);
    }
    ::WriteItemsUpTo(element.GetCData(), nextCData, limit, cdata);
    ::WriteItemsUpTo(element.GetTextItems(), nextText, limit, text);
}

void ElementWriter::WriteVerbatim(const char* open, const std::string& text, const char* close) {
    Indent(out, unit, level + 1);
    out += open;
    out += text;
    out += close;
    out += "\r\n";
}

void ElementWriter::WriteText(const XmlTextItem& item) {
    if (element.GetFormat().inlineText) {
        out += item.GetText(options.raw);
        return;
    }
    Indent(out, unit, level + 1);
    out += item.GetText(options.raw);
    out += "\r\n";
}

} // namespace

void XmlElem::Export(std::string& out, bool withChildren, bool raw, XmlOutputKind kind, const XmlProlog* prolog) {
    ReloadAllChildren();
    if (prolog != nullptr) {
        prolog->Write(out, 0);
    }
    WriteXmlElement(out, *this, 0, {withChildren, raw, kind != XmlOutputKind::Memory});
    if (prolog != nullptr) {
        prolog->Write(out, 1);
    }
}

int XmlElem::SetFormat(const XmlFormat* newFormat) {
    if (newFormat != nullptr) {
        format = *newFormat;
    }
    format.indentCount = std::clamp(format.indentCount, 0, kMaxXmlIndentCount);
    for (const auto& child : children) {
        if (child) {
            child->SetFormat(newFormat);
        }
    }
    return GetChildCount();
}
