/*
 * Pins down the exact text of the addresses and bodies sent to Facebook, and how a login object
 * reads, expires and drops its token. The builder's functions are static and take the token from
 * the login they are given, while client credentials and Graph root come from the settings. The
 * fixture therefore writes dummy credentials and a valid token before each test and removes the
 * settings afterwards. Comparisons use the encoded form wherever the escaping matters.
 */
#include "foto/web/facebook/RVFacebookRequestBuilder.h"

#include "core/config/RVConfig.h"
#include "foto/web/facebook/RVFacebookLogin.h"

#include <QJsonArray>
#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {
const QString CLIENT_ID = QStringLiteral("111222333444555");
const QString CLIENT_SECRET = QStringLiteral("dummy+secret");

class RVFacebookRequestBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeSetting(QStringLiteral("clientID"), CLIENT_ID);
        writeSetting(QStringLiteral("clientSecret"), CLIENT_SECRET);
        myLogin.setTokens(QStringLiteral("access_token=TOK&expires=3600"));
    }

    // Here the key is the group's own name, given without beginGroup(), whereas writeSetting()
    // names an entry inside that group.
    void TearDown() override
    {
        RVConfig config;
        config.startSettings();
        config.deleteEntry(QStringLiteral("facebook"));
        config.endSettings();
    }

    static void writeSetting(const QString &theKey, const QString &theValue)
    {
        RVConfig config;
        config.startSettings();
        config.beginGroup(QStringLiteral("facebook"));
        config.writeEntry(theKey, theValue);
        config.endSettings();
    }

    RVFacebookLogin myLogin;
};

TEST_F(RVFacebookRequestBuilderTest, SingleAddressesAreTheWireTexts)
{
    const QString root = QStringLiteral("https://graph.facebook.com/");
    EXPECT_EQ(RVFacebookRequestBuilder::albumList(myLogin).toEncoded(), root + "me/albums?access_token=TOK");
    EXPECT_EQ(RVFacebookRequestBuilder::facebookFriends(myLogin).toEncoded(), root + "me/friends?access_token=TOK");
    EXPECT_EQ(RVFacebookRequestBuilder::fotoListForAlbum(myLogin, "10150_77").toEncoded(),
              root + "10150_77?fields=photos&access_token=TOK");
    EXPECT_EQ(RVFacebookRequestBuilder::friendAlbumList(myLogin, "4711").toEncoded(),
              root + "4711/albums/?access_token=TOK");
    EXPECT_EQ(RVFacebookRequestBuilder::revokeLoginRequest(myLogin).toEncoded(),
              root + "me/permissions?access_token=TOK");
    // A batch entry carries the same text as the single address, but without the root and without
    // a leading slash.
    EXPECT_EQ(RVFacebookRequestBuilder::albumPhotoListBatchRequest(myLogin, "77"),
              QJsonObject({{"method", "GET"}, {"relative_url", "77?fields=photos&access_token=TOK"}}));
    EXPECT_EQ(RVFacebookRequestBuilder::friendAlbumListBatchRequest(myLogin, "4711"),
              QJsonObject({{"method", "GET"}, {"relative_url", "4711/albums/?access_token=TOK"}}));
    EXPECT_EQ(RVFacebookRequestBuilder::maximumBatchRequestSize(), 50);
}

TEST_F(RVFacebookRequestBuilderTest, GraphRootIsASetting)
{
    // The setting has no slash at its end, yet exactly one must stand between the port and "me".
    writeSetting(QStringLiteral("graphRoot"), QStringLiteral("https://127.0.0.1:4443"));
    EXPECT_EQ(RVFacebookRequestBuilder::albumList(myLogin).toEncoded(),
              QByteArray("https://127.0.0.1:4443/me/albums?access_token=TOK"));
}

