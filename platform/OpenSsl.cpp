// platform/OpenSsl.cpp: the library context of the platform's cryptography, and memory buffers.
#include "platform/OpenSsl.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include <limits>

namespace {

// Owns the context and the two providers loaded into it; they go before the context does.
class CCryptoLibrary {
public:
    CCryptoLibrary()
        : context(OSSL_LIB_CTX_new()), defaults(OSSL_PROVIDER_load(context, "default")),
          legacy(OSSL_PROVIDER_load(context, "legacy")) {
        ForgetCryptoErrors(); // a missing legacy module only leaves RC4 unavailable
    }
    ~CCryptoLibrary() {
        for (OSSL_PROVIDER* provider : {legacy, defaults}) {
            if (provider != nullptr) {
                OSSL_PROVIDER_unload(provider);
            }
        }
        OSSL_LIB_CTX_free(context);
    }
    CCryptoLibrary(const CCryptoLibrary&) = delete;
    CCryptoLibrary& operator=(const CCryptoLibrary&) = delete;
    OSSL_LIB_CTX* Get() const { return context; }

private:
    OSSL_LIB_CTX* context;
    OSSL_PROVIDER* defaults;
    OSSL_PROVIDER* legacy;
};

} // namespace

OSSL_LIB_CTX* CryptoLibraryContext() {
    static const CCryptoLibrary library;
    return library.Get();
}

void ForgetCryptoErrors() { ERR_clear_error(); }

CBioHandle ReadBuffer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return nullptr;
    }
    static const std::uint8_t kNothing = 0; // an empty span may have no address, which OpenSSL refuses
    const void* data = bytes.empty() ? &kNothing : bytes.data();
    return CBioHandle(BIO_new_mem_buf(data, static_cast<int>(bytes.size())));
}

CBioHandle WriteBuffer() { return CBioHandle(BIO_new(BIO_s_mem())); }

std::vector<std::uint8_t> BufferBytes(BIO* buffer) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(buffer, &data);
    if (size <= 0 || data == nullptr) {
        return {};
    }
    return std::vector<std::uint8_t>(data, data + size);
}
