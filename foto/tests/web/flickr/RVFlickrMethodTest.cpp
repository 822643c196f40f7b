/*
 * Checks how Flickr method names, numbers and addresses turn into one another, and which methods a
 * login may run. Each method is one bit of a number, so a list of names becomes a sum. The later
 * tests hand such methods to an RVFlickrAuthentification, whose frob and token decide what can be
 * executed.
 */
#include "foto/web/flickr/RVFlickrMethod.h"

#include "foto/web/flickr/RVFlickrAuthentification.h"
#include "testsupport/RVMessageCapture.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(RVFlickrMethodTest, FromTextSplitsTrimsAndLooksUpExactly)
{
    struct Case
    {
        const char *text;
        qint32 value;
    };
    // getFrob is 1 and web.url is 2, so the first text gives 1 + 2 = 3. Letter case counts, and an
    // empty or unknown part adds nothing: the fourth text keeps just the 64 of
    // flickr.photos.search.
    for (const Case &c :
         {Case {"flickr.auth.getFrob, flickr.web.url", 3}, Case {"FLICKR.AUTH.GETFROB", 0}, Case {"", 0},
          Case {"flickr.photos.search,,nothing", 64}, Case {" flickr.auth.checkToken ", 8}}) {
        EXPECT_EQ(RVFlickrMethod(QString::fromLatin1(c.text)).value(), c.value) << c.text;
    }
}

TEST(RVFlickrMethodTest, FromAddressReadsTheMethodOrTheAuthorizationPage)
{
    EXPECT_EQ(RVFlickrMethod(QUrl("https://h.test/services/auth/?perms=read")).value(), FLICKR_WEB_URL);
    EXPECT_EQ(RVFlickrMethod(QUrl("https://h.test/services/rest/?method=flickr.auth.getToken")).value(),
              FLICKR_AUTH_GET_TOKEN);
    EXPECT_EQ(RVFlickrMethod(QUrl("https://h.test/services/AUTH/")).value(), 0);
    EXPECT_EQ(RVFlickrMethod(QUrl("https://h.test/services/rest/")).value(), 0);
}

TEST(RVFlickrMethodTest, EncodeAndMatching)
{
    EXPECT_EQ(RVFlickrMethod().encode(), QString());
    EXPECT_FALSE(RVFlickrMethod().isValid());
    EXPECT_EQ(RVFlickrMethod(FLICKR_PHOTOSETS_GET_PHOTOS).encode(), QStringLiteral("flickr.photosets.getPhotos"));
    const RVFlickrMethod both(QStringLiteral("flickr.auth.getFrob,flickr.auth.getToken"));
    EXPECT_TRUE(both.matches(FLICKR_AUTH_GET_TOKEN));
    EXPECT_FALSE(both.matches(FLICKR_WEB_URL));
    EXPECT_TRUE(both.matches(RVFlickrMethod(FLICKR_AUTH_GET_FROB)));

    QUrl url("https://h.test/services/rest/");
    // addToUrl appends and does not replace: an invalid method still adds an empty item, and the
    // next call puts a second one behind it.
    RVFlickrMethod().addToUrl(&url);
    EXPECT_TRUE(QUrlQuery(url).hasQueryItem("method"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("method"), QString());
    RVFlickrMethod(FLICKR_AUTH_CHECK_TOKEN).addToUrl(&url);
    EXPECT_EQ(QUrlQuery(url).allQueryItemValues("method"), QStringList({"", "flickr.auth.checkToken"}));
}

TEST(RVFlickrMethodTest, NeedTableAndCanExecute)
{
    struct Case
    {
        qint32 value;
        bool token;
        bool frob;
        bool warns;
    };
    RVFlickrAuthentification login;
    // 0 and the combination 3 are no single method, so they fall back to needing a token and no
    // frob, with one warning from each of the two calls.
    for (const Case &c : {Case {1, false, false, false}, Case {2, false, true, false}, Case {4, false, true, false},
                          Case {8, true, false, false}, Case {16, true, false, false}, Case {32, true, false, true},
                          Case {64, true, false, true}, Case {0, true, false, true}, Case {3, true, false, true}}) {
        const RVFlickrMethod method {RVFlickrMethodEnum(c.value)};
        RVMessageCapture capture;
        EXPECT_EQ(login.needAuthToken(method), c.token) << c.value;
        EXPECT_EQ(login.needFrob(method), c.frob) << c.value;
        EXPECT_EQ(capture.count("RVFlickrAuthentification::needAuthToken \"" + method.encode() + '"'), int(c.warns))
            << c.value;
        EXPECT_EQ(capture.count("RVFlickrAuthentification::needFrob \"" + method.encode() + '"'), int(c.warns))
            << c.value;
    }

    // The order of the steps matters: with nothing set getFrob alone passes here, the frob then
    // opens getToken, and checkToken has to wait for the token.
    EXPECT_TRUE(login.canExecute(RVFlickrMethod(FLICKR_AUTH_GET_FROB)));
    EXPECT_FALSE(login.canExecute(RVFlickrMethod(FLICKR_WEB_URL)));
    EXPECT_FALSE(login.canExecute(RVFlickrMethod(FLICKR_PHOTOSETS_GET_LIST)));
    login.setFrob("frob-1");
    EXPECT_TRUE(login.canExecute(RVFlickrMethod(FLICKR_AUTH_GET_TOKEN)));
    EXPECT_FALSE(login.canExecute(RVFlickrMethod(FLICKR_AUTH_CHECK_TOKEN)));
    login.setAuthToken("tok");
    EXPECT_TRUE(login.canExecute(RVFlickrMethod(FLICKR_AUTH_CHECK_TOKEN)));
}

TEST(RVFlickrMethodTest, ValidNeedsUserNameTokenAndNsid)
{
    RVFlickrAuthentification login;
    login.setUsername("u");
    login.setAuthToken("t");
    login.setNsid("n");
    EXPECT_TRUE(login.isValid());
    // Each round starts from a new copy of the complete login, so exactly one field is missing at
    // a time.
    for (auto unset : {&RVFlickrAuthentification::setUsername, &RVFlickrAuthentification::setAuthToken,
                       &RVFlickrAuthentification::setNsid}) {
        RVFlickrAuthentification partial = login;
        (partial.*unset)(QString());
        EXPECT_FALSE(partial.isValid());
    }
}

} // namespace
