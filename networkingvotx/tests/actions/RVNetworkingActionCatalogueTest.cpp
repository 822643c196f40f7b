/*
 * Runs the ordering client's network actions against a fake order server and checks what each one
 * leaves behind. A test first sets the session state and the reply for a request's root element,
 * then builds an action through the factory and runs it silently in a controller. It then compares
 * the error code, the requests the server received, and the changes in singletons or in the
 * edition's files. Session, store list, customer and ordering details are reached through
 * instance(), so a test has to set the session state it relies on. Requests are counted by root
 * element, which is how a skipped action is told from one that succeeded over the network.
 */
#include "apm/prices/RVCoupon.h"
#include "customer/partners/RVStoreList.h"
#include "customer/partners/RVStoreListModel.h"
#include "customer/record/RVCustomer.h"
#include "networking/resources/RVReloadableResourcesManager.h"
#include "networkingvotx/actions/RVNetworkingActionCheckLatestVersion.h"
#include "networkingvotx/actions/RVNetworkingFactory.h"
#include "networkingvotx/client/RVNetworkingAction.h"
#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestKeyPair.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

class RVNetworkingActionCatalogueTest : public RVOrderRoadFixture
{
protected:
    // Every test starts with a closed session and no remote id, because the session is a shared
    // object that keeps what the previous test put there. The base set-up runs first. A failed
    // ASSERT here makes GoogleTest skip the test body, so no test runs on an edition that is not
    // in place.
    void SetUp() override
    {
        RVOrderRoadFixture::SetUp();
        ASSERT_TRUE(myEdition.isPointed());
        session()->setSessionClosed();
        session()->setRemoteSessionID(QString());
    }

    static RVVOTXSession *session() { return RVVOTXSession::instance(); }

    // The result is returned by value, so it outlives the controller, which is gone when this
    // returns. A test that needs the action's own getters afterwards keeps a controller in its own
    // scope instead.
    static RVNetworkingResult run(RVNetworkingAction *theAction)
    {
        RVNetworkingController controller(theAction);
        controller.runSilent();
        return controller.result();
    }

    // Runs several actions under one controller, as needed for the factory's session-plus-login
    // list, and gives one result for the whole list.
    static RVNetworkingResult run(const QList<RVNetworkingAction *> &theActions)
    {
        RVNetworkingController controller(theActions);
        controller.runSilent();
        return controller.result();
    }

    // theMore is appended after the ocsid element as its sibling, so extra reply elements can be
    // passed as raw XML. The id is not checked here, which lets a test send one of the wrong
    // length.
    void answerSession(const QByteArray &theSessionId, const QByteArray &theMore = QByteArray())
    {
        myFake->answer("session_request", "<ocsid>" + theSessionId + "</ocsid>" + theMore);
    }

    // Searches from the newest request backwards, so after several runs the latest body with this
    // root wins. It gives an empty array when none was received; a check that something is absent
    // from the body would then pass, so pair it with a check that something is present.
    QByteArray lastBodyOf(const QByteArray &theRoot) const
    {
        const QList<RVFakeOrderServer::Received> received = myFake->received();
        for (int i = received.size() - 1; i >= 0; --i)
            if (received.at(i).root == theRoot)
                return received.at(i).body;
        return QByteArray();
    }

    RVEditionFiles myEdition;
};

TEST_F(RVNetworkingActionCatalogueTest, aSessionOpensOnlyForAnIdOfTwentyCharactersAndReadsItsMetaData)
{
    const QByteArray more = "<remote_session_id>fern-17</remote_session_id><miscellaneous>"
                            "<meta_data name=\" lab \" value=\" Nord \"/></miscellaneous>";
    // One character short of the required 20. The open is refused with code 4, yet the remote id
    // and the meta data of the same reply are still taken over.
    answerSession(QByteArray(19, 'x'), more);
    EXPECT_EQ(run(RVNetworkingFactory::createStartSessionAction(QString())).errorCode(), 4);
    EXPECT_FALSE(session()->hasOpenSession());
    EXPECT_EQ(session()->remoteSessionID(), QStringLiteral("fern-17"));
    // Both name and value are trimmed: " lab " is found under "lab" and " Nord " comes back as
    // "Nord".
    EXPECT_EQ(session()->metaData(QStringLiteral("lab"), QString()), QStringLiteral("Nord"));

    answerSession(QByteArray(20, 'y'));
    EXPECT_EQ(run(RVNetworkingFactory::createStartSessionAction(QString())).errorCode(), 0);
    EXPECT_TRUE(session()->hasOpenSession());
    EXPECT_EQ(session()->sessionID(), QString(20, QLatin1Char('y')));
    EXPECT_FALSE(session()->isLoggedIn());
    // The count of 2 below is made up of the refused 19-character attempt and the successful one;
    // this third run succeeds without sending anything.
    EXPECT_EQ(run(RVNetworkingFactory::createStartSessionAction(QString())).errorCode(), 0);
    EXPECT_EQ(myFake->count("session_request"), 2) << "an open session is not opened again";
}

