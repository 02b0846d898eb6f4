// platform/Crypto.h: the hash and the block cipher the XML library's password protection is made
// of, computed by OpenSSL's libcrypto.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using CSha1Digest = std::array<std::uint8_t, 20>;
using CAes256Key = std::array<std::uint8_t, 32>;
using CAesBlock = std::array<std::uint8_t, 16>;

// Nothing only when the library cannot compute (out of memory).
std::optional<CSha1Digest> Sha1(std::span<const std::uint8_t> bytes);

// The key that a cryptographic service provider derives for a cipher from a SHA-1 hash when the
// key needs more bytes than the hash has: two 64-byte pads of 0x36 and 0x5C with the hash XORed
// into their first 20 bytes, hashed each; the key is the first bytes of the two hashes in a row.
std::optional<CAes256Key> DeriveAes256KeyFromSha1(const CSha1Digest& hash);

// AES-256 in CBC mode with PKCS #7 padding. Decryption answers nothing when the padding does not
// check out (the usual sign of a wrong key) or the data are no whole number of blocks.
std::optional<std::vector<std::uint8_t>> EncryptAes256Cbc(const CAes256Key& key, const CAesBlock& iv,
                                                          std::span<const std::uint8_t> data);
std::optional<std::vector<std::uint8_t>> DecryptAes256Cbc(const CAes256Key& key, const CAesBlock& iv,
                                                          std::span<const std::uint8_t> data);
