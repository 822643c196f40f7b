#pragma once

#include "core/config/RVConfig.h"
#include "rvmodelbase_export.h"

#include <QDate>
#include <QString>

#include <atomic>

/*
 * The editor's general settings: the log file and verbose logging, the double-click
 * action, the last live check and the host's filter controller text, kept at the top
 * level of the settings store; and switches the host sets at run time (master mode,
 * automatic product, the viewer's images), never saved.
 *
 * The first instance() loads the settings and switches the process-wide log handler to
 * the stored verbose mode, which creates and installs that handler. It is first made in
 * the GUI thread at start-up; setters are called there. Background jobs read only
 * runsInMasterMode(), hence the atomic.
 */
class RVMODELBASE_EXPORT RVConfigGeneral : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigGeneral *instance();
    ~RVConfigGeneral() override;

    void loadSettings();
    void saveSettings();

    QString logFileName() const { return myLogFileName; }
    /// Emits logFileNameChanged() for a new name; saves nothing and tells the log handler nothing.
    void setLogFileName(const QString &theFileName);
    /// The log handler's mode.
    bool verbose() const;
    /// Switches the log handler, with logFileName(); saves nothing.
    void setVerbose(bool theVerbose);

    QString filterControllerSettings() const { return myFilterControllerSettings; }
    /// Saves all settings.
    void setFilterControllerSettings(const QString &theSettings);
    QDate dateOfLastLiveCheck() const { return myDateOfLastLiveCheck; }
    /// Saves all settings.
    void setLastLiveCheck(const QDate &theDate);

    bool doubleClickActionIsStartOptalis() const { return myDoubleClickActionIsStartOptalis; }
    /// Saves nothing.
    void setDoubleClickAction(bool theStartOptalis) { myDoubleClickActionIsStartOptalis = theStartOptalis; }
    /// Saves all settings.
    void toggleDoubleClickAction();

    bool autoProduct() const { return myAutoProduct; }
    void setAutoProduct(bool theAutoProduct) { myAutoProduct = theAutoProduct; }
    bool useVelisaImages() const { return myUseVelisaImages; }
    void setUseVelisaImages(bool theUse) { myUseVelisaImages = theUse; }
    bool runsInMasterMode() const { return myRunsInMasterMode.load(std::memory_order_relaxed); }
    void setRunInMasterMode(bool theMasterMode) { myRunsInMasterMode.store(theMasterMode, std::memory_order_relaxed); }
    /// Always false: nothing switches it.
    bool startVelisaOnStart() const { return myStartVelisaOnStart; }

Q_SIGNALS:
    void logFileNameChanged(QString filename);

private:
    RVConfigGeneral();
    Q_DISABLE_COPY(RVConfigGeneral)

    QString defaultLogFileName() const;

    QDate myDateOfLastLiveCheck;
    QString myFilterControllerSettings;
    bool myAutoProduct = false;
    bool myDoubleClickActionIsStartOptalis = true;
    bool myUseVelisaImages = false;
    const bool myStartVelisaOnStart = false;
    std::atomic<bool> myRunsInMasterMode {false};
    QString myLogFileName;
};