TEST_F(RVFacebookRequestBuilderTest, HostileIdAndTokenStayOneValue)
{
    RVFacebookLogin login;
    // The token is taken as it stands, without decoding: "%26" remains three characters. In an
    // address its percent sign must therefore be escaped again, or the reader would get "&"
    // instead.
    login.setTokens(QStringLiteral("access_token=a%26b/c?d#e&expires=3600"));
    ASSERT_EQ(login.accessToken(), QStringLiteral("a%26b/c?d#e"));
    const QString id = QStringLiteral("1&access_token=evil/../me?x#y");
    for (const QUrl &url : {RVFacebookRequestBuilder::fotoListForAlbum(login, id),
                            RVFacebookRequestBuilder::friendAlbumList(login, id)}) {
        SCOPED_TRACE(url.toEncoded().toStdString());
        EXPECT_TRUE(url.fragment().isNull());
        EXPECT_EQ(url.host(), QStringLiteral("graph.facebook.com"));
        const QStringList segments = url.path(QUrl::FullyEncoded).split('/');
        ASSERT_GE(segments.size(), 2);
        // The path starts with a slash, so segments[0] is empty and segments[1] must hold the
        // whole id. Were the slashes in the id not escaped, the split would cut it after "evil".
        EXPECT_EQ(QUrl::fromPercentEncoding(segments[1].toUtf8()), id);
        const QUrlQuery query(url);
        // Asking for all values rather than the first reveals a second access_token that the id
        // might have smuggled into the query.
        EXPECT_EQ(query.allQueryItemValues("access_token", QUrl::FullyDecoded), QStringList {login.accessToken()});
        EXPECT_FALSE(query.hasQueryItem("x"));
    }
    const QString relative =
        RVFacebookRequestBuilder::albumPhotoListBatchRequest(login, id).value("relative_url").toString();
    // Strict parsing rejects characters that should have been escaped instead of quietly repairing
    // them. With no root in front, the whole path is the id.
    const QUrl relativeUrl(relative, QUrl::StrictMode);
    EXPECT_EQ(QUrl::fromPercentEncoding(relativeUrl.path(QUrl::FullyEncoded).toUtf8()), id);
    EXPECT_EQ(QUrlQuery(relativeUrl).allQueryItemValues("access_token", QUrl::FullyDecoded),
              QStringList {login.accessToken()});
    EXPECT_TRUE(relativeUrl.fragment().isNull());
}

TEST_F(RVFacebookRequestBuilderTest, EmptyTokenGivesEmptyValues)
{
    RVFacebookLogin loggedOut;
    EXPECT_TRUE(RVFacebookRequestBuilder::albumList(loggedOut).toEncoded().endsWith("access_token="));
    EXPECT_TRUE(RVFacebookRequestBuilder::fotoListForAlbum(loggedOut, "1").toEncoded().endsWith("access_token="));
    EXPECT_TRUE(RVFacebookRequestBuilder::revokeLoginRequest(loggedOut).toEncoded().endsWith("access_token="));
    // An empty array is written as "[", newline, "]", newline, which gives %5B%0A%5D%0A once
    // escaped.
    EXPECT_EQ(RVFacebookRequestBuilder::buildBatchRequest(loggedOut, QJsonArray()),
              QByteArray("access_token=&batch=%5B%0A%5D%0A"));
}

TEST_F(RVFacebookRequestBuilderTest, BatchBodyIsEncodedIndentedJson)
{
    const QJsonArray batch {RVFacebookRequestBuilder::albumPhotoListBatchRequest(myLogin, "77")};
    // QJsonDocument indents by four spaces and sorts the keys, so "method" comes before
    // "relative_url" whatever order they were inserted in.
    const QByteArray json = "[\n"
                            "    {\n"
                            "        \"method\": \"GET\",\n"
                            "        \"relative_url\": \"77?fields=photos&access_token=TOK\"\n"
                            "    }\n"
                            "]\n";
    const QByteArray body = RVFacebookRequestBuilder::buildBatchRequest(myLogin, batch);
    // The "&" inside relative_url becomes %26 here; left bare, it would end the batch value in the
    // middle of the JSON.
    EXPECT_EQ(body, "access_token=TOK&batch=" + QUrl::toPercentEncoding(json));
    EXPECT_FALSE(body.endsWith('&'));
}