TEST_F(RVNetworkingActionCatalogueTest, underConnectStrategyOneTheSessionIsLoggedInAndTheLoginSkipped)
{
    // With this strategy, opening the session already counts as being logged in. The login action
    // is still part of the list, but it is passed over and the list as a whole succeeds.
    myEdition.setConnectStrategy("nordana-xvp");
    answerSession(SESSION_ID);
    EXPECT_TRUE(run(RVNetworkingFactory::createStartSessionWithLoginActionList(QStringLiteral("anna"),
                                                                               QStringLiteral("geheim")))
                    .isSuccess());
    EXPECT_TRUE(session()->isLoggedIn());
    EXPECT_EQ(myFake->count("login_request"), 0);
}

TEST_F(RVNetworkingActionCatalogueTest, aLoginLogsInWithThePlainPasswordUnderTheDefaultStrategy)
{
    answerSession(SESSION_ID);
    RVMessageCapture messages(QtDebugMsg);
    // The "<" in the password shows that it is escaped for XML: "ge<heim" has to leave as
    // "ge&lt;heim". The raw spelling is also what the log is searched for afterwards.
    EXPECT_TRUE(run(RVNetworkingFactory::createStartSessionWithLoginActionList(QStringLiteral("anna"),
                                                                               QStringLiteral("ge<heim")))
                    .isSuccess());
    EXPECT_TRUE(session()->isLoggedIn());
    EXPECT_TRUE(lastBodyOf("login_request").contains("ge&lt;heim"));
    // Both actions of the list exist before the server has handed out an id, so the login cannot
    // have received it when it was created.
    EXPECT_TRUE(lastBodyOf("login_request").contains(SESSION_ID)) << "filled in when sent";
    EXPECT_EQ(messages.count(QStringLiteral("ge<heim")), 0);
}

// Under connect strategy 2 the password leaves only inside "remote|password", encrypted
// with the shipped key; without either, nothing leaves.
TEST_F(RVNetworkingActionCatalogueTest, underConnectStrategyTwoThePasswordGoesOnlyEncryptedWithTheShippedKey)
{
    // Static, so the key pair is generated once per process. The test keeps the private half to
    // decrypt what the client sends.
    static const RVTestKeyPair theKey = RVTestKeyPair::rsa(2048);
    myEdition.setConnectStrategy("kesto");
    // Opens the session directly, without a session request, so that only the login is exercised.
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));

    RVMessageCapture messages;
    EXPECT_EQ(run(RVNetworkingFactory::createLoginAction(QStringLiteral("anna"), QStringLiteral("pwd"))).errorCode(), 4)
        << "no key";
    EXPECT_EQ(messages.count(QStringLiteral("could not load public key")), 1);

    myEdition.writePublicKey(theKey.publicKeyPem());
    // A writable copy is never read in its place.
    RVTestEnvironment::writeFile(myEdition.writable(), QStringLiteral("keyaccount/PublicKey.pem"),
                                 RVTestKeyPair::rsa(2048).publicKeyPem());
    // The key is now in place but SetUp() cleared the remote id, so the failure moves from 4 to
    // 1008. The count that follows covers both refused attempts.
    EXPECT_EQ(run(RVNetworkingFactory::createLoginAction(QStringLiteral("anna"), QStringLiteral("pwd"))).errorCode(),
              1008)
        << "no remote session id";
    EXPECT_EQ(myFake->count("login_request"), 0);

    session()->setRemoteSessionID(QStringLiteral("remote"));
    EXPECT_TRUE(run(RVNetworkingFactory::createLoginAction(QStringLiteral("anna"), QStringLiteral("pwd"))).isSuccess());
    const QByteArray body = lastBodyOf("login_request");
    // Takes everything up to the next "<", which is the whole value because Base64 never contains
    // that character. The ASSERT stops the test before an empty capture is decrypted.
    const QRegularExpressionMatch cipher =
        QRegularExpression(QStringLiteral("<pwd>([^<]+)</pwd>")).match(QString::fromUtf8(body));
    ASSERT_TRUE(cipher.hasMatch()) << body.toStdString();
    QByteArray plain;
    // This also proves which key was used: the writable copy comes from a different pair, so text
    // encrypted with it would not decrypt to the expected value here.
    ASSERT_TRUE(theKey.privateDecrypt(QByteArray::fromBase64(cipher.captured(1).toLatin1()), &plain));
    EXPECT_EQ(plain, "remote|pwd");
    // The angle brackets matter: a bare "pwd" would match the element name itself, while ">pwd<"
    // matches only a plain password as element text.
    EXPECT_FALSE(body.contains(">pwd<"));
}

