#pragma once

#include "guiwidgets/dialogs/RVRequest.h"
#include "networking/errors/RVNetworkingError.h"
#include "rvnetworking_export.h"

#include <QStringList>

/*
 * Puts a networking error to the user in the one dialog its severity calls for and
 * tells the caller whether to try the request again:
 *   code 0, no connection, try again   warning: change the network settings, retry, cancel
 *   remote system error                 warning: retry, cancel
 *   wrong data                          warning: retry, cancel (code 95: no dialog at all)
 *   servers busy                        a wait of 3 to 5 minutes that retries by itself
 *   everything else                     critical: cancel
 * Also asks whether a server's certificate errors may be ignored. GUI thread only; never
 * deleted.
 */
class RVNETWORKING_EXPORT RVRequestNetwork : public RVRequest
{
    Q_OBJECT

public:
    static RVRequestNetwork *instance();

    /// True when the caller should repeat the request.
    bool handleNetworkError(const RVNetworkingError &theError, QWidget *theParent);

    /// True when the user accepts to ignore theErrors of theHost ("name:port").
    bool askIgnoreSSLErrors(const QString &theHost, const QStringList &theErrors) const;

public Q_SLOTS:
    /// The same without a parent: the active modal window becomes the parent.
    bool handleNetworkError(const RVNetworkingError &theError);

Q_SIGNALS:
    /// The user wants to change the network settings; the host owns that dialog.
    void pleaseStartSomeDialogToEditTheProxyPreferences();

private:
    RVRequestNetwork() = default;
};
