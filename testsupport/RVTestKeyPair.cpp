/*
 * Makes RSA and P-256 keys with libcrypto, writes them as PEM and runs the private-key half of
 * PKCS #1 v1.5. Both private operations go through runPrivate(), which takes the matching init and
 * operation functions. A key that could not be made is held as null, and the public methods answer
 * it with 0, false or an empty array.
 */
#include "testsupport/RVTestKeyPair.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

using RVContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

QByteArray pem(EVP_PKEY *theKey, bool thePrivate)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    const int written = thePrivate ? PEM_write_bio_PrivateKey(bio.get(), theKey, nullptr, nullptr, 0, nullptr, nullptr)
                                   : PEM_write_bio_PUBKEY(bio.get(), theKey);
    if (written != 1)
        return QByteArray();
    // The data belongs to the BIO, so it is copied into the result before the BIO is freed on
    // return.
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(size));
}

// One PKCS #1 v1.5 operation with the private key.
template <class Init, class Operation>
bool runPrivate(EVP_PKEY *theKey, Init theInit, Operation theOperation, const QByteArray &theIn, QByteArray *theOut)
{
    RVContext context(EVP_PKEY_CTX_new(theKey, nullptr), &EVP_PKEY_CTX_free);
    // This is the largest output, 256 bytes for a 2048-bit key. The operation sets length to the
    // bytes really written, and the rest is cut off below.
    size_t length = size_t(EVP_PKEY_get_size(theKey));
    QByteArray out(int(length), '\0');
    // The order matters: padding can be set only after the init, and the operation uses it. An
    // elliptic-curve key fails in this chain.
    const bool done = context && theInit(context.get()) > 0 &&
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
        theOperation(context.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
                     reinterpret_cast<const unsigned char *>(theIn.constData()), size_t(theIn.size())) > 0;
    // Errors left in this thread's OpenSSL queue could be taken for those of a later, unrelated
    // call.
    ERR_clear_error();
    if (done)
        *theOut = out.left(int(length));
    return done;
}

} // namespace

// Takes ownership of theKey; the last copy frees it.
RVTestKeyPair::RVTestKeyPair(evp_pkey_st *theKey)
    : myKey(theKey, &EVP_PKEY_free)
{
}

RVTestKeyPair RVTestKeyPair::rsa(int theBits)
{
    return RVTestKeyPair(EVP_RSA_gen(unsigned(theBits)));
}

RVTestKeyPair RVTestKeyPair::ec()
{
    return RVTestKeyPair(EVP_EC_gen("P-256"));
}

int RVTestKeyPair::bits() const
{
    return myKey ? EVP_PKEY_get_bits(myKey.get()) : 0;
}

QByteArray RVTestKeyPair::publicKeyPem() const
{
    return myKey ? pem(myKey.get(), false) : QByteArray();
}

QByteArray RVTestKeyPair::privateKeyPem() const
{
    return myKey ? pem(myKey.get(), true) : QByteArray();
}

bool RVTestKeyPair::privateDecrypt(const QByteArray &theCipher, QByteArray *thePlain) const
{
    return myKey && runPrivate(myKey.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, theCipher, thePlain);
}

QByteArray RVTestKeyPair::privateEncrypt(const QByteArray &thePlain) const
{
    QByteArray cipher;
    // No digest is set, so the bytes are padded and signed as given. Padding takes at least 11
    // bytes, which leaves 245 for a 2048-bit key.
    if (!myKey || !runPrivate(myKey.get(), EVP_PKEY_sign_init, EVP_PKEY_sign, thePlain, &cipher))
        return QByteArray();
    return cipher;
}
