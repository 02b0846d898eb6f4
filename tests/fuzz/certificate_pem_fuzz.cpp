// Files of the personal certificate store, of any content: read without harm; what is read is a
// certificate whose PEM form reads back to the same certificate.
#include "platform/Certificate.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<CCertificate> certificate =
        CCertificate::FromPem(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!certificate) {
        return 0;
    }
    const std::optional<CCertificate> again = CCertificate::FromPem(certificate->ToPem(true));
    if (!again || !again->IsSameCertificate(*certificate) || again->HasPrivateKey() != certificate->HasPrivateKey()) {
        std::abort();
    }
    return 0;
}
