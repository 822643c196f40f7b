#pragma once

#include <QObject>

class VDPhotoToolAdministration;

/*
 * Loads the start folder and the start photo when the main window is activated for the
 * first time, so that the window is on the screen before the import runs. Installed as the
 * main window's event filter; the first activation is taken and never reaches the window,
 * every other event passes. A process-wide object, created by the first instance() call
 * and never deleted. GUI thread only.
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

    VDPhotoToolAdministration *myAdministration = nullptr;
    /// Set before the loading starts: an activation during its event processing passes.
    bool myHasBeenInitialized = false;
};
