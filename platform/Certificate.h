// platform/Certificate.h: an X.509 certificate, with the holder's private key when it is known.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value: copies share the same certificate and key, which never change. The cryptography
// behind it stays inside the platform's sources (Certificate.cpp).
class CCertificate {
public:
    struct Impl;

    // From PEM text that holds a certificate and, in any order, optionally an unencrypted private
    // key. Nothing when there is no certificate, the text is not PEM, a key is encrypted or does
    // not belong to the certificate.
    static std::optional<CCertificate> FromPem(std::string_view pem);
    // A new RSA key of `bits` and a certificate for it, signed with itself, with `commonName` as
    // subject and issuer, a random serial number, valid from an hour ago for a year.
    static std::optional<CCertificate> CreateSelfSigned(std::string_view commonName, int bits = 2048);

    bool HasPrivateKey() const;
    // The subject in one line ("CN=Ola Nordmann").
    std::string GetSubject() const;
    // Whether both name the same certificate (same DER form).
    bool IsSameCertificate(const CCertificate& other) const;
    // The certificate in PEM, followed by the private key (unencrypted PKCS #8) when asked and known.
    std::string ToPem(bool withPrivateKey) const;

    // For the platform's cryptography sources only: Impl is defined in platform/OpenSsl.h.
    const Impl& GetImpl() const { return *impl; }
    explicit CCertificate(std::shared_ptr<const Impl> impl) : impl(std::move(impl)) {}

private:
    std::shared_ptr<const Impl> impl; // never null
};
