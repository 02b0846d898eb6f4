// platform/OpenSsl.h: what the platform's cryptography sources share about OpenSSL's libcrypto:
// owning handles, the library context they all work in, and memory buffers. Only source files
// of platform/ include it; no header another folder reaches may.
#pragma once

#include "platform/Certificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

template <class T, void (*Free)(T*)>
struct COpenSslFree {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using COpenSslHandle = std::unique_ptr<T, COpenSslFree<T, Free>>;

using CBioHandle = COpenSslHandle<BIO, BIO_free_all>;
using CCipherHandle = COpenSslHandle<EVP_CIPHER, EVP_CIPHER_free>;
using CCipherContextHandle = COpenSslHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;
using CDigestHandle = COpenSslHandle<EVP_MD, EVP_MD_free>;
using CKeyHandle = COpenSslHandle<EVP_PKEY, EVP_PKEY_free>;
using CPkcs7Handle = COpenSslHandle<PKCS7, PKCS7_free>;
using CX509Handle = COpenSslHandle<X509, X509_free>;

// The library context every operation fetches its algorithms from: the default provider and the
// legacy one (which keeps RC4), loaded into a context of our own so that the program's default
// context and its configuration stay as they are. Made on first use, kept to the end.
OSSL_LIB_CTX* CryptoLibraryContext();

// Drops OpenSSL's queued error reports of a failed call; failures answer with an empty result.
void ForgetCryptoErrors();

// A read-only memory buffer over the bytes (which must outlive it).
CBioHandle ReadBuffer(std::span<const std::uint8_t> bytes);
// An empty growing memory buffer, and what has been written to one.
CBioHandle WriteBuffer();
std::vector<std::uint8_t> BufferBytes(BIO* buffer);

// The OpenSSL objects behind a certificate: the certificate, and its private key when the holder
// has it. Shared by the copies of a CCertificate, never changed after it is made.
struct CCertificate::Impl {
    CX509Handle certificate;
    CKeyHandle key; // null without the private key
};
