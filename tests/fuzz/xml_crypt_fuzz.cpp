// Protected elements of any content: a certificate-encrypted "v", a "__signature__" and a
// password-encrypted text item, each given either as the stored Base64 text or as raw message
// bytes (the first input byte chooses). Every operation answers null or false, or an element.
#include "platform/Certificate.h"
#include "platform/CertificateStore.h"
#include "xml/Base64.h"
#include "xml/XmlElem.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

const CMemoryCertificateStore& Store() {
    static const CMemoryCertificateStore store = [] {
        CMemoryCertificateStore made;
        const std::optional<CCertificate> holder = CCertificate::CreateSelfSigned("Fuzz", 1024);
        if (!holder) {
            std::abort();
        }
        made.Add(*holder);
        return made;
    }();
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const bool stored = (data[0] & 1) != 0;
    const std::string value = stored ? std::string(bytes.begin(), bytes.end()) : EncodeBase64Value(bytes);

    XmlElem element("<sone navn=\"A\"/>");
    element.AddAttributeNamed("v", value);
    element.AddAttributeNamed("__signature__", value);
    element.AddTextItemText(stored ? value : EncodeBase64(bytes), 0, true);
    std::optional<CCertificate> certificate;
    element.DecryptWithCertificate(-1, Store(), &certificate);
    element.VerifySignature(-1, &certificate);
    element.DecryptWithPassword("hemmelig");
    return 0;
}