TEST_F(RVFacebookRequestBuilderTest, DialogAddressAndTokenRequestShareTheRedirect)
{
    const QUrl dialog = RVFacebookRequestBuilder::buildAuthenticationUrl();
    EXPECT_EQ(dialog.toString(QUrl::RemoveQuery), QStringLiteral("https://www.facebook.com/dialog/oauth"));
    const QList<QPair<QString, QString>> expected {{"client_id", CLIENT_ID},
                                                   {"scope", "user_photos,friends_photos"},
                                                   {"redirect_uri", "https://127.0.0.1:8080/"},
                                                   {"v", "2"}};
    // Compared as a list, so the order of the parameters counts as well as their values.
    EXPECT_EQ(QUrlQuery(dialog).queryItems(QUrl::FullyDecoded), expected);

    QUrl url;
    QByteArray body;
    RVFacebookRequestBuilder::authorizationTokenRequest(url, body, QStringLiteral("AB&C"));
    EXPECT_EQ(url.toEncoded(), QByteArray("https://graph.facebook.com/oauth/access_token"));
    // The plus in the secret must become %2B, because form decoding reads a bare "+" as a space.
    // The redirect is the one from the dialog address, as OAuth requires both to match. Unlike the
    // batch body, this one ends with "&".
    EXPECT_EQ(body,
              QByteArray("code=AB%26C&client_id=111222333444555&client_secret=dummy%2Bsecret&"
                         "redirect_uri=https%3A%2F%2F127.0.0.1%3A8080%2F&"));
}

TEST(RVFacebookLoginTest, TokenAnswers)
{
    struct Case
    {
        const char *answer;
        bool valid;
        const char *token;
    };
    // Both parts must be present and not empty, in either order; an answer with only one of them
    // yields no token at all.
    const Case cases[] = {
        {"access_token=T0k-en_1&expires=5183999", true, "T0k-en_1"},
        {"expires=60&access_token=XY", true, "XY"},
        {"access_token=T", false, ""},
        {"expires=60", false, ""},
        {"access_token=&expires=60", false, ""},
        {"access_token=T&expires=", false, ""},
        {"", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        RVFacebookLogin login;
        login.setAuthorizationCode(QStringLiteral("CODE"));
        // A valid token is set first, so the failing cases prove that a bad answer clears the old
        // token rather than leaving OLD in use. The authorization code survives either way.
        login.setTokens(QStringLiteral("access_token=OLD&expires=60"));
        login.setTokens(QString::fromLatin1(c.answer));
        EXPECT_EQ(login.isValid(), c.valid);
        EXPECT_EQ(login.accessToken(), QString::fromLatin1(c.token));
        EXPECT_EQ(login.authorizationCode(), QStringLiteral("CODE"));
    }
}

TEST(RVFacebookLoginTest, ExpiresByTheClockAndLogoutKeepsTheCode)
{
    RVFacebookLogin login;
    EXPECT_FALSE(login.isValid());
    login.setTokens(QStringLiteral("access_token=T&expires=0"));
    // With a lifetime of 0 seconds the token ends at the moment it is set; the pause lets the
    // clock move past that moment. After that, accessToken() is empty too, not just isValid()
    // false.
    QThread::msleep(5);
    EXPECT_FALSE(login.isValid());
    EXPECT_TRUE(login.accessToken().isEmpty());

    login.setAuthorizationCode(QStringLiteral("CODE"));
    login.setTokens(QStringLiteral("access_token=T&expires=3600"));
    EXPECT_TRUE(login.isValid());
    login.logout();
    EXPECT_FALSE(login.isValid());
    EXPECT_TRUE(login.accessToken().isEmpty());
    EXPECT_EQ(login.authorizationCode(), QStringLiteral("CODE"));
}
} // namespace
