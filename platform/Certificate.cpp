// platform/Certificate.cpp: certificates and keys from PEM, self-signed certificates, PEM out.
#include "platform/Certificate.h"

#include "platform/OpenSsl.h"

#include <openssl/pem.h>
#include <openssl/rand.h>

#include <utility>

namespace {

using CInfoStack = STACK_OF(X509_INFO);

// Reads certificates and keys from PEM, makes self-signed pairs and writes them back as text, all
// through OpenSSL. Both ways in, FromPem and CreateSelfSigned, gather a certificate handle and a
// key handle and end in Make, which checks that the two belong together and puts them into a
// shared Impl. The methods further down only read that Impl. The helpers report failure by false
// or an empty result.
void FreeInfoStack(CInfoStack* stack) { sk_X509_INFO_pop_free(stack, X509_INFO_free); }

// Refuses every pass phrase, so that an encrypted key fails instead of asking on the terminal.
int NoPassPhrase(char*, int, int, void*) { return -1; }

// Takes over both handles. A null key is allowed and gives a certificate without one; a null
// certificate, or a key whose public half is not the certificate's, gives nothing.
std::optional<CCertificate> Make(CX509Handle certificate, CKeyHandle key) {
    if (!certificate || (key && X509_check_private_key(certificate.get(), key.get()) != 1)) {
        ForgetCryptoErrors();
        return std::nullopt;
    }
    auto impl = std::make_shared<CCertificate::Impl>();
    impl->certificate = std::move(certificate);
    impl->key = std::move(key);
    return CCertificate(std::move(impl));
}

// Takes the first certificate and the first private key of the PEM items, each moved out of its item.
void TakeFirst(CInfoStack* items, CX509Handle& certificate, CKeyHandle& key) {
    // Goes through all items, since a certificate and its key may stand in different ones. Of a
    // key, certificate A and certificate B it takes the key and A; B stays in the stack.
    for (int i = 0; i < sk_X509_INFO_num(items); ++i) {
        X509_INFO* item = sk_X509_INFO_value(items, i);
        if (!certificate && item->x509 != nullptr) {
            // The item is left with null, because FreeInfoStack frees what the items still own and
            // would free this certificate a second time.
            certificate.reset(std::exchange(item->x509, nullptr));
        }
        if (!key && item->x_pkey != nullptr && item->x_pkey->dec_pkey != nullptr) {
            key.reset(std::exchange(item->x_pkey->dec_pkey, nullptr));
        }
    }
}

bool SetName(X509* certificate, std::string_view commonName) {
    // This name belongs to the certificate and is filled in place. The issuer becomes a copy of
    // it, so the entry must be added first.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* text = reinterpret_cast<const unsigned char*>(commonName.data());
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, text, static_cast<int>(commonName.size()), -1, 0) == 1 &&
           X509_set_issuer_name(certificate, name) == 1;
}

bool SetSerialAndValidity(X509* certificate) {
    unsigned char serial[8];
    if (RAND_bytes_ex(CryptoLibraryContext(), serial, sizeof serial, 0) != 1) {
        return false;
    }
    serial[0] &= 0x7F; // a positive number
    COpenSslHandle<BIGNUM, BN_free> number(BN_bin2bn(serial, sizeof serial, nullptr));
    // Both times count from now: 3,600 seconds back, which allows for clocks running behind, and
    // 31,536,000 seconds ahead.
    return number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate)) != nullptr &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), 365L * 24 * 3600) != nullptr;
}

} // namespace

std::optional<CCertificate> CCertificate::FromPem(std::string_view pem) {
    const CBioHandle input = ReadBuffer({reinterpret_cast<const std::uint8_t*>(pem.data()), pem.size()});
    if (!input) {
        return std::nullopt;
    }
    const std::unique_ptr<CInfoStack, decltype(&FreeInfoStack)> items(
        PEM_X509_INFO_read_bio_ex(input.get(), nullptr, NoPassPhrase, nullptr, CryptoLibraryContext(), nullptr),
        FreeInfoStack);
    CX509Handle certificate;
    CKeyHandle key;
    if (items) {
        TakeFirst(items.get(), certificate, key);
    }
    return Make(std::move(certificate), std::move(key));
}

std::optional<CCertificate> CCertificate::CreateSelfSigned(std::string_view commonName, int bits) {
    OSSL_LIB_CTX* context = CryptoLibraryContext();
    // The call is variadic and reads the RSA size as a size_t, so the cast must stay.
    CKeyHandle key(EVP_PKEY_Q_keygen(context, nullptr, "RSA", static_cast<std::size_t>(bits)));
    CX509Handle certificate(X509_new_ex(context, nullptr));
    // The signature covers the fields set before it, so X509_sign comes last. It returns the
    // signature's length, hence the test for more than 0.
    const bool made = key && certificate && X509_set_version(certificate.get(), X509_VERSION_3) == 1 &&
                      SetSerialAndValidity(certificate.get()) && SetName(certificate.get(), commonName) &&
                      X509_set_pubkey(certificate.get(), key.get()) == 1 &&
                      X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
    if (!made) {
        ForgetCryptoErrors();
        return std::nullopt;
    }
    return Make(std::move(certificate), std::move(key));
}

bool CCertificate::HasPrivateKey() const { return impl->key != nullptr; }

std::string CCertificate::GetSubject() const {
    const CBioHandle out = WriteBuffer();
    // Without ESC_MSB, letters outside ASCII stay readable UTF-8; with it, "ø" would come out as
    // \C3\B8.
    X509_NAME_print_ex(out.get(), X509_get_subject_name(impl->certificate.get()), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    const std::vector<std::uint8_t> bytes = BufferBytes(out.get());
    return std::string(bytes.begin(), bytes.end());
}

// Keys play no part: a certificate with its private key equals the same one without.
bool CCertificate::IsSameCertificate(const CCertificate& other) const {
    return X509_cmp(impl->certificate.get(), other.impl->certificate.get()) == 0;
}

std::string CCertificate::ToPem(bool withPrivateKey) const {
    const CBioHandle out = WriteBuffer();
    PEM_write_bio_X509(out.get(), impl->certificate.get());
    if (withPrivateKey && impl->key) {
        PEM_write_bio_PrivateKey(out.get(), impl->key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }
    const std::vector<std::uint8_t> bytes = BufferBytes(out.get());
    return std::string(bytes.begin(), bytes.end());
}
