// xml/XmlCrypt.h: the password encryption of the XML library over bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Encrypts or decrypts the data with AES-256 in CBC mode, PKCS #7 padding and an IV of 16 zero
// bytes, the key derived from the SHA-1 hash of the password bytes as a cryptographic service
// provider derives an AES key from a hash (DeriveAes256KeyFromSha1). Neither salt nor IV is
// stored: the same password and data always give the same ciphertext, which files written
// elsewhere rely on. Nothing for empty data, or when decryption does not check out.
std::optional<std::vector<std::uint8_t>> XmlCryptWithPassword(bool decrypt, std::string_view password,
                                                             std::span<const std::uint8_t> data);
