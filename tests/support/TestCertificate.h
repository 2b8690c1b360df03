// A certificate and key made on the spot for a test's own HTTPS server on 127.0.0.1: self-signed, so the
// certificate file is also the one authority a client must be told to trust.
#pragma once

#include <string>

namespace test {

class TestCertificate {
public:
    // Writes "cert.pem" and "key.pem" into `folder`, which must exist.
    explicit TestCertificate(const std::string& folder);

    const std::string& certificateFile() const { return certificateFile_; }
    const std::string& keyFile() const { return keyFile_; }

private:
    std::string certificateFile_;
    std::string keyFile_;
};

} // namespace test