TEST_F(RVNetworkingActionCatalogueTest, anEndOfSessionClosesItAndIsSkippedWithoutOne)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    EXPECT_TRUE(run(RVNetworkingFactory::createEndSessionAction(false, RVVOTXAbortReason())).isSuccess());
    EXPECT_FALSE(session()->hasOpenSession());
    // The session is already closed, so this run succeeds without a request and the count stays at
    // 1.
    EXPECT_TRUE(run(RVNetworkingFactory::createEndSessionAction(true, RVVOTXAbortReason())).isSuccess());
    EXPECT_EQ(myFake->count("endsession_request"), 1);
}

TEST_F(RVNetworkingActionCatalogueTest, thePriceListIsFetchedWhenForcedOrOutdatedAndStampedWithTheServersTime)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    myEdition.write(RVKeyAccount::PricelistFile, "<content timestamp=\"2026-02-15T00:00:00\"><old/></content>");
    EXPECT_FALSE(RVOrderingDetails::instance()->priceListNeedsToBeUpdated());
    // This call and the one further down differ only in the second argument. With false, a list
    // that is still current is left alone; with true, it is fetched all the same.
    EXPECT_TRUE(run(RVNetworkingFactory::createPricelistAction(false, false)).isSuccess());
    EXPECT_EQ(myFake->count("pricelist_request"), 0) << "newer than every shipping group";

    myFake->setServerTimeStamp("2026-04-01T09:30:00");
    myFake->answer("pricelist_request", "<articles><a id=\"1\"/></articles>");
    EXPECT_TRUE(run(RVNetworkingFactory::createPricelistAction(false, true)).isSuccess());
    EXPECT_EQ(myFake->count("pricelist_request"), 1);
    const QByteArray saved = RVTestEnvironment::readFile(myEdition.file(RVKeyAccount::PricelistFile));
    EXPECT_TRUE(saved.contains("<a id=\"1\"/>")) << saved.toStdString();
    // The stamp is the server time set above, not the local clock and not the 2026-02-15 of the
    // file that was replaced.
    EXPECT_TRUE(saved.contains("timestamp=\"2026-04-01T09:30:00\"")) << saved.toStdString();
    // The mask keeps the owner, user, group and other bits of Qt's permission flags. The expected
    // value is 0x6644, which is mode 0644: the owner may write, and group and others may read. A
    // saved file readable by its owner alone would fail here.
    EXPECT_EQ(QFileInfo(myEdition.file(RVKeyAccount::PricelistFile)).permissions() & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup |
                  QFile::ReadOther);
}

TEST_F(RVNetworkingActionCatalogueTest, aListAnswerWithoutContentKeepsTheFileAndStampsIt)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    myEdition.write(RVKeyAccount::TermsFile, "<content timestamp=\"1\"><agb>alt</agb></content>");
    // Replaces the whole HTTP reply, because this case needs a successful one that has a head and
    // a time stamp but no content element. The old terms must survive, with only the timestamp
    // attribute moving from "1" to the server's time.
    myFake->http().respond(RVFakeOrderServer::CONTROLLER_PATH, [](const RVLoopbackHttpServer::Request &) {
        return answer("<?xml version=\"1.0\"?><reply server_timestamp=\"2026-05-05T05:05:05\">"
                      "<head><errorcode>0</errorcode></head></reply>");
    });
    EXPECT_TRUE(run(RVNetworkingFactory::createUpdateTermsAction()).isSuccess());
    const QByteArray saved = RVTestEnvironment::readFile(myEdition.file(RVKeyAccount::TermsFile));
    EXPECT_TRUE(saved.contains("<agb>alt</agb>"));
    EXPECT_TRUE(saved.contains("timestamp=\"2026-05-05T05:05:05\"")) << saved.toStdString();
}

