#pragma once

#include "core/config/RVConfig.h"
#include "rvcore_export.h"

#include <QMap>
#include <QString>

/// The kind of file dialog whose last folder is remembered; the values are stored.
enum RVDiskAccessMode : qint32 { RVDiskAccessISO = 0, RVDiskAccessGPX = 1, RVDiskAccessData = 2, RVDiskAccessLog = 3 };

/*
 * The folder the user last chose in each kind of file dialog, and whether the platform's
 * native file dialogs are used, in the shared settings store. The getters and setters
 * take no lock.
 */
class RVCORE_EXPORT RVConfigDiskAccess : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigDiskAccess *instance();

    /// An empty text for a mode without entry.
    QString lastDirectory(RVDiskAccessMode theMode) const;
    /// Remembers the folder and saves all disk-access settings at once.
    void setLastDirectory(RVDiskAccessMode theMode, const QString &theDirectory);
    bool useNativeFileDialogs() const;
    /// Sets the flag only; it reaches the store with the next saveSettings().
    void setUseNativeFileDialogs(bool theUse);

    void loadSettings();
    void saveSettings();

protected:
    RVConfigDiskAccess();

private:
    QMap<RVDiskAccessMode, QString> myLastDirectories;
    bool myUseNativeFileDialogs = true;
};
