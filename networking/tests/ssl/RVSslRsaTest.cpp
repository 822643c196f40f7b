/*
 * Checks RSA encryption with a public key loaded from a PEM file, and the reverse step for blocks
 * made with the private key. Key pairs are expensive, so the fixture makes one per size on first
 * use and shares them between the tests through static members, while every test gets a fresh
 * RVSslRsa. A test loads a key, encrypts with the object under test and lets the matching private
 * key confirm the bytes. The refusals are checked together with their output argument, which has
 * to stay as it was.
 */
#include "networking/ssl/RVSslRsa.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestKeyPair.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// RSA pairs made when a test first needs their size (a 4096-bit key takes seconds), with
// their public keys as PEM files.
class RVSslRsaTest : public ::testing::Test
{
protected:
    // Runs once after the last test of the suite, so the keys and the folder with the PEM files go
    // while the program is still running and not during the destruction of static objects.
    static void TearDownTestSuite()
    {
        ourKeys.clear();
        ourTree.reset();
    }

    // Besides returning the pair, the first call for a size writes its public key file, and the
    // very first call makes the temporary tree. So it has to come before path() or any use of
    // ourTree. The reference stays valid when further sizes are added, as std::map does not move
    // its elements.
    static const RVTestKeyPair &keyPair(int theBits)
    {
        if (!ourTree)
            ourTree = std::make_unique<RVTestTree>();
        auto found = ourKeys.find(theBits);
        if (found == ourKeys.end()) {
            found = ourKeys.emplace(theBits, RVTestKeyPair::rsa(theBits)).first;
            ourTree->write(publicKeyFile(theBits), found->second.publicKeyPem());
        }
        return found->second;
    }

    static QString publicKeyFile(int theBits) { return QStringLiteral("public-%1.pem").arg(theBits); }
    // Dereferences ourTree without a check; keyPair() must have run before.
    static QString path(const QString &theName) { return ourTree->path(theName); }

    /// An object with the public key of theBits loaded.
    void load(int theBits)
    {
        // First the pair, then the path: this call creates the file that the next line loads. A
        // failed ASSERT leaves load() only, and the calling test goes on.
        ASSERT_TRUE(keyPair(theBits).isValid());
        ASSERT_TRUE(myRsa.loadPublicRSAPEMKey(path(publicKeyFile(theBits))));
    }

    /// The bytes that theCipherText holds, as the private key of theBits decrypts them.
    static QByteArray decrypted(const QString &theCipherText, int theBits)
    {
        QByteArray plain;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. After a failure the caller goes on with whatever plain holds.
        EXPECT_TRUE(keyPair(theBits).privateDecrypt(QByteArray::fromBase64(theCipherText.toLatin1()), &plain));
        return plain;
    }

    static std::unique_ptr<RVTestTree> ourTree;
    static std::map<int, RVTestKeyPair> ourKeys;
    // Made anew for each test, unlike the static members above, so no test starts with the key of
    // another.
    RVSslRsa myRsa;
};

std::unique_ptr<RVTestTree> RVSslRsaTest::ourTree;
std::map<int, RVTestKeyPair> RVSslRsaTest::ourKeys;

} // namespace

TEST_F(RVSslRsaTest, loginPayloadGivesTheBlockTheServersExpect)
{
    load(2048);
    const QString payload = QStringLiteral("4f1c2a9e-sitzung|Geheim&Passwort!");
    QString cipher;
    ASSERT_TRUE(myRsa.encrypt(payload, cipher, RVSslPublicKey));
    // 2048 bits are 256 bytes. Base64 turns three bytes into four characters: 85 full groups and
    // one byte left over make 86 groups, or 344 characters, the last one filled up with equals
    // signs.
    EXPECT_EQ(cipher.size(), 344);
    EXPECT_TRUE(cipher.endsWith(QLatin1Char('=')));
    EXPECT_EQ(decrypted(cipher, 2048), payload.toLatin1());

    // The padding is random: the same text encrypts differently each time.
    QString second;
    ASSERT_TRUE(myRsa.encrypt(payload, second, RVSslPublicKey));
    EXPECT_EQ(second.size(), cipher.size());
    EXPECT_NE(second, cipher);
    EXPECT_EQ(decrypted(second, 2048), payload.toLatin1());
}

