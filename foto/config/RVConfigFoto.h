#pragma once

#include "core/config/RVConfig.h"
#include "foto/sources/RVFotoSourceNode.h"
#include "rvfoto_export.h"

#include <QString>

/*
 * The photo library's user settings: where the user's pictures live, the download setting
 * and whether browsers show file names. Read once when the singleton is made; only the
 * file-name flag saves itself. The photo sources keep their own groups through settings()
 * between startSettings() and endSettings(), but never a secret: passwords and tokens go
 * to the credential store.
 */
class RVFOTO_EXPORT RVConfigFoto : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigFoto *instance();

    void loadSettings();
    void saveSettings();

    /// A folder path, or "iphoto:" and the visible name of a library album.
    QString picturesHome() const { return myPicturesHome; }
    void setPicturesHome(const QString &thePath) { myPicturesHome = thePath; }
    /// For this run only; a null text means not set, an empty one is a value.
    QString effectivePicturesHome() const;
    void setEffectivePicturesHome(const QString &thePath) { myEffectivePicturesHome = thePath; }
    /// A folder to start file choosers in: the pictures folder for a library album.
    QString picturesHomePath() const;
    /// The explorer's start node: the library album when it is found, else the folder.
    RVFotoSourceNode picturesHomeNode() const;

    QString downloadPicturesFromInternet() const { return myDownloadPicturesFromInternet; }
    void setDownloadPicturesFromInternet(const QString &theValue) { myDownloadPicturesFromInternet = theValue; }

    bool showFilenamesInBrowser() const { return myShowFilenamesInBrowser; }
    void toggleShowFilenamesInBrowser();
    void ensureLocalDriveSetAsStartFolder();

public slots:
    /// Signals and saves only a real change.
    void setShowFilenamesInBrowser(bool theOn);

signals:
    void showTextInBrowserChanged();

private:
    RVConfigFoto() = default;

    QString myPicturesHome;
    QString myEffectivePicturesHome;
    QString myDownloadPicturesFromInternet;
    bool myShowFilenamesInBrowser = false;
};
