/*
 * Builds a self-signed P-256 certificate and its private key in memory with OpenSSL and returns
 * both as PEM text. The steps of Make depend on each other: the key comes first, then the
 * certificate's fields and extensions, then the signature over them, and last the two PEM writes.
 * A failure on the way returns empty texts, so a caller never gets a certificate without its key.
 */
#include "tests/support/LoopbackCertificate.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace Testing {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

// The pointer leads into the BIO's own buffer, so the bytes are copied while the BIO still lives.
std::string Text(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate because it signs itself. The "hash" key
    // identifier is computed from its public key, which must therefore be set already.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

}  // namespace

LoopbackCertificate LoopbackCertificate::Make() {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> certificate(X509_new());
    if (!key || !certificate) return {};
    X509* x = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, which extensions need. The start lies an hour
    // back so that a slightly slow clock still accepts it.
    bool ok = X509_set_version(x, 2) == 1 && ASN1_INTEGER_set(X509_get_serialNumber(x), 1) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(x), -3600) && X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600) &&
              X509_set_pubkey(x, key.get()) == 1;
    X509_NAME* name = X509_get_subject_name(x);
    // Signing stands last because the signature covers everything set before it.
    ok = ok && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0) == 1 &&
         X509_set_issuer_name(x, name) == 1 && AddExtension(x, NID_basic_constraints, "critical,CA:TRUE") &&
         AddExtension(x, NID_subject_key_identifier, "hash") &&
         AddExtension(x, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") && X509_sign(x, key.get(), EVP_sha256()) > 0;
    if (!ok) return {};
    Owned<BIO, BIO_free_all> certificateText(BIO_new(BIO_s_mem()));
    Owned<BIO, BIO_free_all> keyText(BIO_new(BIO_s_mem()));
    if (!certificateText || !keyText || PEM_write_bio_X509(certificateText.get(), x) != 1 ||
        PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    return {Text(certificateText.get()), Text(keyText.get())};
}

}  // namespace Testing
