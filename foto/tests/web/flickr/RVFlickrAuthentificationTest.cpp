/*
 * Checks how a Flickr login signs addresses and how it is kept between runs, without any network.
 * The signing tests let addAuthorisation() extend an address and compare the result with an MD5
 * sum worked out here from the plain text. The storage tests pass a login through save() and
 * load() and look at both places involved: the names and nsid in the flickrService2 settings
 * group, the token in the credential store.
 */
#include "foto/web/flickr/RVFlickrAuthentification.h"

#include "foto/config/RVConfigFoto.h"
#include "foto/tests/web/flickr/RVFlickrSettingsFixture.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVMessageCapture.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Works out the sum apart from the class under test, so a mistake in its formula cannot cancel
// itself out.
QString md5(const QString &theText)
{
    return QString::fromLatin1(QCryptographicHash::hash(theText.toUtf8(), QCryptographicHash::Md5).toHex());
}

class RVFlickrAuthentificationTest : public RVFlickrSettingsFixture
{
protected:
    // The names come without the group prefix and sorted, so they compare directly with a list. A
    // token entry among them means that the token lies in the settings in clear text.
    static QStringList storedLoginKeys()
    {
        QStringList keys;
        rvWithPhotoSettings([&keys](QSettings *theSettings) {
            theSettings->beginGroup(QStringLiteral("flickrService2"));
            keys = theSettings->allKeys();
            keys.sort();
        });
        return keys;
    }

    // Fills all five fields, including the frob, so a test can tell which of them are saved, sent
    // or cleared.
    static RVFlickrAuthentification someLogin()
    {
        RVFlickrAuthentification login;
        login.setFullname("Erika Muster");
        login.setUsername("erika");
        login.setNsid("12345@N00");
        login.setAuthToken("72157-token-value");
        login.setFrob("frob-value");
        return login;
    }

    RVFakeCredentialStore myStore;
};

TEST_F(RVFlickrAuthentificationTest, AuthorizationPageIsSignedOverSortedItems)
{
    RVFlickrAuthentification login;
    login.setFrob("frob-42");
    QUrl url("https://auth.test/services/auth/");
    QUrlQuery query;
    query.addQueryItem("perms", "read");
    url.setQuery(query);
    // This address gets the frob, while the REST calls in the tests below get auth_token instead.
    login.addAuthorisation(&url);

    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("perms"), QStringLiteral("read")));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("api_key"), key()));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("frob"), QStringLiteral("frob-42")));
    EXPECT_EQ(items[3].first, QStringLiteral("api_sig"));
    // Signed in sorted order, api_key, frob, perms, although the address carries perms first.
    // Names and values are joined without separators after the secret, and api_sig is not part of
    // its own sum.
    EXPECT_EQ(items[3].second, md5(secret() + "api_key" + key() + "frob" + "frob-42" + "perms" + "read"));
}

TEST_F(RVFlickrAuthentificationTest, RestCallOrdersItemsAndSortsOrdinally)
{
    const RVFlickrAuthentification login = someLogin();
    QUrl url("https://api.test/services/rest/");
    RVFlickrMethod(FLICKR_AUTH_CHECK_TOKEN).addToUrl(&url);
    QUrlQuery query(url);
    // Added out of order, with names that differ only in case and one name used twice, to pin down
    // how ties are sorted.
    query.addQueryItem("b", "2");
    query.addQueryItem("B", "1");
    query.addQueryItem("a", "z");
    query.addQueryItem("a", "Y");
    url.setQuery(query);
    login.addAuthorisation(&url);

    QStringList names;
    for (const auto &item : QUrlQuery(url).queryItems())
        names << item.first;
    EXPECT_EQ(names, QStringList({"method", "b", "B", "a", "a", "api_key", "auth_token", "api_sig"}));
    // Capitals sort before small letters, so B precedes a. Equal names are ordered by value, so Y
    // precedes z, which gives B1, aY, az, b2.
    EXPECT_EQ(RVFlickrAuthentification::allQueryItems(QUrl("https://x.test/?b=2&B=1&a=z&a=Y")),
              QStringLiteral("B1aYazb2"));
    // The a items come before api_key because a shorter name sorts ahead of a longer one that
    // begins with it.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("api_sig"),
              md5(secret() + "B1aYazapi_key" + key() + "auth_token72157-token-valueb2methodflickr.auth.checkToken"));
}

