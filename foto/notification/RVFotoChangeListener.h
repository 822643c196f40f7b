#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QObject>
#include <QSize>

#include <memory>

class RVFotoChangeDispatcher;
class RVFotoChangeListenerGuard;
class RVFotoEvent;

/*
 * Registers for a set of photos with a dispatcher and turns its events into signals.
 * Receivers connect to the listener; events dispatched in a worker reach a GUI-thread
 * receiver queued, those dispatched in the receiver's thread at once.
 */
class RVFOTO_EXPORT RVFotoChangeListener : public QObject
{
    Q_OBJECT

public:
    /// A null dispatcher means the global one.
    explicit RVFotoChangeListener(RVFotoChangeDispatcher *theDispatcher = nullptr);
    explicit RVFotoChangeListener(const RVFoto &theFoto, RVFotoChangeDispatcher *theDispatcher = nullptr);
    ~RVFotoChangeListener() override;

    void add(const RVFoto &theFoto);
    void add(const RVFotoList &theFotos);
    void remove(const RVFoto &theFoto);
    void remove(const RVFotoList &theFotos);
    /// Unregisters from every photo, then registers for the given ones.
    void set(const RVFoto &theFoto);
    void set(const RVFotoList &theFotos);

    RVFotoChangeDispatcher *dispatcher() const;
    /// What the dispatcher holds of this listener.
    std::shared_ptr<RVFotoChangeListenerGuard> guard() const;

    virtual void handleRVFotoEvent(RVFotoEvent *theEvent);

signals:
    void noticeNewAvailableBitmap(const RVFoto &theFoto, const QSize &s);
    void replaceFoto(const RVFoto &theOriginalFoto, const RVFoto &theNewChild);
    void metaDataAvailable(const RVFoto &theFoto);
    void usageChanged(const RVFoto &theFoto, bool wasAdded);

private:
    RVFotoChangeDispatcher *myDispatcher;
    std::shared_ptr<RVFotoChangeListenerGuard> myGuard;
};
