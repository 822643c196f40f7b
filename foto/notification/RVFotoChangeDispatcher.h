#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QMultiHash>
#include <QPointer>
#include <QSize>

#include <memory>
#include <mutex>

class RVFotoChangeListener;
class RVFotoChangeListenerGuard;
class RVFotoEvent;

/*
 * The switchboard between the photo caches and whoever shows a photo: listeners register
 * per photo, a dispatch calls every listener of the event's photo in the calling thread.
 * The mutex guards the table only; listeners run after it is released, so a handler may
 * add or remove listeners.
 */
class RVFOTO_EXPORT RVFotoChangeDispatcher
{
public:
    RVFotoChangeDispatcher();
    virtual ~RVFotoChangeDispatcher();

    RVFotoChangeDispatcher(const RVFotoChangeDispatcher &) = delete;
    RVFotoChangeDispatcher &operator=(const RVFotoChangeDispatcher &) = delete;

    static RVFotoChangeDispatcher *instance();

    /// Adds one entry, also when the pair is present already.
    void add(const RVFoto &theFoto, const QPointer<RVFotoChangeListener> &theListener);
    /// Removes every entry of the photo with this listener; a null pointer matches the
    /// entries of listeners that are gone.
    void remove(const RVFoto &theFoto, const QPointer<RVFotoChangeListener> &theListener);
    /// Removes every entry of the listener.
    void remove(const QPointer<RVFotoChangeListener> &theListener);

    void dispatchEvent(RVFotoEvent *theEvent) const;
    void dispatchNewAvailableBitmap(const RVFoto &theFoto, const QSize &theSize) const;
    void dispatchMetadataAvailable(const RVFoto &theFoto) const;
    void dispatchFotoReplacement(const RVFoto &theFoto, const RVFoto &theChild) const;
    /// Announced on the root photo the given one was derived from.
    void dispatchFotoUsageChanged(const RVFoto &theFoto, bool theWasAdded) const;

    /// Entries of the photo, those of destroyed listeners included.
    int countListeners(const RVFoto &theFoto) const;

private:
    using Guard = std::shared_ptr<RVFotoChangeListenerGuard>;

    mutable std::mutex myMutex;
    QMultiHash<RVFoto, Guard> myListeners;
};
