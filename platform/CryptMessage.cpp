// platform/CryptMessage.cpp: PKCS #7 signed and enveloped messages over OpenSSL.
#include "platform/CryptMessage.h"

#include "platform/OpenSsl.h"

#include <openssl/objects.h>

#include <climits>
#include <string>

namespace {

// Signs, verifies, encrypts and decrypts PKCS #7 messages. On the way out, an object identifier
// becomes a fetched digest or cipher, OpenSSL builds the message around the content, and Der turns
// it into bytes. On the way in, Parse decodes the bytes before a signature is checked or a key is
// tried. OpenSSL is lent the certificates and keys held by CCertificate objects, so those must
// stay alive until the call is done.
void FreeCertificateList(STACK_OF(X509) * list) { sk_X509_free(list); } // the entries are borrowed
using CCertificateList = COpenSslHandle<STACK_OF(X509), FreeCertificateList>;
using CStoreHandle = COpenSslHandle<X509_STORE, X509_STORE_free>;

// The copy supplies the terminating null that OBJ_txt2nid needs and a view may lack. An unknown
// identifier gives NID_undef.
int NidOf(std::string_view objectIdentifier) { return OBJ_txt2nid(std::string(objectIdentifier).c_str()); }

// Finds the digest half of a signature algorithm: 1.2.840.113549.1.1.5, RSA with SHA-1, gives
// SHA-1. An unknown identifier gives null.
CDigestHandle DigestOfSignature(std::string_view signatureAlgorithm) {
    int digest = NID_undef;
    if (OBJ_find_sigid_algs(NidOf(signatureAlgorithm), &digest, nullptr) != 1) {
        return nullptr;
    }
    return CDigestHandle(EVP_MD_fetch(CryptoLibraryContext(), OBJ_nid2sn(digest), nullptr));
}

CCipherHandle CipherOf(std::string_view contentAlgorithm) {
    const int nid = NidOf(contentAlgorithm);
    if (nid == NID_undef) {
        return nullptr;
    }
    return CCipherHandle(EVP_CIPHER_fetch(CryptoLibraryContext(), OBJ_nid2sn(nid), nullptr));
}

// Encodes in two passes: the first only measures, the second writes into a vector of that size. A
// null message gives nothing.
std::optional<std::vector<std::uint8_t>> Der(PKCS7* message) {
    const int size = message == nullptr ? 0 : i2d_PKCS7(message, nullptr);
    if (size <= 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> der(static_cast<std::size_t>(size));
    // i2d_PKCS7 moves this pointer past the bytes it writes, so it works on a copy of the vector's
    // address.
    unsigned char* out = der.data();
    if (i2d_PKCS7(message, &out) != size) {
        return std::nullopt;
    }
    return der;
}

// The message, made in our library context so that decoding it fetches its algorithms there.
CPkcs7Handle Parse(std::span<const std::uint8_t> der) {
    // The decoder takes the length as a long, so a larger size must be turned away before the
    // cast.
    if (der.empty() || der.size() > static_cast<std::size_t>(LONG_MAX)) {
        return nullptr;
    }
    PKCS7* message = PKCS7_new_ex(CryptoLibraryContext(), nullptr);
    const unsigned char* in = der.data();
    if (message != nullptr && d2i_PKCS7(&message, &in, static_cast<long>(der.size())) == nullptr) {
        PKCS7_free(message); // a failed decode has freed it and left null
        return nullptr;
    }
    return CPkcs7Handle(message);
}

std::optional<std::vector<std::uint8_t>> Failed() {
    ForgetCryptoErrors();
    return std::nullopt;
}

// PKCS7_get0_signers lends certificates that the message owns. The extra reference lets the
// returned certificate outlive the message; it carries no private key.
CCertificate FirstSigner(PKCS7* message) {
    const CCertificateList signers(PKCS7_get0_signers(message, nullptr, 0));
    auto impl = std::make_shared<CCertificate::Impl>();
    X509* first = signers ? sk_X509_value(signers.get(), 0) : nullptr;
    if (first != nullptr && X509_up_ref(first) == 1) {
        impl->certificate.reset(first);
    }
    return CCertificate(std::move(impl));
}

} // namespace

std::optional<std::vector<std::uint8_t>> SignDetachedMessage(const CCertificate& signer,
                                                             std::string_view signatureAlgorithm,
                                                             std::span<const std::uint8_t> content) {
    // Without signed attributes the signature is made over the digest of the content itself.
    // PKCS7_BINARY keeps line ends from being rewritten, which would change that digest.
    constexpr int kFlags = PKCS7_DETACHED | PKCS7_BINARY | PKCS7_NOATTR | PKCS7_NOSMIMECAP;
    const CCertificate::Impl& holder = signer.GetImpl();
    const CDigestHandle digest = DigestOfSignature(signatureAlgorithm);
    const CBioHandle input = ReadBuffer(content);
    if (!holder.key || !digest || !input) {
        return Failed();
    }
    // PKCS7_PARTIAL leaves the message open, so that the signer can be added with the chosen
    // digest instead of a default one. Only PKCS7_final reads the content and signs, so it must
    // come after the signer.
    const CPkcs7Handle message(
        PKCS7_sign_ex(nullptr, nullptr, nullptr, nullptr, kFlags | PKCS7_PARTIAL, CryptoLibraryContext(), nullptr));
    const bool signedOk =
        message &&
        PKCS7_sign_add_signer(message.get(), holder.certificate.get(), holder.key.get(), digest.get(), kFlags) != nullptr &&
        PKCS7_final(message.get(), input.get(), kFlags) == 1;
    return signedOk ? Der(message.get()) : Failed();
}

bool VerifyDetachedMessage(std::span<const std::uint8_t> message, std::span<const std::uint8_t> content,
                           std::optional<CCertificate>* signer) {
    const CPkcs7Handle parsed = Parse(message);
    const CBioHandle input = ReadBuffer(content);
    // The store can stay empty because PKCS7_NOVERIFY leaves out the certificate chain; the
    // signature over the content is still checked.
    const CStoreHandle noAnchors(X509_STORE_new());
    const bool verified = parsed && input && noAnchors && PKCS7_type_is_signed(parsed.get()) &&
                          PKCS7_verify(parsed.get(), nullptr, noAnchors.get(), input.get(), nullptr,
                                       PKCS7_NOVERIFY | PKCS7_BINARY) == 1;
    if (!verified) {
        ForgetCryptoErrors();
        return false;
    }
    if (signer != nullptr) {
        *signer = FirstSigner(parsed.get());
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> EncryptMessage(std::span<const CCertificate> recipients,
                                                        std::string_view contentAlgorithm,
                                                        std::span<const std::uint8_t> content) {
    const CCipherHandle cipher = CipherOf(contentAlgorithm);
    const CBioHandle input = ReadBuffer(content);
    const CCertificateList list(sk_X509_new_null());
    // With no recipients the content key would be sent to nobody and the message could not be
    // read, so that counts as a failure.
    if (recipients.empty() || !cipher || !input || !list) {
        return Failed();
    }
    for (const CCertificate& recipient : recipients) {
        // The push adds no reference: the list borrows from recipients and frees only itself. If
        // one push fails, the whole message is given up rather than made with a recipient left
        // out.
        if (sk_X509_push(list.get(), recipient.GetImpl().certificate.get()) <= 0) {
            return Failed();
        }
    }
    const CPkcs7Handle message(
        PKCS7_encrypt_ex(list.get(), input.get(), cipher.get(), PKCS7_BINARY, CryptoLibraryContext(), nullptr));
    return message ? Der(message.get()) : Failed();
}

std::optional<std::vector<std::uint8_t>> DecryptMessage(const ICertificateStore& store,
                                                        std::span<const std::uint8_t> message,
                                                        std::optional<CCertificate>* used) {
    const CPkcs7Handle parsed = Parse(message);
    if (!parsed || !PKCS7_type_is_enveloped(parsed.get())) {
        return Failed();
    }
    // Tries the certificates in the store's order and stops at the first that decrypts; one
    // without a key is passed over.
    for (const CCertificate& holder : store.GetCertificates()) {
        const CCertificate::Impl& impl = holder.GetImpl();
        // Each try gets a new buffer, so nothing written by a failed one can end up in the answer.
        const CBioHandle output = WriteBuffer();
        // Names no recipient of the message: the call refuses this certificate.
        if (impl.key && output &&
            PKCS7_decrypt(parsed.get(), impl.key.get(), impl.certificate.get(), output.get(), PKCS7_BINARY) == 1) {
            if (used != nullptr) {
                *used = holder;
            }
            return BufferBytes(output.get());
        }
        // A refusal is an ordinary outcome here, so its errors are dropped before the next
        // certificate is tried.
        ForgetCryptoErrors();
    }
    return std::nullopt;
}
