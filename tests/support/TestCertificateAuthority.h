// A certificate authority made afresh by a test: its own CA certificate and server certificates it signs,
// as PEM texts, so TLS peers are tested with a chain the machine has never seen.
#pragma once

#include <memory>
#include <string>

namespace test {

class TestCertificateAuthority {
public:
    struct Issued {
        std::string certificatePem;
        std::string keyPem;
    };

    explicit TestCertificateAuthority(const std::string& name = "Sorvane Test CA");
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const std::string& certificatePem() const { return certificatePem_; }
    // A server certificate for the given subject alternative names (by default the name "localhost" alone,
    // not its address), valid from an hour ago for a day.
    Issued issueServerCertificate(const std::string& names = "DNS:localhost") const;
    // Writes the CA certificate to `path`, for a client's trusted-CA setting.
    void writeCertificate(const std::string& path) const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
    std::string certificatePem_;
};

} // namespace test
