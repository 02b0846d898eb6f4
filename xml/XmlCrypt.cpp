// xml/XmlCrypt.cpp: the password encryption's fixed parameters over the platform's cipher.
#include "xml/XmlCrypt.h"

#include "platform/Crypto.h"
#include "xml/Base64.h"

// Hashes the password, derives the key from the hash and runs the cipher over the data in the
// chosen direction.
std::optional<std::vector<std::uint8_t>> XmlCryptWithPassword(bool decrypt, std::string_view password,
                                                             std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return std::nullopt;
    }
    const std::optional<CSha1Digest> hash = Sha1(BytesOf(password));
    // A failed hash skips the derivation, so the one test of key below covers both steps.
    const std::optional<CAes256Key> key = hash ? DeriveAes256KeyFromSha1(*hash) : std::nullopt;
    if (!key) {
        return std::nullopt;
    }
    constexpr CAesBlock kZeroIv{};
    return decrypt ? DecryptAes256Cbc(*key, kZeroIv, data) : EncryptAes256Cbc(*key, kZeroIv, data);
}
