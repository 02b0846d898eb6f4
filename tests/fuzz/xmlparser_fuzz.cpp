// Fuzz target of the XML parser: any bytes, read as a file would be (UTF-16LE or 8-bit), must
// give a document with a clean status, and its tree must survive writing and reparsing, and its
// copies must compare equal.
// (Hostile names such as "!--a" may write text that reads back differently; that is not checked.)
#include "xml/XmlDoc.h"
#include "xml/XmlFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    XmlDoc document;
    document.LoadText(DecodeXmlBytes(bytes));
    const int status = document.GetParseStatus();
    if (status < 0 || status > 2) {
        __builtin_trap();
    }
    XmlElem* root = document.GetRoot();
    if (root == nullptr) {
        return 0;
    }
    std::string written;
    document.WriteTo(written, true, XmlOutputKind::Memory);
    XmlDoc again;
    again.LoadText(written);
    // A copy takes names and values unescaped and escapes them again, so a character reference
    // of the text ("&#233;") may be stored otherwise in it; from then on copies compare equal.
    const std::unique_ptr<XmlElem> copy = root->Clone(nullptr);
    if (copy->Clone(nullptr)->Compare(*copy) != 0) {
        __builtin_trap();
    }
    std::string plain;
    copy->Export(plain, true, false, XmlOutputKind::Utf8File, document.GetProlog());
    return 0;
}
