// platform/Crypto.cpp: SHA-1, the key derivation from a SHA-1 hash, and AES-256-CBC.
#include "platform/Crypto.h"

#include "platform/OpenSsl.h"

#include <algorithm>
#include <limits>

namespace {

// Computes SHA-1 digests, derives an AES key from one, and encrypts or decrypts with AES-256-CBC.
// Both cipher directions run through one function and differ only in a flag, while the key
// derivation calls Sha1 twice. The functions keep no state between calls and answer nothing when a
// step in OpenSSL fails.
std::optional<std::vector<std::uint8_t>> RunAes256Cbc(bool encrypt, const CAes256Key& key, const CAesBlock& iv,
                                                      std::span<const std::uint8_t> data) {
    constexpr std::size_t kBlock = 16;
    // OpenSSL counts in int; the block held back leaves room for the padding.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kBlock) {
        return std::nullopt;
    }
    const CCipherHandle cipher(EVP_CIPHER_fetch(CryptoLibraryContext(), "AES-256-CBC", nullptr));
    const CCipherContextHandle context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::vector<std::uint8_t> out(data.size() + kBlock);
    int written = 0;
    int last = 0;
    const bool done = cipher && context &&
                      EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1 &&
                      EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) == 1 &&
                      EVP_CipherFinal_ex(context.get(), out.data() + written, &last) == 1;
    if (!done) {
        ForgetCryptoErrors();
        return std::nullopt;
    }
    // Encrypting 20 bytes gives 16 from the update and 16 from the final call, so 32; decrypting
    // those gives 16 and 4.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

} // namespace

std::optional<CSha1Digest> Sha1(std::span<const std::uint8_t> bytes) {
    CSha1Digest digest{};
    const CDigestHandle sha1(EVP_MD_fetch(CryptoLibraryContext(), "SHA1", nullptr));
    if (!sha1 || EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, sha1.get(), nullptr) != 1) {
        ForgetCryptoErrors();
        return std::nullopt;
    }
    return digest;
}

std::optional<CAes256Key> DeriveAes256KeyFromSha1(const CSha1Digest& hash) {
    std::array<std::uint8_t, 64> inner;
    std::array<std::uint8_t, 64> outer;
    // Bytes 20 to 63 keep the plain pad. A hash byte of 0xFF turns 0x36 into 0xC9 and 0x5C into
    // 0xA3.
    inner.fill(0x36);
    outer.fill(0x5C);
    for (std::size_t i = 0; i < hash.size(); ++i) {
        inner[i] ^= hash[i];
        outer[i] ^= hash[i];
    }
    const std::optional<CSha1Digest> first = Sha1(inner);
    const std::optional<CSha1Digest> second = Sha1(outer);
    if (!first || !second) {
        return std::nullopt;
    }
    CAes256Key key{};
    const auto rest = std::copy(first->begin(), first->end(), key.begin());
    // The first hash fills 20 of the 32 bytes, so 12 come from the second and its last 8 are
    // unused.
    std::copy_n(second->begin(), key.end() - rest, rest);
    return key;
}

std::optional<std::vector<std::uint8_t>> EncryptAes256Cbc(const CAes256Key& key, const CAesBlock& iv,
                                                          std::span<const std::uint8_t> data) {
    return RunAes256Cbc(true, key, iv, data);
}

std::optional<std::vector<std::uint8_t>> DecryptAes256Cbc(const CAes256Key& key, const CAesBlock& iv,
                                                          std::span<const std::uint8_t> data) {
    return RunAes256Cbc(false, key, iv, data);
}
