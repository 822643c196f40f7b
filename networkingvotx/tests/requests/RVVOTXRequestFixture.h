#pragma once

#include "apm/ordering/RVOrderingDetails.h"
#include "core/config/RVConfigBasic.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "core/config/RVVersionConfig.h"
#include "customer/record/RVCustomer.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QSettings>

#include <gtest/gtest.h>

const int VOTX_TEST_ACCOUNT = 12;

/*
 * Fixed values for every request: an edition with key account 12 and its price-list and
 * terms time stamps, program version 5.4.1, the installation facts, a client identity, an
 * open session and a machine described by fixed platform facts. Each test gets them
 * afresh and leaves the builder, the session and the customer record as the library
 * loads them.
 */
class RVVOTXRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myTree.write(QStringLiteral("shipped/.keep"), QByteArray());
        ASSERT_TRUE(myResources.point(myTree.path(QStringLiteral("shipped")), myTree.path(QStringLiteral("writable"))));
        writeEditionFile(QStringLiteral("pricelist"), "<pricelist timestamp=\"2026-11-02T08:30:00\"/>");
        writeEditionFile(QStringLiteral("terms"), "<terms timestamp=\"2026-10-01T12:00:00\"/>");
        writeOrderingDetails(QByteArrayLiteral("default"));
        RVKeyAccount::instance()->setKeyAccountNumber(VOTX_TEST_ACCOUNT);
        RVKeyAccountFileTimeStampManager::instance()->reloadTimeStamps();
        RVVersionConfig::instance()->setVersion(QStringLiteral("5.4.1"));
        setInstallation(QStringLiteral("2024-02-29"), QStringLiteral("2026-06-15"));
        RVVOTXRequestBuilder::setVOTXClientID(
            RVVOTXClientID(QStringLiteral("scid_partner7"), QLocale(QLocale::German, QLocale::Germany),
                           QStringLiteral("Orlavo Fotowelt"), QStringLiteral("client-7"), QStringLiteral("generic-1"),
                           QStringLiteral("newsletter-ref")));
        RVVOTXSession::instance()->setSessionOpen(QStringLiteral("0123456789abcdefghijKLMN"));
        RVCustomer::instance()->clearCustomer();
    }

    void TearDown() override
    {
        RVVOTXRequestBuilder::setVOTXClientID(RVVOTXClientID());
        RVVOTXRequestBuilder::setSupportedDiscountTypes(QStringList());
        RVVOTXSession::instance()->setSessionClosed();
        RVCustomer::instance()->clearCustomer();
    }

    void writeEditionFile(const QString &theKind, const QByteArray &theContent) const
    {
        myTree.write(QStringLiteral("writable/%1-%2-2.3.xml").arg(theKind).arg(VOTX_TEST_ACCOUNT), theContent);
    }

    /// The ordering details with this user-insert strategy, read in.
    void writeOrderingDetails(const QByteArray &theUserInsertStrategy) const
    {
        writeEditionFile(QStringLiteral("orderingdetails"),
                         "<content><client_strategy_exceptions><client_strategy_exception userinsert_strategy=\"" +
                             theUserInsertStrategy + "\"/></client_strategy_exceptions></content>");
        RVOrderingDetails::instance()->update();
    }

    static void setInstallation(const QString &theInstallDate, const QString &theLastUpdate)
    {
        QSettings store {QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")};
        store.setValue(QStringLiteral("softwaresource"), QStringLiteral("web-download"));
        store.setValue(QStringLiteral("distributionchannel"), QStringLiteral("channel-3"));
        store.setValue(QStringLiteral("dateOfFirstInstallation"), theInstallDate);
        store.setValue(QStringLiteral("dateOfLastUpdate"), theLastUpdate);
        store.sync();
        RVConfigBasic::instance()->loadSettings();
    }

    static RVVOTXPlatformFacts platform()
    {
        RVVOTXPlatformFacts facts;
        facts.deviceName = QStringLiteral("Arbeitsplatz");
        facts.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        facts.osVersionID = QStringLiteral("12");
        facts.is64BitOS = true;
        facts.is64BitApplication = false;
        facts.screenResolutions = QStringLiteral("[1920x1080][1280x1024]");
        facts.processorName = QStringLiteral("Testprozessor 3000");
        facts.numberOfCores = 8;
        facts.processorSpeed = 2400;
        facts.memoryPhysicalKbTotal = 16777216;
        facts.diskSpaceAvailableMB = 51200;
        return facts;
    }

    static void set(RVCustomerFieldTypeEnum theType, const QString &theValue, const QString &theAddress = QString())
    {
        RVCustomer::instance()->set(RVCustomerFieldType(theType), theValue, theAddress);
    }

    static QString get(RVCustomerFieldTypeEnum theType, const QString &theAddress = QString())
    {
        return RVCustomer::instance()->get(RVCustomerFieldType(theType), theAddress);
    }

public:
    /// The request text parsed, with the DTD address put in as the transport does.
    static QDomDocument parsed(const QString &theText)
    {
        QString text = theText;
        text.replace(QStringLiteral("DTD_SERVER_URL"), QStringLiteral("https://order.test/dtd"));
        QDomDocument document;
        QString error;
        EXPECT_TRUE(document.setContent(text, &error)) << error.toStdString() << "\n" << text.toStdString();
        return document;
    }

protected:
    RVTestTree myTree;
    RVResourceOverride myResources;
};
