// xml/XmlDocLoad.cpp: loading a document from a file or a text.
#include "xml/XmlDoc.h"

#include "xml/XmlFile.h"
#include "xml/XmlParser.h"

namespace {

// Where the declaration "<?...?>" ends (just past "?>") when the text begins with one, after an
// optional UTF-8 mark and white space; 0 when it has none.
std::size_t DeclarationEnd(std::string_view text) {
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    start = std::min(text.find_first_not_of(" \t\r\n", start), text.size());
    if (!text.substr(start).starts_with("<?")) {
        return 0;
    }
    const std::size_t end = text.find("?>", start + 2);
    return end == std::string_view::npos ? 0 : end + 2;
}

} // namespace

void XmlDoc::LoadDefaults() {
    prolog = std::make_unique<XmlProlog>(kDefaultXmlDeclaration);
    root = std::make_unique<XmlElem>("root");
}

void XmlDoc::Load(std::string_view source, XmlLoadKind kind) {
    Clear();
    ForgetParse();
    std::string text;
    if (kind == XmlLoadKind::Text) {
        text = RepairUtf8(source);
    } else {
        fileName = source;
        const XmlFileState state = ReadXmlFile(fileName, text, &refusedFileSize);
        if (state != XmlFileState::Read) {
            LoadDefaults();
            if (state != XmlFileState::Missing) {
                parseStatus = 1;
                fileName.clear();
            }
            return;
        }
    }
    if (kind == XmlLoadKind::Text && text.empty()) {
        LoadDefaults();
        return;
    }
    ParseText(text);
}

// A text without declaration or without any '<' gives status 1 and loses the file name, so that
// a file that was not written as XML is not saved over by default.
void XmlDoc::ParseText(std::string_view text) {
    std::size_t pos = DeclarationEnd(text);
    if (pos == 0) {
        fileName.clear();
        parseStatus = 1;
        // A text without declaration gets the default one after the UTF-8 mark.
        prolog = std::make_unique<XmlProlog>("\xEF\xBB\xBF" + std::string(kDefaultXmlDeclaration));
    } else {
        prolog = std::make_unique<XmlProlog>(text.substr(0, pos));
    }
    pos = text.find('<', pos);
    if (pos == std::string_view::npos) {
        fileName.clear();
        parseStatus = 1;
        root = std::make_unique<XmlElem>("root");
        return;
    }
    XmlParseResult parsed = ParseXmlElement(text.substr(pos), *prolog, elementBudget ? &*elementBudget : nullptr);
    root = std::move(parsed.root);
    tooLarge = parsed.tooLarge;
    tooDeep = parsed.tooDeep;
    unreadableTag = std::move(parsed.unreadableTag);
    repeatedAttribute = std::move(parsed.repeatedAttribute);
    if (parsed.status != 0) {
        parseStatus = parsed.status;
        errorPosition = pos + parsed.errorPosition;
    }
}
