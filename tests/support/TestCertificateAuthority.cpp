/*
 * Makes a P-256 certificate authority in memory and signs server certificates with it. The
 * constructor creates the CA's key and its self-signed certificate and keeps the certificate's PEM
 * text; each server certificate then gets a new key of its own and is signed with the CA's key.
 * Both kinds go through `makeCertificate`, which tells them apart by whether an issuer is given.
 */
#include "support/TestCertificateAuthority.h"

#include <fstream>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace test {
namespace {

// One overload for each OpenSSL type, so a single deleter fits every smart pointer here.
struct Deleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter>;
using Certificate = std::unique_ptr<X509, Deleter>;

// Runs `write` on a memory BIO and returns the text. `write` returns a false value on failure,
// which throws.
template <class Write> std::string pem(Write write) {
    std::unique_ptr<BIO, Deleter> bio(BIO_new(BIO_s_mem()));
    if (!write(bio.get())) throw std::runtime_error("cannot write PEM");
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the bytes are copied into the string before the
    // BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// The context takes the issuer first, then the subject; for the CA both are the same certificate.
void extend(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("cannot make a certificate extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// The CA signs itself when `issuer` is null.
Certificate makeCertificate(EVP_PKEY* key, const std::string& name, X509* issuer, EVP_PKEY* issuerKey,
                            long serial, const std::string& altNames = {}) {
    Certificate certificate(X509_new());
    X509* x = certificate.get();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    // The key must be set before the extensions: the "hash" key identifier below is computed from
    // it.
    X509_set_pubkey(x, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // Clients build the chain by matching this name with the CA's subject, so it is copied from
    // the issuer's certificate.
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : X509_get_subject_name(x));
    X509* signer = issuer ? issuer : x;
    // A server certificate may not sign others and carries the names clients check; a CA
    // certificate may sign and has no alternative names, so `altNames` is ignored for it.
    if (issuer) {
        extend(x, signer, NID_basic_constraints, "critical,CA:FALSE");
        extend(x, signer, NID_subject_alt_name, altNames.c_str());
        extend(x, signer, NID_ext_key_usage, "serverAuth");
    } else {
        extend(x, signer, NID_basic_constraints, "critical,CA:TRUE");
        extend(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        extend(x, signer, NID_subject_key_identifier, "hash");
    }
    // Without `issuerKey` the certificate's own key signs, which makes it self-signed. This stays
    // the last step because the signature covers everything set above.
    if (!X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256())) throw std::runtime_error("cannot sign");
    return certificate;
}

Key makeKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) throw std::runtime_error("cannot make a key");
    return key;
}

} // namespace

// Defined here so that the header needs no OpenSSL types.
struct TestCertificateAuthority::Keys {
    Key key;
    Certificate certificate;
};

TestCertificateAuthority::TestCertificateAuthority(const std::string& name)
    : keys_(std::make_unique<Keys>()) {
    keys_->key = makeKey();
    keys_->certificate = makeCertificate(keys_->key.get(), name, nullptr, nullptr, 1);
    certificatePem_ = pem([&](BIO* bio) { return PEM_write_bio_X509(bio, keys_->certificate.get()); });
}

// Defaulted here, where `Keys` is complete, because the unique_ptr must be able to delete it.
TestCertificateAuthority::~TestCertificateAuthority() = default;

TestCertificateAuthority::Issued
TestCertificateAuthority::issueServerCertificate(const std::string& names) const {
    // The new key is freed on return, so the PEM text in the result is the caller's only copy. It
    // is written without encryption.
    Key key = makeKey();
    Certificate certificate =
        makeCertificate(key.get(), "localhost", keys_->certificate.get(), keys_->key.get(), 2, names);
    return {pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }), pem([&](BIO* bio) {
                return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

void TestCertificateAuthority::writeCertificate(const std::string& path) const {
    std::ofstream(path, std::ios::binary) << certificatePem_;
}

} // namespace test