TEST_F(RVFlickrAuthentificationTest, MissingTokenStillGivesAnEmptyItem)
{
    QUrl url("https://api.test/services/rest/?method=flickr.photosets.getList");
    RVFlickrAuthentification().addAuthorisation(&url);
    // Checked separately because queryItemValue() returns an empty string for an absent item too.
    EXPECT_TRUE(QUrlQuery(url).hasQueryItem("auth_token"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("auth_token"), QString());
}

TEST_F(RVFlickrAuthentificationTest, PlaceholderOrMissingCredentialsAreNotUsable)
{
    EXPECT_TRUE(RVFlickrAuthentification::hasApplicationCredentials());
    rvWithPhotoSettings([](QSettings *theSettings) { theSettings->remove(QStringLiteral("flickrApplication")); });
    // Without settings both getters return built-in values, so a key that is not empty does not
    // yet prove usable credentials.
    EXPECT_EQ(RVFlickrAuthentification::flickrKey(), QStringLiteral("b0e52a8c6f19d3e7a4c08b2f5d61e97a"));
    EXPECT_EQ(RVFlickrAuthentification::flickrPrivateKey(), QStringLiteral("3f283bb3ce93525c"));
    EXPECT_FALSE(RVFlickrAuthentification::hasApplicationCredentials());
    // A real key with an empty secret is not enough either; both are needed.
    rvWithPhotoSettings([](QSettings *theSettings) {
        theSettings->setValue(QStringLiteral("flickrApplication/credentialKey"), key());
        theSettings->setValue(QStringLiteral("flickrApplication/credentialSecret"), QString());
    });
    EXPECT_FALSE(RVFlickrAuthentification::hasApplicationCredentials());
}

TEST_F(RVFlickrAuthentificationTest, SaveKeepsTheTokenOnlyInTheCredentialStore)
{
    someLogin().save();
    // Neither the token nor the frob reaches the settings.
    EXPECT_EQ(storedLoginKeys(), QStringList({"fullname", "nsid", "username"}));
    EXPECT_EQ(myStore.entries().value("flickrService2/token"), QStringLiteral("72157-token-value"));

    RVFlickrAuthentification loaded;
    loaded.load();
    EXPECT_EQ(loaded.fullname(), QStringLiteral("Erika Muster"));
    EXPECT_EQ(loaded.username(), QStringLiteral("erika"));
    EXPECT_EQ(loaded.nsid(), QStringLiteral("12345@N00"));
    EXPECT_EQ(loaded.authToken(), QStringLiteral("72157-token-value"));
    // The frob is not stored, so a login under way does not carry over into another run.
    EXPECT_EQ(loaded.frob(), QString());
    EXPECT_TRUE(loaded.isValid());
}

TEST_F(RVFlickrAuthentificationTest, LegacyClearTokenMovesOnlyWhenTheStoreTakesIt)
{
    rvWithPhotoSettings([](QSettings *theSettings) {
        theSettings->setValue(QStringLiteral("flickrService2/username"), "erika");
        theSettings->setValue(QStringLiteral("flickrService2/nsid"), "1@N00");
        theSettings->setValue(QStringLiteral("flickrService2/token"), "legacy-token");
    });

    // While the store fails, load() must still find the token in the settings, or a user with an
    // older login would be logged out.
    myStore.setFailing(true);
    RVFlickrAuthentification login;
    login.load();
    EXPECT_EQ(login.authToken(), QStringLiteral("legacy-token"));
    EXPECT_TRUE(login.isValid());
    {
        RVMessageCapture capture;
        login.save();
        EXPECT_EQ(capture.count("did not take the Flickr login"), 1);
        EXPECT_EQ(capture.count("legacy-token"), 0);
    }
    // The clear copy may go only once the store has the token. Deleting it after a refused write
    // would lose the login.
    EXPECT_TRUE(storedLoginKeys().contains("token"));
    EXPECT_TRUE(login.isValid());

    myStore.setFailing(false);
    // Saving the same login again completes the move: the token is written to the store and its
    // clear entry leaves the settings.
    login.save();
    EXPECT_FALSE(storedLoginKeys().contains("token"));
    EXPECT_EQ(myStore.entries().value("flickrService2/token"), QStringLiteral("legacy-token"));
}

TEST_F(RVFlickrAuthentificationTest, ClearedLoginSavedStartsTheNextRunLoggedOut)
{
    // Puts a token into the store first, so that its absence at the end shows a deletion.
    someLogin().save();
    RVFlickrAuthentification login = someLogin();
    login.clear();
    EXPECT_TRUE(login.frob().isEmpty());
    EXPECT_FALSE(login.isValid());
    login.save();
    // The three settings entries stay but are emptied, whereas the token's entry is removed from
    // the store altogether.
    EXPECT_EQ(storedLoginKeys(), QStringList({"fullname", "nsid", "username"}));
    EXPECT_FALSE(myStore.entries().contains("flickrService2/token"));

    RVFlickrAuthentification next;
    next.load();
    EXPECT_FALSE(next.isValid());
    EXPECT_TRUE(next.username().isEmpty());
    EXPECT_TRUE(next.authToken().isEmpty());
}

} // namespace
