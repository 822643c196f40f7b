#include "networkingvotx/requests/RVVOTXClientID.h"

RVVOTXClientID::RVVOTXClientID(const QString &theAffiliateID, const QLocale &theLocale, const QString &theProgramName,
                               const QString &theClientID, const QString &theDefaultClientID,
                               const QString &theGenericNewsletterReferrer)
    : myAffiliateID(theAffiliateID)
    , myLocale(theLocale)
    , myProgramName(theProgramName)
    , myClientID(theClientID)
    , myDefaultClientID(theDefaultClientID)
    , myGenericNewsletterReferrer(theGenericNewsletterReferrer)
{
}

RVVOTXClientID::~RVVOTXClientID() = default;