// A disk that is full or read-only, or writes and renames that fail, leave the old list
// file whole and give 2000.
TEST_F(RVNetworkingActionCatalogueTest, aListThatCannotBeSavedKeepsTheOldFileAndGives2000)
{
    // The parent process only starts the children and returns. Everything below runs in a child,
    // which keeps the provoked write errors out of the other tests.
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    const QString folder = RVFaultInjection::folder();
    RVFaultInjection::enter();
    RVResourceOverride resources;
    // From here on the edition's shipped files resolve to the fault folder, so this must come
    // before the old file is written; otherwise that file would land elsewhere.
    ASSERT_TRUE(resources.point(myEdition.shipped(), folder));
    const QByteArray old = "<content timestamp=\"1\"><agb>alt</agb></content>";
    myEdition.write(RVKeyAccount::TermsFile, old);
    // Armed only after the old file has been written, since that write has to succeed for the
    // comparison at the end to mean anything.
    RVFaultInjection::arm();
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    myFake->setServerTimeStamp("2026-06-01T00:00:00");
    myFake->answer("terms_request", "<agb>" + QByteArray(200000, 'n') + "</agb>");
    RVMessageCapture quiet;
    // Declared outside the block so that it survives it. The block ends the failing object's
    // lifetime before the terms file is read back.
    RVNetworkingResult result;
    {
        const RVFaultInjection::FailingIo failing;
        result = run(RVNetworkingFactory::createUpdateTermsAction());
    }
    EXPECT_EQ(result.errorCode(), 2000);
    EXPECT_EQ(RVTestEnvironment::readFile(myEdition.file(RVKeyAccount::TermsFile)), old);
}

TEST_F(RVNetworkingActionCatalogueTest, theOrderingDetailsAreReadAgainAfterTheirDownload)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    myFake->answer("orderingdetails_request",
                   "<groups><group id=\"7\" name=\"Standard\"/></groups><client_strategy_exceptions>"
                   "<client_strategy_exception connect_strategy=\"kesto\"/></client_strategy_exceptions>");
    EXPECT_TRUE(run(RVNetworkingFactory::createOrderingDetailsAction(false)).isSuccess());
    // Read through the shared object rather than from the file, so it shows that the download was
    // also loaded, not merely stored.
    EXPECT_EQ(RVOrderingDetails::instance()->clientStrategyException().connectStrategy(), CONNECT_STRATEGY_KESTO);
}

// Resources come only over https, into the file the name rule gives; a failed download
// keeps the old file.
TEST_F(RVNetworkingActionCatalogueTest, resourcesAreFetchedOverHttpsOnlyAndAFailedOneKeepsItsFile)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    // This server has its page ready, so the zero requests checked later mean that it was never
    // contacted, not that it had nothing to offer.
    RVLoopbackHttpServer plain;
    plain.page("/plain.png", "plain");
    myFake->http().page("/res/logo.png", "neu");
    // Builds one entry of the reply. The URL is escaped so that it stays valid inside XML, and the
    // far valid_until keeps the entry from counting as expired.
    const auto resource = [](const QString &theUrl) {
        return "<reloadable_resource resource_type=\"logo\" retrieve_always=\"yes\"><resource_url>" +
            theUrl.toHtmlEscaped().toUtf8() +
            "</resource_url><valid_until>2099-01-01T00:00:00</valid_until><priority>1</priority>"
            "</reloadable_resource>";
    };
    const QString folder = myEdition.writable() + QLatin1Char('/') + RVReloadableResource::ourFolder;
    RVTestEnvironment::writeFile(folder, QStringLiteral("missing.png"), "alt");
    // Four cases in one reply: a page that exists, one on the plain server, one the server has no
    // page for although an old file is present, and a name whose "%2F" decodes to "/", giving
    // "../../evil.png".
    myFake->answer("reloadableresources_request",
                   resource(myFake->http().url(QStringLiteral("/res/logo.png")).toString()) +
                       resource(plain.url(QStringLiteral("/plain.png")).toString()) +
                       resource(myFake->http().url(QStringLiteral("/res/missing.png")).toString()) +
                       resource(myFake->http().url(QStringLiteral("/res/..%2F..%2Fevil.png")).toString()));
    QSignalSpy changed(RVReloadableResourcesManager::instance(), &RVReloadableResourcesManager::resourcesChanged);
    RVMessageCapture quiet;
    // The action as a whole succeeds even though single entries deliver nothing, so failures have
    // to be looked for in the files.
    EXPECT_TRUE(run(RVNetworkingFactory::createReloadResourcesAction(false)).isSuccess());
    EXPECT_EQ(RVTestEnvironment::readFile(folder + QStringLiteral("/logo.png")), "neu");
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/plain.png")));
    EXPECT_EQ(plain.receivedRequests().size(), 0);
    EXPECT_EQ(RVTestEnvironment::readFile(folder + QStringLiteral("/missing.png")), "alt");
    EXPECT_FALSE(QFile::exists(myEdition.writable() + QStringLiteral("/evil.png")));
    EXPECT_FALSE(changed.isEmpty());
}

