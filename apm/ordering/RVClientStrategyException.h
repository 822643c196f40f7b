#pragma once

#include "apm/enums/RVConnectStrategy.h"
#include "apm/enums/RVForgottenPasswordStrategy.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QString>

/*
 * How a retailer edition departs from the standard registration, forgotten-password
 * handling and connection to the order server: the client_strategy_exception element of
 * its ordering details. A plain value.
 *
 * The targets come from a downloaded file and are kept as read; whoever opens or writes to
 * one takes the checked form (checkedUserInsertTarget(), checkedPasswordTarget()).
 */
class RVAPM_EXPORT RVClientStrategyException
{
public:
    RVClientStrategyException() = default;
    RVClientStrategyException(RVForgottenPasswordStrategy theUserInsertStrategy, const QString &theUserInsertTarget,
                              RVForgottenPasswordStrategy thePasswordStrategy, const QString &thePasswordTarget,
                              RVConnectStrategy theConnectStrategy, bool theLoginDataEditingEnabled,
                              const QString &theDnsMailSuffix, bool theShowAGBCheckbox);

    RVForgottenPasswordStrategy userInsertStrategy() const { return myUserInsertStrategy; }
    QString userInsertTarget() const { return myUserInsertTarget; }
    RVForgottenPasswordStrategy passwordStrategy() const { return myPasswordStrategy; }
    QString passwordTarget() const { return myPasswordTarget; }
    RVConnectStrategy connectStrategy() const { return myConnectStrategy; }
    bool loginDataEditingEnabled() const { return myLoginDataEditingEnabled; }
    QString dnsMailSuffix() const { return myDnsMailSuffix; }
    bool showAGBCheckbox() const { return myShowAGBCheckbox; }

    /// The target when it fits its strategy: an http or https URL for goto_url, a plain
    /// e-mail address or mailto URL for send_email and contact_email; otherwise empty, with
    /// a warning.
    QString checkedUserInsertTarget() const;
    QString checkedPasswordTarget() const;

    bool operator==(const RVClientStrategyException &theOther) const;
    bool operator!=(const RVClientStrategyException &theOther) const { return !(*this == theOther); }

    void reset();
    /// Reads every field from a client_strategy_exception element; another element changes
    /// nothing.
    void setValues(const QDomElement &theElement);

    /// theTarget when it fits theStrategy (see checkedUserInsertTarget()), else empty.
    static QString checkedTarget(RVForgottenPasswordStrategy theStrategy, const QString &theTarget);

private:
    RVForgottenPasswordStrategy myUserInsertStrategy = FORGOTTEN_PASSWORD_DEFAULT;
    QString myUserInsertTarget;
    RVForgottenPasswordStrategy myPasswordStrategy = FORGOTTEN_PASSWORD_DEFAULT;
    QString myPasswordTarget;
    RVConnectStrategy myConnectStrategy = CONNECT_STRATEGY_DEFAULT;
    bool myLoginDataEditingEnabled = true;
    QString myDnsMailSuffix;
    bool myShowAGBCheckbox = true;
};
