#pragma once

#include "rvnetworkingvotx_export.h"

#include <QLocale>
#include <QString>

/*
 * Who the client is, as the order servers see it: affiliate id, locale, program name,
 * client id, the client id of generic version checks and the referrer of newsletter
 * subscriptions. A value without setters: an identity is replaced as a whole.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXClientID
{
public:
    RVVOTXClientID() = default;
    RVVOTXClientID(const QString &theAffiliateID, const QLocale &theLocale, const QString &theProgramName,
                   const QString &theClientID, const QString &theDefaultClientID,
                   const QString &theGenericNewsletterReferrer);
    RVVOTXClientID(const RVVOTXClientID &) = default;
    RVVOTXClientID &operator=(const RVVOTXClientID &) = default;
    virtual ~RVVOTXClientID();

    QString affiliateID() const { return myAffiliateID; }
    QLocale locale() const { return myLocale; }
    QString programName() const { return myProgramName; }
    QString clientID() const { return myClientID; }
    QString defaultClientID() const { return myDefaultClientID; }
    QString genericNewsletterReferrer() const { return myGenericNewsletterReferrer; }

private:
    QString myAffiliateID;
    QLocale myLocale;
    QString myProgramName;
    QString myClientID;
    QString myDefaultClientID;
    QString myGenericNewsletterReferrer;
};
