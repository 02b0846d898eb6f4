// xml/XmlDocSave.cpp: writing a document to memory and saving it to a file.
#include "xml/XmlDoc.h"

#include "platform/Text.h"
#include "xml/XmlFile.h"

namespace {

// The bytes of a file of the kind: UTF-8 as it stands, or FF FE and UTF-16LE.
std::string FileBytes(const std::string& text, XmlOutputKind kind) {
    if (kind != XmlOutputKind::Utf16File) {
        return text;
    }
    const std::u16string units = Utf8ToUtf16(text);
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * units.size());
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

bool XmlDoc::Save(std::string_view path, bool raw, XmlOutputKind kind) {
    const std::string target(path.empty() ? std::string_view(fileName) : path);
    if (kind == XmlOutputKind::Memory || target.empty()) {
        return false;
    }
    return SaveXmlFile(target, GetFileBytes(raw, kind));
}

std::string XmlDoc::GetFileBytes(bool raw, XmlOutputKind kind) {
    if (prolog) {
        prolog->SetEncoding(kind == XmlOutputKind::Utf16File ? "UTF-16" : "UTF-8");
    }
    std::string text;
    WriteTo(text, raw, kind);
    return FileBytes(text, kind);
}

void XmlDoc::WriteTo(std::string& out, bool raw, XmlOutputKind kind) {
    if (root) {
        root->Export(out, true, raw, kind, prolog.get());
    } else if (prolog) {
        prolog->Write(out, 0);
        prolog->Write(out, 1);
    }
}

void XmlDoc::SetFormat(const XmlFormat* format) {
    if (root) {
        root->SetFormat(format);
    }
}
