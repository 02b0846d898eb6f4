// Test helper: RSA 2048 keys with self-signed certificates, made once per test program, so that
// no key material is kept in the repository.
#pragma once

#include "platform/Certificate.h"

#include <array>
#include <cstdlib>

namespace testcert {

// Three holders: 0 Kari, 1 Ola, 2 Per.
inline const CCertificate& Holder(std::size_t which) {
    static const std::array<CCertificate, 3> holders = [] {
        const auto make = [](const char* name) {
            std::optional<CCertificate> made = CCertificate::CreateSelfSigned(name);
            if (!made) {
                std::abort(); // nothing can be tested without them
            }
            return *made;
        };
        return std::array<CCertificate, 3>{make("Kari Nordmann"), make("Ola Nordmann"), make("Per Hansen")};
    }();
    return holders.at(which);
}

// The same certificate without its private key, as a peer knows it.
inline CCertificate Public(std::size_t which) { return *CCertificate::FromPem(Holder(which).ToPem(false)); }

} // namespace testcert
