#pragma once

#include "foto/sources/RVExternalDatabase.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <mutex>

/*
 * The library of iPhoto or of Aperture on this computer, read from the description file
 * that the application's preferences name: its photos, albums, person albums and month
 * albums. Read-only; photos are served from their files on disk and never downloaded.
 * Where the application's preferences do not exist (every platform but the Mac), the
 * source is empty.
 *
 * The first caller may be any thread: the reading runs there, but the source lives in
 * the GUI thread, which alone makes its icon and its tree model.
 */
class RVFOTO_EXPORT RVIPhotoDatabase : public RVExternalDatabase
{
    Q_OBJECT

public:
    static RVIPhotoDatabase *instance();
    static RVIPhotoDatabase *apertureInstance();
    /// The Aperture source for an id whose URL begins with "aperture", else the iPhoto one.
    static RVIPhotoDatabase *libraryOf(const RVExternalId &theId);

    RVIPhotoDatabase(const QString &theInternalName, const QString &theVisibleName, const QString &theBundlePath,
                     const QString &theDataFileName, const QString &theDatabaseFile);
    ~RVIPhotoDatabase() override;

    QString externalName() const;
    /// Named by the application's preferences; empty when they name no library.
    QFileInfo standardAlbumDataFile() const;
    /// The library's database file beside the description file.
    QFileInfo watchFile() const;
    /// The description file and the database file were modified more than a minute apart.
    bool appIsRunning() const;
    /// Reads the library again; true, once per source, when theAsked and the application
    /// seems to be running, so that the caller warns the user.
    bool parseStandardFile(bool theAsked);
    /// Replaces the source's photos and albums with those of the file.
    void parseFile(const QFileInfo &theFile);

    /// The first album of that visible name (case-sensitive); an empty id when none.
    RVExternalId albumByVisibleName(const QString &theName) const;
    /// The names of the regular albums, sorted.
    QStringList allRegularAlbums() const;
    /// The id URL of the library photo whose full file theUrl names; theUrl when there is none.
    QUrl transformFileSystemUrlToExternalDatabaseUrlIfPossible(const QUrl &theUrl) const;

    QString filenameHint(const RVExternalId &theId, const QSize &theSize) const override;
    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const override;
    /// Library photos are never downloaded: always an empty file.
    virtual QFileInfo download(const RVExternalId &theId, const QSize &theSize) const;

public Q_SLOTS:
    /// A change of the description file reads nothing: the library is read on refresh only.
    QStringList readChangedFiles(const QStringList &theFilenames);

private:
    void finishInGuiThread();

    const QString myDataFileName;
    const QString myInternalName;
    const QString myVisibleName;
    const QString myBundlePath;
    const QString myDatabaseFile;
    bool myWarned = false;
    mutable std::mutex myUrlIndexMutex;
    /// The full files' URLs of the last reading, to their photos' ids.
    QHash<QUrl, RVExternalId> myUrlIndex;
};
