/*
 * Schedules the copies of a photo list and blocks until each one is done or failed, or the user
 * cancels. copyImages() opens the dialog, lets the container create or find the copies, then polls
 * the status registry, which is where the outcome of the copy jobs shows up. The container and the
 * history are borrowed; only the progress controller is owned.
 */
#include "foto/safe/RVFotoCopier.h"

#include "core/files/RVErrorHistory.h"
#include "core/gui/RVProgressDialogController.h"
#include "core/platform/RVPlatformIndependent.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/status/RVFotoStatusRegistry.h"

#include <QObject>
#include <QSet>

namespace {
const unsigned int POLL_MS = 200;
} // namespace

RVFotoCopier::RVFotoCopier(const RVFotoList &theFotos, RVFotoSafeContainer *theContainer, RVErrorHistory *theHistory)
    : myFotos(QSet<RVFoto>(theFotos.begin(), theFotos.end()).values())
    , myContainer(theContainer)
    , myProgress(new RVProgressDialogController)
    , myHistory(theHistory)
{
}

RVFotoCopier::~RVFotoCopier()
{
    delete myProgress;
}

RVFotoList RVFotoCopier::initiateCopy() const
{
    return myContainer->safeChildren(myFotos, persistent);
}

bool RVFotoCopier::copyImages()
{
    myProgress->openProgress(QObject::tr("Fotos vorbereiten..."), myFotos.size(), 0);
    return waitForCopies(initiateCopy());
}

bool RVFotoCopier::waitForCopies(const RVFotoList &theCopies)
{
    const int total = theCopies.size();
    RVFotoList pending = theCopies;
    int done = 0;
    int failed = 0;
    RVFotoStatusRegistry *status = RVFotoStatusRegistry::instance();
    for (;;) {
        // Iterates over a copy because finished photos are removed from pending inside the loop.
        const RVFotoList snapshot = pending;
        for (const RVFoto &copy : snapshot) {
            switch (status->manifestationStatus(copy)) {
            case MANIFESTATION_DONE:
                ++done;
                pending.removeAll(copy);
                break;
            case MANIFESTATION_FAILED:
                ++failed;
                if (myHistory) {
                    // The history entry names source and target, and the source is known only
                    // through the relationship registry.
                    const RVFoto parent =
                        RVFotoParentChildRelationshipRegistry::instance()->parent(copy, RELATIONSHIP_ANY);
                    myHistory->appendCouldNotCopyFile(RVFotoAccess::localFileInfo(parent),
                                                      RVFotoAccess::localFileInfo(copy));
                }
                pending.removeOne(copy);
                break;
            // Any other status leaves the copy pending for the next round.
            default:
                break;
            }
        }
        // Only successes move the bar. Cancelling ends the wait, but nothing here stops jobs that
        // are already scheduled.
        if (!setProgress(done)) {
            if (myHistory)
                myHistory->append(RVErrorActionCancelled, QString());
            return done == total;
        }
        RVPlatformIndependent::instance()->msleep(POLL_MS);
        // With three copies, two done and one failed, 2 + 1 >= 3 ends the loop and 2 == 3 gives
        // false. An empty list gives 0 == 0, hence true.
        if (done + failed >= total)
            return done == total;
    }
}

bool RVFotoCopier::setProgress(int theStep)
{
    if (myProgress->wasCancelled())
        return false;
    myProgress->setProgress(theStep);
    return true;
}