TEST_F(RVSslRsaTest, oneBlockHoldsAtMostTheKeySizeLessEleven)
{
    load(2048);
    QString cipher;
    // An empty text is valid input and still gives a whole block, because the padding fills it.
    ASSERT_TRUE(myRsa.encrypt(QString(), cipher, RVSslPublicKey));
    EXPECT_EQ(cipher.size(), 344);
    EXPECT_EQ(decrypted(cipher, 2048), QByteArray());

    // The padding takes at least 11 bytes of a block, which leaves 256 - 11 = 245 for the text.
    // 245 characters fit, and 246 are refused instead of being cut or split into two blocks.
    ASSERT_TRUE(myRsa.encrypt(QString(245, QLatin1Char('p')), cipher, RVSslPublicKey));
    EXPECT_EQ(decrypted(cipher, 2048), QByteArray(245, 'p'));

    const QString before = cipher;
    EXPECT_FALSE(myRsa.encrypt(QString(246, QLatin1Char('p')), cipher, RVSslPublicKey));
    EXPECT_EQ(cipher, before);
}

TEST_F(RVSslRsaTest, textsAreLatin1AndAnythingElseIsRefused)
{
    load(2048);
    QString cipher;
    ASSERT_TRUE(myRsa.encrypt(QStringLiteral("äöü"), cipher, RVSslPublicKey));
    // One byte for each character: in UTF-8 the same three letters would be six bytes.
    EXPECT_EQ(decrypted(cipher, 2048), QByteArray::fromHex("e4f6fc"));

    // Changed to "?", the password would be wrong and different passwords would look alike.
    const QString before = cipher;
    // The euro sign is not in Latin-1, and the camera lies outside the 16-bit range, so QString
    // holds it as two units. Both refusals leave the earlier cipher text in place.
    EXPECT_FALSE(myRsa.encrypt(QStringLiteral("Preis 5 €"), cipher, RVSslPublicKey));
    EXPECT_FALSE(myRsa.encrypt(QStringLiteral("Foto \U0001F4F7"), cipher, RVSslPublicKey));
    EXPECT_EQ(cipher, before);
}

TEST_F(RVSslRsaTest, otherKeySizesGiveWholeBlocksAndAWarning)
{
    for (int bits : {1024, 3072, 4096}) {
        SCOPED_TRACE(bits);
        // In place before load(), since the warning comes while the key is loaded. A new capture
        // for each size keeps the count at 1.
        RVMessageCapture warnings;
        load(bits);
        EXPECT_EQ(warnings.count(QStringLiteral("bit key")), 1);
        QString cipher;
        ASSERT_TRUE(myRsa.encrypt(QStringLiteral("sitzung|passwort"), cipher, RVSslPublicKey));
        // The block is as long as the key: 128, 384 and 512 bytes for the three sizes.
        EXPECT_EQ(QByteArray::fromBase64(cipher.toLatin1()).size(), bits / 8);
        EXPECT_EQ(decrypted(cipher, bits), QByteArrayLiteral("sitzung|passwort"));
    }
    RVMessageCapture warnings;
    load(2048);
    EXPECT_EQ(warnings.count(QStringLiteral("bit key")), 0);
}

TEST_F(RVSslRsaTest, onlyAnRSAPublicKeyIsLoaded)
{
    // Also makes sure that ourTree exists, which the writes below rely on.
    const QByteArray privateKey = keyPair(2048).privateKeyPem();
    ourTree->write(QStringLiteral("private.pem"), privateKey);
    ourTree->write(QStringLiteral("ec.pem"), RVTestKeyPair::ec().publicKeyPem());
    // Has the opening line of a public key but no closing one, while missing.pem in the list below
    // is not written at all.
    ourTree->write(QStringLiteral("garbage.pem"), "-----BEGIN PUBLIC KEY-----\nbm9jaCBrZWluIFNjaGzDvHNzZWw=\n");
    ourTree->write(QStringLiteral("empty.pem"), QByteArray());
    for (const QString &name : {QStringLiteral("private.pem"), QStringLiteral("ec.pem"), QStringLiteral("garbage.pem"),
                                QStringLiteral("empty.pem"), QStringLiteral("missing.pem")}) {
        SCOPED_TRACE(name.toStdString());
        // Loaded again in every round, because the failed load of the round before took the key
        // away.
        load(2048);
        // A failed load leaves no key behind, not even the one loaded before.
        EXPECT_FALSE(myRsa.loadPublicRSAPEMKey(path(name)));
        QString cipher = QStringLiteral("unverändert");
        EXPECT_FALSE(myRsa.encrypt(QStringLiteral("x"), cipher, RVSslPublicKey));
        EXPECT_EQ(cipher, QStringLiteral("unverändert"));
    }
    // An object that never loaded a key refuses in the same way as one that lost its key.
    RVSslRsa fresh;
    QString cipher;
    EXPECT_FALSE(fresh.encrypt(QStringLiteral("x"), cipher, RVSslPublicKey));
    EXPECT_TRUE(cipher.isEmpty());
}

