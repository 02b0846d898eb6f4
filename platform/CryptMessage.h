// platform/CryptMessage.h: PKCS #7 messages in DER: detached signatures (SignedData) and messages
// encrypted for the holders of certificates (EnvelopedData), made and read by OpenSSL's libcrypto.
#pragma once

#include "platform/Certificate.h"
#include "platform/CertificateStore.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Algorithms are named by their object identifiers in dotted form ("1.2.840.113549.1.1.5").
// Every failure, also of a message that does not parse, answers nothing or false.

// A SignedData message over the content, without the content itself: one signer, whose
// certificate is included, signing with the signature algorithm given (its digest and key
// type), with no signed attributes. Needs the signer's private key.
std::optional<std::vector<std::uint8_t>> SignDetachedMessage(const CCertificate& signer,
                                                             std::string_view signatureAlgorithm,
                                                             std::span<const std::uint8_t> content);

// Whether the detached SignedData message signs the content, checked against the certificate
// the message includes, without any trust chain: who signed is for the caller to judge, and the
// signer's certificate is given for that when the signature matches.
bool VerifyDetachedMessage(std::span<const std::uint8_t> message, std::span<const std::uint8_t> content,
                           std::optional<CCertificate>* signer = nullptr);

// An EnvelopedData message of the content for the recipients, encrypted with the content
// algorithm given and its default key length; the content key goes to each recipient with its
// RSA key.
std::optional<std::vector<std::uint8_t>> EncryptMessage(std::span<const CCertificate> recipients,
                                                        std::string_view contentAlgorithm,
                                                        std::span<const std::uint8_t> content);

// The content of an EnvelopedData message, decrypted with the first certificate of the store that
// the message names as a recipient; the content key keeps the length it was sent with. The
// certificate used is given when asked.
std::optional<std::vector<std::uint8_t>> DecryptMessage(const ICertificateStore& store,
                                                        std::span<const std::uint8_t> message,
                                                        std::optional<CCertificate>* used = nullptr);
