#pragma once

#include "rvnetworking_export.h"

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

/*
 * What the network code writes to the log. Secrets never appear there: mask() replaces the
 * value of every element, attribute, query item and form field whose name holds, in any
 * case, a word of the action log's deny-list (RVLogger::isConfidentialKey: login, pass, pwd,
 * token, secret, auth, session, cookie, mail, customer, credential, frob; and the whole names
 * pw, pin, ticket_id, apikey, api_key, api_sig, code, client_id, ocsid, uplid) by "XXX";
 * url() drops an address's password and masks its query and fragment items. What goes over the wire is never changed.
 *
 * Request and reply bodies, multipart heads included, are logged only to the category
 * "rv.networking.body", whose debug output is off unless switched on
 * (QT_LOGGING_RULES="rv.networking.body.debug=true"). Any thread.
 */
class RVNETWORKING_EXPORT RVNetworkLog
{
public:
    static QString mask(const QString &theText);
    static QString url(const QUrl &theUrl);
    /// The category of bodies: qCDebug(RVNetworkLog::body) << RVNetworkLog::mask(text).
    static const QLoggingCategory &body();
};
