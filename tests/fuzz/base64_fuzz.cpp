// Base64 and typed attribute values of any content: decoding never fails, what is encoded decodes
// to the same bytes, and numbers read from any text are defined.
#include "xml/Base64.h"
#include "xml/XmlAttr.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::uint8_t> decoded = DecodeBase64(text);
    Require(decoded.size() <= size / 4 * 3);
    DecodeBase64Value(text);
    Require(DecodeBase64(EncodeBase64({data, size})) == std::vector<std::uint8_t>(data, data + size));

    XmlAttr attribute("a", text);
    attribute.GetInt();
    attribute.GetUInt();
    attribute.GetInt64();
    attribute.GetUInt64();
    Require(!std::isnan(attribute.GetDouble()));
    attribute.SetBinary({data, size});
    Require(attribute.GetBinary() == std::vector<std::uint8_t>(data, data + size));
    return 0;
}