TEST_F(RVNetworkingActionCatalogueTest, userInfoFillsTheCustomerRecord)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    const QList<RVCustomerFieldType> customerFields = RVCustomerFieldType::types(FIELD_DATA_CUSTOMER);
    ASSERT_FALSE(customerFields.isEmpty());
    // Takes whichever customer field comes first, so the test depends on no particular field name.
    // The same field names the reply element and is used to read the record back. The list is
    // checked beforehand because first() must not be called on an empty one.
    const RVCustomerFieldType field = customerFields.first();
    myFake->answer("user_request",
                   "<" + field.votxFieldName().toUtf8() + ">Müller</" + field.votxFieldName().toUtf8() + ">");
    EXPECT_TRUE(run(RVNetworkingFactory::createUserInfoAction()).isSuccess());
    EXPECT_EQ(RVCustomer::instance()->get(field), QStringLiteral("Müller"));
}

TEST_F(RVNetworkingActionCatalogueTest, aCouponCheckHandsTheNewCouponOn)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    // The coupon element carries no id, so the "SOMMER" expected below can only come from the code
    // that was asked for.
    myFake->answer("couponcheck_request", "<coupons><coupon type=\"value\"/></coupons>");
    std::unique_ptr<RVCoupon> received;
    // Context object of the connection: destroying it disconnects the lambda. It is declared after
    // received and therefore destroyed first, so the lambda cannot run with a dangling reference.
    QObject receiver;
    QObject::connect(RVNetworkingVOTX::instance(), &RVNetworkingVOTX::gotNewCoupon, &receiver,
                     [&received](RVCoupon *theCoupon) { received.reset(theCoupon); });
    // The signal hands over a raw pointer that the receiver has to own, hence the reset() into a
    // unique_ptr. The coupon has to be there as soon as the run returns, because no event loop
    // follows.
    EXPECT_TRUE(run(RVNetworkingFactory::createCheckCouponAction(QStringLiteral("SOMMER"))).isSuccess());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->id(), QStringLiteral("SOMMER"));
}

// The DTD address goes into the document type line only; a value that spells its
// placeholder is the user's text and reaches the server as typed.
TEST_F(RVNetworkingActionCatalogueTest, aValueThatSpellsTheDtdPlaceholderGoesOutAsTyped)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    QObject receiver;
    QObject::connect(RVNetworkingVOTX::instance(), &RVNetworkingVOTX::gotNewCoupon, &receiver,
                     [](RVCoupon *theCoupon) { delete theCoupon; });
    const QString typed = QStringLiteral("DTD_SERVER_URL");
    // Both actions are created while the table is built, before the first one runs. Each row names
    // the request root and the element in which the typed value has to appear.
    const struct
    {
        const char *root;
        RVNetworkingAction *action;
        const char *element;
    } cases[] = {
        {"couponcheck_request", RVNetworkingFactory::createCheckCouponAction(typed), "couponid"},
        {"locationlist_request", RVNetworkingFactory::createLocationsByCityAction(typed, false), "city"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.root);
        run(row.action);
        const QByteArray body = lastBodyOf(row.root);
        // Parsing undoes any escaping, so the element text can be compared directly with what was
        // typed.
        QDomDocument document;
        ASSERT_TRUE(document.setContent(body)) << body.toStdString();
        EXPECT_EQ(document.documentElement().firstChildElement(QLatin1String(row.element)).text(), typed);
        // Exactly one occurrence is the user's value. A second would mean that the document type
        // line still holds the placeholder, and none would mean that the value was replaced too.
        EXPECT_EQ(body.count("DTD_SERVER_URL"), 1) << body.toStdString();
        EXPECT_FALSE(document.doctype().systemId().startsWith(typed));
    }
}

