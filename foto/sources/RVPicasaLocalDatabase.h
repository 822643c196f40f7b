#pragma once

#include "foto/sources/RVExternalDatabase.h"
#include "rvfoto_export.h"

#include <QFileInfo>

/*
 * The local Picasa library: the folders Picasa watches, as folder albums, and the albums
 * its ".picasa.ini" files place pictures in. Read once, when the source is made, in the
 * thread that asks first; the source itself lives in the GUI thread, which alone makes
 * its icon and its tree model. Read-only; photos are never downloaded.
 */
class RVFOTO_EXPORT RVPicasaLocalDatabase : public RVExternalDatabase
{
    Q_OBJECT

public:
    static RVPicasaLocalDatabase *instance();

    QString externalName() const;
    /// "watchedfolders.txt" in Picasa's albums folder.
    QFileInfo standardAlbumDataFile() const;
    void parseStandardFile();
    /// Replaces the source's photos and albums with the library that the file lists.
    void parseFile(const QFileInfo &theWatchedFolders);

    QString filenameHint(const RVExternalId &theId, const QSize &theSize) const override;
    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const override;
    /// Always an empty file.
    virtual QFileInfo download(const RVExternalId &theId, const QSize &theSize) const;

private:
    RVPicasaLocalDatabase();
};
