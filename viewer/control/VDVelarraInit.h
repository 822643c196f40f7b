#pragma once

#include <QObject>

class VDPhotoToolAdministration;

/*
 * Loads the start folder and the start photo once, on the main window's first show or
 * first activation, whichever comes first: without a window manager (a bare X server, a
 * kiosk, a virtual display) no window is ever activated. The load after a show waits for
 * the event loop, so that the window is on the screen (and in edit mode, when started so)
 * before the import runs. Installed as the main window's event filter; an activation that
 * loads is taken and never reaches the window, every other event passes. A process-wide
 * object, created by the first instance() call and never deleted. GUI thread only.
 */
class VDVelarraInit : public QObject
{
    Q_OBJECT

public:
    static VDVelarraInit *instance();

    /// The controller that imports; not owned.
    void setImageCollection(VDPhotoToolAdministration *theAdministration);

    bool eventFilter(QObject *theObject, QEvent *theEvent) override;

public slots:
    void startInit();

private slots:
    /// The marked photos, the start folder (not recursive), then the start file (reported
    /// to the host for a start area other than 0); last the start is recorded as complete.
    void initVelarra();

private:
    VDVelarraInit() = default;

    /// Runs the first-show loading unless it ran already; true when it ran now.
    bool loadOnce();

    VDPhotoToolAdministration *myAdministration = nullptr;
    /// Set before the loading starts: a show or an activation during its event processing
    /// passes.
    bool myHasBeenInitialized = false;
};
