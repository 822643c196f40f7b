/*
 * Loads an RSA public key through OpenSSL and runs single-block operations with it. encrypt() goes
 * from text to Latin-1 bytes, to one block, to Base64; decrypt() takes the reverse steps, but for
 * blocks made with a private key, so it does not undo encrypt(). Both end in runBlock(), which
 * handles the context, the padding and the error queue. A key must be loaded first: until then
 * key() gives null and both fail, leaving the caller's output text as it was.
 */
#include "networking/ssl/RVSslRsaImpl.h"

#include "networking/log/RVNetworkingLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

// The key size whose 256-byte blocks the order servers expect.
constexpr int SERVER_KEY_BITS = 2048;

// Lets unique_ptr free the context on every way out of runBlock().
struct ContextDeleter
{
    void operator()(EVP_PKEY_CTX *theContext) const { EVP_PKEY_CTX_free(theContext); }
};
using RVContext = std::unique_ptr<EVP_PKEY_CTX, ContextDeleter>;

bool isLatin1(const QString &theText)
{
    // Must be checked before toLatin1(), which cannot keep other characters: U+00E9 passes, while
    // the euro sign, U+20AC, is above 0xff and refused.
    return std::all_of(theText.cbegin(), theText.cend(), [](QChar theChar) { return theChar.unicode() <= 0xff; });
}

// One call of theOperation (encrypt or verify-recover) on theIn, into a buffer of the key's
// size. A failure leaves nothing in this thread's OpenSSL error queue, which Qt's SSL code
// reads too.
template <class Init, class Operation>
bool runBlock(EVP_PKEY *theKey, Init theInit, Operation theOperation, const QByteArray &theIn, QByteArray &theOut)
{
    const RVContext context(EVP_PKEY_CTX_new(theKey, nullptr));
    // Goes in as the buffer size and comes back as the bytes written. For a 2048-bit key it starts
    // at 256; a recovered text is shorter, hence the resize below.
    size_t length = size_t(EVP_PKEY_get_size(theKey));
    QByteArray out(int(length), '\0');
    // The order matters: the padding can be set only after the init call has chosen the operation.
    // OpenSSL reports failure as zero or a negative number, so each result is tested with "> 0",
    // and the first failure stops the chain.
    const bool done = context && theInit(context.get()) > 0 &&
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
        theOperation(context.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
                     reinterpret_cast<const unsigned char *>(theIn.constData()), size_t(theIn.size())) > 0;
    if (!done) {
        ERR_clear_error();
        return false;
    }
    out.resize(int(length));
    theOut = out;
    return true;
}

} // namespace

void RVSslRsaImpl::KeyDeleter::operator()(evp_pkey_st *theKey) const
{
    EVP_PKEY_free(theKey);
}

RVSslRsaImpl::RVSslRsaImpl() = default;

RVSslRsaImpl::~RVSslRsaImpl() = default;

bool RVSslRsaImpl::loadPublicRSAPEMKey(const QString &thePath)
{
    const QString path = QDir::toNativeSeparators(thePath);
    qCDebug(rvNetworkingLog) << "RVSslRsaImpl::loadPublicRSAPEMKey() --" << path;
    // Dropped before the first possible return, so no failed load can leave the previous key in
    // use.
    myPublicKey.reset();

    BIO *file = BIO_new_file(QFile::encodeName(path).constData(), "r");
    if (!file) {
        ERR_clear_error();
        return false;
    }
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(PEM_read_bio_PUBKEY(file, nullptr, nullptr, nullptr));
    BIO_free(file);
    // Cleared whatever the outcome, since a failed read leaves entries in the queue that Qt's SSL
    // code shares.
    ERR_clear_error();
    if (!key)
        return false;
    // A public key PEM can also hold other kinds, such as an elliptic curve key, which the RSA
    // padding does not fit.
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        qCWarning(rvNetworkingLog) << "RVSslRsaImpl::loadPublicRSAPEMKey() -- not an RSA key:" << path;
        return false;
    }
    // Only a warning: a 3072-bit key is still loaded and gives blocks of 384 bytes.
    if (EVP_PKEY_get_bits(key.get()) != SERVER_KEY_BITS)
        qCWarning(rvNetworkingLog) << "RVSslRsaImpl::loadPublicRSAPEMKey() --" << EVP_PKEY_get_bits(key.get())
                                   << "bit key; the order servers expect" << SERVER_KEY_BITS << "bits:" << path;
    myPublicKey = std::move(key);
    return true;
}

evp_pkey_st *RVSslRsaImpl::key(RVSslKeyType theKeyType) const
{
    // No private key is ever loaded.
    return theKeyType == RVSslPublicKey ? myPublicKey.get() : nullptr;
}

bool RVSslRsaImpl::encryptBlock(const QByteArray &theIn, QByteArray &theOut, RVSslKeyType theKeyType)
{
    EVP_PKEY *usedKey = key(theKeyType);
    return usedKey && runBlock(usedKey, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, theIn, theOut);
}

bool RVSslRsaImpl::decryptBlock(const QByteArray &theIn, QByteArray &theOut, RVSslKeyType theKeyType)
{
    // What the public key can undo is a private-key encryption: recovering a raw signature.
    EVP_PKEY *usedKey = key(theKeyType);
    return usedKey && runBlock(usedKey, EVP_PKEY_verify_recover_init, EVP_PKEY_verify_recover, theIn, theOut);
}

bool RVSslRsaImpl::encrypt(const QString &thePlainText, QString &theCipherText, RVSslKeyType theKeyType)
{
    if (!isLatin1(thePlainText))
        return false;
    QByteArray block;
    // Each Latin-1 character is one byte, so a 256-byte key takes at most 245 characters; a longer
    // text fails here.
    if (!encryptBlock(thePlainText.toLatin1(), block, theKeyType))
        return false;
    // 256 bytes make 86 Base64 groups of four characters, 344 in all.
    theCipherText = QString::fromLatin1(block.toBase64());
    return true;
}

bool RVSslRsaImpl::decrypt(const QString &theCipherText, QString &thePlainText, RVSslKeyType theKeyType)
{
    EVP_PKEY *usedKey = key(theKeyType);
    if (!usedKey)
        return false;
    QByteArray blocks = QByteArray::fromBase64(theCipherText.toLatin1());
    const int blockSize = EVP_PKEY_get_size(usedKey);
    // With 256-byte blocks, 258 decoded bytes are cut to 256, and fewer than 256 leave nothing.
    blocks.truncate(blocks.size() - blocks.size() % blockSize);
    QByteArray plain;
    if (!decryptBlock(blocks, plain, theKeyType))
        return false;
    // Without a zero byte the whole recovered block is the text.
    const int end = plain.indexOf('\0');
    thePlainText = QString::fromLatin1(end < 0 ? plain : plain.left(end));
    return true;
}
