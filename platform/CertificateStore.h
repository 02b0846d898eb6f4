// platform/CertificateStore.h: the user's personal certificates, those whose private keys the user
// holds: what decrypts a message sent to the user.
#pragma once

#include "platform/Certificate.h"

#include <vector>

class ICertificateStore {
public:
    virtual ~ICertificateStore() = default;
    // Every certificate of the store that comes with its private key, in the store's order.
    virtual std::vector<CCertificate> GetCertificates() const = 0;
};

// A store held in memory, filled by its owner (tests).
class CMemoryCertificateStore : public ICertificateStore {
public:
    // A certificate without its private key is not kept: the store holds only what decrypts.
    void Add(const CCertificate& certificate);
    std::vector<CCertificate> GetCertificates() const override { return certificates; }

private:
    std::vector<CCertificate> certificates;
};
