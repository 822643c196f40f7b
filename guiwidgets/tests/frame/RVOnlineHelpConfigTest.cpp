/*
 * Checks how the help configuration builds addresses from the retriever installed in it. The
 * config is one shared object: it asks the retriever for a base address and parameters, appends
 * these to the query, and returns an empty address when there is no retriever or no content. The
 * tests also pin down who deletes a retriever and when.
 */
#include "guiwidgets/frame/RVOnlineHelpConfig.h"

#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

class FixedRetriever : public RVOnlineHelpConfigRetriever
{
public:
    using RVOnlineHelpConfigRetriever::RVOnlineHelpConfigRetriever;
    // A single id is refused, so that the tests can reach the case without a video.
    bool hasVideoHelp(const QString &theId) const override { return theId != "none"; }
    // Already carries a query, so further parameters must join with & and not with a second
    // question mark.
    QUrl videoHelpBaseUrl() const override { return QUrl("https://hilfe.example/video?lang=de"); }
    QMap<QString, QString> videoParameter(const QString &theId) const override
    {
        QMap<QString, QString> parameters;
        // Inserted out of order on purpose: QMap iterates by key, so id precedes zeta in the
        // address.
        parameters.insert("zeta", "z");
        parameters.insert("id", theId);
        return parameters;
    }
    QUrl productHelpBaseUrl() const override { return QUrl("https://hilfe.example/produkt"); }
    bool hasLuntUrl(const QString &) const override { return true; }
    QUrl luntUrl(const QString &theId) const override { return QUrl("https://katalog.example/" + theId); }
    QMap<QString, QString> commonParameter() const override { return {{"ka", "7"}}; }
};

class RVOnlineHelpConfigTest : public ::testing::Test
{
protected:
    // The config outlives the test, so a retriever left in it would answer the calls of the next
    // one.
    void TearDown() override { RVOnlineHelpConfig::instance()->setRetriever(nullptr); }
    RVOnlineHelpConfig *myConfig = RVOnlineHelpConfig::instance();
};

} // namespace

TEST_F(RVOnlineHelpConfigTest, ParametersFollowSortedAfterAnExistingQuery)
{
    myConfig->setRetriever(new FixedRetriever(nullptr));
    EXPECT_EQ(myConfig->videoIdToUrl("1901").toString(), "https://hilfe.example/video?lang=de&id=1901&zeta=z");
    EXPECT_FALSE(myConfig->videoIdToUrl("none").isValid());
    // This retriever supplies no product parameters, so the base address comes back as it is.
    EXPECT_EQ(myConfig->productIdToUrl("p").toString(), "https://hilfe.example/produkt");
    EXPECT_TRUE(myConfig->productIdToFurtherInformationUrl("p").isEmpty());
    EXPECT_TRUE(myConfig->hasLUNTContent("x"));
    EXPECT_EQ(myConfig->luntContentUrl("x").toString(), "https://katalog.example/x");
    EXPECT_EQ(myConfig->addCommonParameterToUrl(QUrl("https://a.example/?q=1")).toString(),
              "https://a.example/?q=1&ka=7");
}

TEST_F(RVOnlineHelpConfigTest, DefaultsAndNoRetrieverGiveEmptyAddresses)
{
    // Has to exist before the call, or the message would be missed.
    RVMessageCapture log(QtDebugMsg);
    EXPECT_TRUE(myConfig->videoIdToUrl("1").isEmpty());
    EXPECT_EQ(log.count("no RVOnlineHelpConfigRetriever available"), 1);
    EXPECT_FALSE(myConfig->hasLUNTContent("x"));
    EXPECT_EQ(myConfig->addCommonParameterToUrl(QUrl("https://a.example/")), QUrl("https://a.example/"));

    // The base class is a usable retriever too: its defaults offer no content, which gives the
    // same result as having none.
    myConfig->setRetriever(new RVOnlineHelpConfigRetriever(nullptr));
    EXPECT_FALSE(myConfig->videoIdToUrl("1").isValid());
    EXPECT_FALSE(myConfig->productIdToUrl("1").isValid());
    EXPECT_FALSE(myConfig->hasLUNTContent("x"));
}

TEST_F(RVOnlineHelpConfigTest, RetrieverOwnership)
{
    // A QPointer turns null when its object is deleted, so the test can watch ownership without
    // touching freed memory.
    QPointer<RVOnlineHelpConfigRetriever> first = new FixedRetriever(nullptr);
    myConfig->setRetriever(first);
    // Setting the same retriever again must not delete it, or the config would keep a pointer to a
    // dead object.
    myConfig->setRetriever(first);
    EXPECT_FALSE(first.isNull());
    myConfig->setRetriever(new FixedRetriever(nullptr));
    EXPECT_TRUE(first.isNull());

    // A retriever whose parent dies first leaves empty addresses, not a dangling pointer.
    auto *parent = new QObject;
    myConfig->setRetriever(new FixedRetriever(parent));
    delete parent;
    RVMessageCapture log(QtDebugMsg);
    EXPECT_TRUE(myConfig->videoIdToUrl("1901").isEmpty());
    // The parent has already deleted the retriever, so clearing it here must not delete it a
    // second time.
    myConfig->setRetriever(nullptr);
}
