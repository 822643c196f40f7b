#pragma once

#include "core/files/RVFileNameFilter.h"
#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "rvfoto_export.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QStringView>

/*
 * Reads the local Picasa library: the folders that "watchedfolders.txt" lists with all
 * folders below them (one folder album each, holding its image files), and the albums
 * that the ".picasa.ini" file of each folder places its pictures in. These files are
 * outside input: an entry never names a file outside its folder, a folder reached twice
 * (a link loop) is walked once, and every fault gives fewer records.
 */
class RVFOTO_EXPORT RVPicasaLocalDatabaseParser : public RVExternalAccess
{
public:
    /// A bigger ".picasa.ini" is not read: Picasa writes a few lines per picture.
    static constexpr qint64 ourMaximumIniFileSize = 16 * 1024 * 1024;

    explicit RVPicasaLocalDatabaseParser(const RVExternalService &theService);
    ~RVPicasaLocalDatabaseParser() override;

    void parse(const QFileInfo &theWatchedFolders);

    RVExternalAlbumPool albums() const { return myAlbums; }
    RVExternalFotoPool fotos() const { return myFotos; }

private:
    /// The image files one folder listing gave, sorted, and the ids of their records.
    struct ListedImages
    {
        QStringList myNames;
        RVExternalIdList myIds;
    };

    QStringList foldersToWatch(const QFileInfo &theFile);
    QStringList subfoldersToWatch(const QStringList &theFolders);
    QStringList createSubtree(const QString &theFolder, const QString &theCanonicalPath,
                              const RVExternalAlbum &theParent);
    /// theImages: the names of the folder's image files, sorted; theAlbum: its folder album.
    void addFotosInDirectory(const QDir &theDir, const RVExternalId &theAlbum, const QStringList &theImages);
    QString getPicasaIniFile(const QString &theFolder) const;
    QString getPicasaIniFileContent(const QString &theFolder) const;
    void collectAlbumNames(QStringView theContent);
    void parseAlbums(QStringView theContent, const QString &theFolder);
    void parseAlbum(QStringView thePiece, const QString &theFolder, const ListedImages &theListed);
    void addFotoToAlbum(const QString &theFolder, const QString &theFileName, const ListedImages &theListed,
                        const QStringList &theTokens, const QString &theAlbumName);
    /// The id of the picture's record, made when the pool has none.
    RVExternalId addFoto(const QString &theFolder, const QString &theFileName);
    /// Makes the picture's record, replacing one of the same id.
    void makeFoto(const RVExternalId &theId, const QString &thePath, const QString &theFileName);
    RVExternalAlbum createAlbum(const QString &theKey, const QString &theName, const RVExternalAlbum &theParent,
                                const RVExternalAlbumType &theKind);
    void createAlbumAddFoto(const QString &theToken, const QString &theAlbumName, const RVExternalId &theFotoId);

    const RVFileNameFilter myImageFilter;
    RVExternalAlbumPool myAlbums;
    RVExternalFotoPool myFotos;
    /// The canonical paths of the folders walked in this reading.
    QSet<QString> myWalkedFolders;
    /// Album token to the name its own album section gives.
    QHash<QString, QString> myAlbumNames;
    /// Album token to the id of the album its first picture made.
    QHash<QString, RVExternalId> myTokenAlbums;
    /// Each walked folder's listing, by the folder its records' paths begin with, until its
    /// ".picasa.ini" is read: a picture listed in both needs no second id nor pool look-up.
    QHash<QString, ListedImages> myListedImages;
    /// Album id to the pictures the ".picasa.ini" files place in it, in order: added at the
    /// end in one go, as a check per picture against the album's list is quadratic.
    QHash<RVExternalId, RVExternalIdList> myAlbumFotos;
};