TEST_F(RVNetworkingActionCatalogueTest, aVersionAnswerKeepsEveryUpdateAndTheClientElementDecides)
{
    myFake->answer("version_request",
                   "<update link=\" https://a \" version=\"3.1\">Eins</update>"
                   "<update link=\"https://b\" version=\"3.2\"> Zwei</update>");
    // The cast is unchecked and holds only as long as the factory creates this class here. The
    // session is left closed, so the version check has to work without one.
    auto *check = static_cast<RVNetworkingActionCheckLatestVersion *>(
        RVNetworkingFactory::createCheckVersionAction(false, false));
    RVNetworkingController controller(check);
    ASSERT_TRUE(controller.runSilent());
    // Without a client element, the presence of updates makes a download necessary. Links are
    // trimmed, but the text is kept as sent, so " Zwei" retains its leading space.
    EXPECT_TRUE(check->downloadNecessary());
    EXPECT_EQ(check->newestVersion(), QStringLiteral("3.2"));
    EXPECT_EQ(check->updateInformations(),
              (QList<QPair<QString, QString>> {{QStringLiteral("https://a"), QStringLiteral("Eins")},
                                               {QStringLiteral("https://b"), QStringLiteral(" Zwei")}}));

    myFake->answer("version_request", "<client deprecated=\"no\">alt</client>");
    auto *client = static_cast<RVNetworkingActionCheckLatestVersion *>(
        RVNetworkingFactory::createCheckVersionAction(false, false));
    RVNetworkingController second(client);
    ASSERT_TRUE(second.runSilent());
    // The client element with deprecated="no" leads to no download, and its text is still
    // available as the message.
    EXPECT_FALSE(client->downloadNecessary());
    EXPECT_FALSE(client->isDeprecated());
    EXPECT_EQ(client->deprecationMessage(), QStringLiteral("alt"));
}

TEST_F(RVNetworkingActionCatalogueTest, theMessageOfTheDayIsFetchedOncePerProcessAfterASuccess)
{
    // A reply with error code 4 does not count as fetched, so the second run asks again. Once that
    // succeeds, the third run sends nothing, which gives two requests for three runs.
    myFake->answer("messageoftheday_request", "<motd/>", 4);
    run(RVNetworkingFactory::createMessageOfTheDayAction());
    myFake->answer("messageoftheday_request", "<motd/>");
    EXPECT_TRUE(run(RVNetworkingFactory::createMessageOfTheDayAction()).isSuccess());
    EXPECT_TRUE(run(RVNetworkingFactory::createMessageOfTheDayAction()).isSuccess());
    EXPECT_EQ(myFake->count("messageoftheday_request"), 2);
}

// A second location list replaces the first through the store list's own clear(), so an
// attached model and view never see a store that is gone.
TEST_F(RVNetworkingActionCatalogueTest, aLocationListRefillsTheStoresWithoutStaleRows)
{
    session()->setSessionOpen(QString::fromLatin1(SESSION_ID));
    const auto location = [](int theId) {
        return "<location><loc_id>" + QByteArray::number(theId) + "</loc_id><name>Laden " + QByteArray::number(theId) +
            "</name></location>";
    };
    RVStoreListModel model;
    // In Fatal mode the tester aborts the process at the first inconsistent signal or index from
    // the model, so a wrong reset or row removal shows up where it happens.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QListView view;
    view.setModel(&model);
    view.show();
    myFake->answer("locationlist_request", location(1) + location(2) + location(3));
    EXPECT_TRUE(run(RVNetworkingFactory::createLocationsAllAction(false)).isSuccess());
    EXPECT_EQ(RVStoreList::instance()->count(), 3);
    // The second list comes from a different action with the same request root. Its ids do not
    // overlap with the first, so any of 1 to 3 still found would be a leftover.
    myFake->answer("locationlist_request", location(4) + location(5));
    EXPECT_TRUE(run(RVNetworkingFactory::createLocationsByZipAction(QStringLiteral("12345"), true)).isSuccess());
    // Objects released with deleteLater() are destroyed only when their event is delivered, and no
    // event loop runs here. Delivering these events now makes the old stores really disappear
    // before model and view are used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(RVStoreList::instance()->count(), 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_NE(RVStoreList::instance()->findStore(4), nullptr);
    EXPECT_EQ(RVStoreList::instance()->findStore(1), nullptr);
    // repaint() draws at once instead of queueing, so the view reads its rows from the refilled
    // store list while the test is still watching.
    view.viewport()->repaint();
    // The store list outlives the test, so it is emptied for the next one.
    RVStoreList::instance()->clear();
}

} // namespace
