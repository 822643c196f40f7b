/*
 * Lets one thread call a listener while another destroys it: deliver() keeps the mutex for the
 * whole call, so retire() in the other thread blocks until the handler has returned.
 */
#include "foto/notification/RVFotoChangeListenerGuard.h"

#include "foto/notification/RVFotoChangeListener.h"

RVFotoChangeListenerGuard::RVFotoChangeListenerGuard(RVFotoChangeListener *theListener)
    : myListener(theListener)
{
}

void RVFotoChangeListenerGuard::deliver(RVFotoEvent *theEvent)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (RVFotoChangeListener *listener = myListener.load())
        listener->handleRVFotoEvent(theEvent);
}

void RVFotoChangeListenerGuard::retire()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myListener.store(nullptr);
}

bool RVFotoChangeListenerGuard::isAlive() const
{
    return myListener.load() != nullptr;
}
