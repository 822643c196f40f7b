/*
 * Opens a catalogue page whose address the online help configuration supplies for an id. The same
 * configuration decides through canExecute whether there is content for the button, and execute
 * asks it for the address at the moment of the click. The address must pass the web address check
 * shared with RVStartScreenActionBrowse before the controller receives it; otherwise it is logged
 * and nothing opens.
 */
#include "startscreen/actions/RVStartScreenActionBrowseLUNT.h"

#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "startscreen/actions/RVStartScreenActionBrowse.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/log/RVStartScreenLog.h"

RVStartScreenActionBrowseLUNT::RVStartScreenActionBrowseLUNT(const QString &theTarget)
    : myTarget(theTarget)
{
    connect(this, &RVStartScreenActionBrowseLUNT::pleaseOpenExternalUrl, RVStartScreenController::instance(),
            &RVStartScreenController::pleaseOpenExternalUrl);
}

bool RVStartScreenActionBrowseLUNT::canExecute() const
{
    return RVOnlineHelpConfig::instance()->hasLUNTContent(myTarget);
}

void RVStartScreenActionBrowseLUNT::execute()
{
    // The address comes from the host's retriever, which may pass on what a server sent.
    const QUrl url = RVOnlineHelpConfig::instance()->luntContentUrl(myTarget);
    if (RVStartScreenActionBrowse::isWebAddress(url))
        Q_EMIT pleaseOpenExternalUrl(url);
    else
        qCWarning(rvStartScreenLog) << "RVStartScreenActionBrowseLUNT::execute -- no web address, not opened:"
                                    << url.toString();
}
