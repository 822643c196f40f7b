/*
 * Connects a listener to one dispatcher for life. add(), remove() and set() change the
 * dispatcher's table, and events come back through the guard into handleRVFotoEvent(), which emits
 * the matching signal. The dispatcher is not owned and must outlive the listener, whose destructor
 * still calls it.
 */
#include "foto/notification/RVFotoChangeListener.h"

#include "foto/log/RVFotoLog.h"
#include "foto/notification/RVFotoChangeDispatcher.h"
#include "foto/notification/RVFotoChangeListenerGuard.h"
#include "foto/notification/RVFotoEvent.h"
#include "foto/notification/RVFotoEventNewBitmap.h"
#include "foto/notification/RVFotoEventReplaceFoto.h"
#include "foto/notification/RVFotoEventUsageChanged.h"

RVFotoChangeListener::RVFotoChangeListener(RVFotoChangeDispatcher *theDispatcher)
    : myDispatcher(theDispatcher ? theDispatcher : RVFotoChangeDispatcher::instance())
    , myGuard(std::make_shared<RVFotoChangeListenerGuard>(this))
{
}

RVFotoChangeListener::RVFotoChangeListener(const RVFoto &theFoto, RVFotoChangeDispatcher *theDispatcher)
    : RVFotoChangeListener(theDispatcher)
{
    add(theFoto);
}

RVFotoChangeListener::~RVFotoChangeListener()
{
    // Waits for a dispatch running in another thread, then none reaches this object.
    myGuard->retire();
    // The QPointer is not yet null here, as ~QObject has still to run. remove() finds the entries
    // by guard, which is the same object after retire().
    myDispatcher->remove(QPointer<RVFotoChangeListener>(this));
}

void RVFotoChangeListener::add(const RVFoto &theFoto)
{
    myDispatcher->add(theFoto, this);
}

void RVFotoChangeListener::add(const RVFotoList &theFotos)
{
    // Each photo is a separate table entry; one that occurs twice in the list is registered twice.
    for (const RVFoto &foto : theFotos)
        add(foto);
}

void RVFotoChangeListener::remove(const RVFoto &theFoto)
{
    myDispatcher->remove(theFoto, this);
}

void RVFotoChangeListener::remove(const RVFotoList &theFotos)
{
    for (const RVFoto &foto : theFotos)
        remove(foto);
}

void RVFotoChangeListener::set(const RVFoto &theFoto)
{
    // Removing and adding lock separately: an event dispatched in between can miss this listener,
    // even for a photo that stays in the set.
    myDispatcher->remove(QPointer<RVFotoChangeListener>(this));
    add(theFoto);
}

void RVFotoChangeListener::set(const RVFotoList &theFotos)
{
    myDispatcher->remove(QPointer<RVFotoChangeListener>(this));
    add(theFotos);
}

RVFotoChangeDispatcher *RVFotoChangeListener::dispatcher() const
{
    return myDispatcher;
}

std::shared_ptr<RVFotoChangeListenerGuard> RVFotoChangeListener::guard() const
{
    return myGuard;
}

void RVFotoChangeListener::handleRVFotoEvent(RVFotoEvent *theEvent)
{
    // The type number alone justifies the casts below, since static_cast checks nothing. The guard
    // is held meanwhile, so a slow, directly connected receiver delays a destructor waiting in
    // another thread.
    switch (theEvent->type()) {
    case RVFotoEvent::NEW_BITMAP:
        emit noticeNewAvailableBitmap(theEvent->foto(), static_cast<RVFotoEventNewBitmap *>(theEvent)->size());
        break;
    case RVFotoEvent::REPLACE_FOTO:
        emit replaceFoto(theEvent->foto(), static_cast<RVFotoEventReplaceFoto *>(theEvent)->child());
        break;
    case RVFotoEvent::METADATA_AVAILABLE:
        emit metaDataAvailable(theEvent->foto());
        break;
    case RVFotoEvent::USAGE_CHANGED:
        emit usageChanged(theEvent->foto(), static_cast<RVFotoEventUsageChanged *>(theEvent)->wasAdded());
        break;
    default:
        qCWarning(rvFotoLog) << "RVFotoChangeListener::handleRVFotoEvent"
                             << "unbekanntes Event" << theEvent->type();
        break;
    }
}