TEST_F(RVSslRsaTest, thePublicKeyUndoesOnlyAPrivateKeyEncryption)
{
    load(2048);
    QString cipher;
    ASSERT_TRUE(myRsa.encrypt(QStringLiteral("sitzung|passwort"), cipher, RVSslPublicKey));
    QString plain = QStringLiteral("unverändert");
    // A block made with the public key needs the private key to be undone, so the public key has
    // to fail here and leave plain alone.
    EXPECT_FALSE(myRsa.decrypt(cipher, plain, RVSslPublicKey));
    EXPECT_EQ(plain, QStringLiteral("unverändert"));

    // A block made with the private key comes back, also with stray bytes after the block;
    // the text ends at its first zero byte.
    const QByteArray block = keyPair(2048).privateEncrypt(QByteArray("antwort\0rest", 12));
    // The text was given with its length of 12, seven letters, a zero byte and four more, since a
    // length found by searching for the end would stop at the zero. What comes back is the seven
    // letters.
    ASSERT_EQ(block.size(), 256);
    for (const QByteArray &bytes : {block, block + QByteArrayLiteral("\x01\x02\x03")}) {
        EXPECT_TRUE(myRsa.decrypt(QString::fromLatin1(bytes.toBase64()), plain, RVSslPublicKey));
        EXPECT_EQ(plain, QStringLiteral("antwort"));
    }
    // Less than one block, or two, is no block for the key.
    EXPECT_FALSE(myRsa.decrypt(QString::fromLatin1(block.left(255).toBase64()), plain, RVSslPublicKey));
    // Three stray bytes after a block are tolerated, 259 in all, but a second full block is not.
    EXPECT_FALSE(myRsa.decrypt(QString::fromLatin1((block + block).toBase64()), plain, RVSslPublicKey));
}

TEST_F(RVSslRsaTest, noPrivateKeyIsEverThere)
{
    load(2048);
    QString cipher;
    // A public key is loaded, yet the key type alone decides: a call that asks for the private
    // key, or for a type made from the number 7, does not fall back to the public one.
    EXPECT_FALSE(myRsa.encrypt(QStringLiteral("x"), cipher, RVSslPrivateKey));
    EXPECT_FALSE(myRsa.encrypt(QStringLiteral("x"), cipher, RVSslKeyType(7)));
    // The previous test shows that the public key can undo such a block, so the refusal comes from
    // the requested key type and not from the data.
    const QByteArray block = keyPair(2048).privateEncrypt("antwort");
    QString plain;
    EXPECT_FALSE(myRsa.decrypt(QString::fromLatin1(block.toBase64()), plain, RVSslPrivateKey));
    EXPECT_TRUE(cipher.isEmpty());
    EXPECT_TRUE(plain.isEmpty());
}

TEST_F(RVSslRsaTest, theShippedPlaceholderKeyIsA2048BitRSAKey)
{
    RVMessageCapture warnings;
    // RV_STAGE_DIR has to be defined as a string literal, as it is joined with the rest of the
    // path at compile time.
    ASSERT_TRUE(myRsa.loadPublicRSAPEMKey(QStringLiteral(RV_STAGE_DIR "/Resources/keyaccount/PublicKey.pem")));
    EXPECT_EQ(warnings.count(QStringLiteral("bit key")), 0);
    QString cipher;
    ASSERT_TRUE(myRsa.encrypt(QStringLiteral("sitzung|passwort"), cipher, RVSslPublicKey));
    // There is no private key to decrypt with here, so the size is shown indirectly: no warning on
    // loading, and a cipher text as long as a 256-byte block gives.
    EXPECT_EQ(cipher.size(), 344);
}
