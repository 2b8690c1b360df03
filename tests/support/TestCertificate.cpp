#include "support/TestCertificate.h"

#include <cstdio>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace test {

namespace {

// The free function is a template argument, so the deleter holds no state and serves OpenSSL
// objects and FILE alike.
template <auto Free> struct Deleter {
    template <class T> void operator()(T* object) const { Free(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using File = std::unique_ptr<FILE, Deleter<std::fclose>>;

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// Subject and issuer are the same certificate here because it signs itself. X509_add_ext stores a
// copy, so the extension is still ours to free.
void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension && X509_add_ext(certificate, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

} // namespace

TestCertificate::TestCertificate(const std::string& folder)
    : certificateFile_(folder + "/cert.pem"), keyFile_(folder + "/key.pem") {
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    Certificate certificate(X509_new());
    X509* cert = certificate.get();
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_set_pubkey(cert, key.get());
    addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes after every field and extension, since the signature covers them all; it
    // returns the signature's size, or 0 on failure.
    require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signature");

    File certificateOut(std::fopen(certificateFile_.c_str(), "w"));
    require(certificateOut && PEM_write_X509(certificateOut.get(), cert) == 1, "certificate file");
    File keyOut(std::fopen(keyFile_.c_str(), "w"));
    require(keyOut &&
                PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "key file");
}

} // namespace test
