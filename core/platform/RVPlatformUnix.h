#pragma once

#include "core/platform/RVPlatformIndependent.h"
#include "rvcore_export.h"

class QProcess;

/**
 * What every Unix answers the same way: sleeping, the process id, free disk space,
 * access rights, the program-data directory, opening links and running programs.
 * Abstract: processor, memory and version answers belong to the level below.
 */
class RVCORE_EXPORT RVPlatformUnix : public RVPlatformIndependent
{
    Q_OBJECT

public:
    /// Sleeps again for the rest when a signal interrupts it.
    void msleep(unsigned int theMilliseconds) const override;
    bool establishModemConnection() override;
    bool hasReadWriteAccess(const QDir &theDir, bool theShowMessage) override;
    qint64 diskSpaceAvailable(const QDir &theDir) const override;
    int processID() const override;
    QDir programData() const override;

    /**
     * Opens web (http, https) and mail links in their programs, and a local file or
     * folder that exists in its viewer, unless it is a program, a script, an installer or
     * a package: by its executable bit and by the MIME types its name and its content
     * give. Links come from outside text, so anything else is refused through
     * linkCouldNotBeOpened().
     */
    void startBrowser(const QString &url) override;
    using RVPlatformIndependent::startBrowser;

    /// Starts the program with the non-empty arguments and waits for it, handling
    /// events. True when it ran and ended normally with exit code 0.
    static bool runProcess(QProcess *theProcess, const QString &theProgram, const QStringList &theArguments);
    /// Starts the program detached in the current directory with the non-empty arguments.
    static bool runProcessDetached(const QString &theProgram, const QStringList &theArguments);

protected:
    RVPlatformUnix();
};
