#pragma once

#include <QObject>

class VDPhotoToolAdministration;

/*
 * The quit hook: when the application is about to quit it asks the host to come to the
 * front, tells it the viewer closes and shuts the host link down. The quit paths offer to
 * save changed photos through handleModified() before they quit; cleanup() asks nothing.
 * A process-wide object, created by the first instance() call (which connects it to
 * aboutToQuit()) and never deleted. GUI thread only.
 */
class VDProgrammCleanup : public QObject
{
    Q_OBJECT

public:
    static VDProgrammCleanup *instance();

    /// Not owned.
    void setPhotoAdministration(VDPhotoToolAdministration *theAdministration);
    /// The save questions for every changed photo; false when the user cancelled one.
    /// True without a controller.
    bool handleModified(bool theProgramQuit);

public slots:
    void cleanup();

private:
    VDProgrammCleanup();

    VDPhotoToolAdministration *myAdministration = nullptr;
};
