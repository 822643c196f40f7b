#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoSortOption.h"
#include "rvfoto_export.h"

#include <QDebug>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class QMimeData;
class RVFotoMimeData;
class RVFotoSafeContainer;

/*
 * The list of photos the product-side libraries pass around, with the three photo orders
 * and the conversions to URLs, files and drag data.
 *
 * The name order is natural inside a folder (name part, then number, case-folded, the
 * extension ignored) and orders folders by path, case-insensitively with a case-sensitive
 * tie-break, so that it is a strict weak order also where two folders differ only in case.
 */
class RVFOTO_EXPORT RVFotoList : public QList<RVFoto>
{
public:
    RVFotoList();
    RVFotoList(const QList<RVFoto> &theFotos);
    RVFotoList(const RVFotoList &theOther);
    explicit RVFotoList(const RVFoto &theFoto);
    /// One photo per file, duplicates dropped.
    explicit RVFotoList(const QList<QFileInfo> &theFiles);
    /// One photo per path, duplicates dropped.
    explicit RVFotoList(const QStringList &thePaths);
    /// The frames of a local video, in the given order, repeats kept; empty for another photo.
    RVFotoList(const RVFoto &theSourceVideo, const QList<int> &theFrameNumbers);
    /// The photos of drag or clipboard data.
    RVFotoList(const QMimeData *theMimeData, RVFotoSafeContainer *theSafeContainer);
    RVFotoList &operator=(const RVFotoList &theOther);

    void appendUnique(const RVFoto &theFoto);
    /// Appends all, duplicates included.
    RVFotoList &operator+=(const RVFotoList &theOther);
    RVFotoList &operator+=(const QList<QFileInfo> &theFiles);

    /// Removes and returns the first min(n, size) photos; nothing for n <= 0.
    RVFotoList takeFirstN(int theCount);
    RVFotoList sorted(RVFotoSortOption theOption, bool theAscending) const;

    RVResourceIDSet resources() const;
    QList<int> frameNumbers() const;
    QList<QUrl> toUrlList() const;
    QVariantList toUrlVariantList() const;
    QList<QFileInfo> localFiles() const;
    /// The local files' size in 4-KB blocks, as kilobytes.
    qint64 sizeOfLocalFilesOnDiskKB() const;
    bool isSuitableForVideoInfoWindow() const;
    bool userUsedStarRating() const;
    RVFotoList urls2fotos(const QList<QUrl> &theUrls) const;
    /// A new drag object carrying a copy of the list; the caller owns it.
    RVFotoMimeData *toMimeData() const;

    static bool couldDecode(const QMimeData *theMimeData);
    static bool couldDecodeClipboard();
    static bool containsFotos(const QMimeData *theMimeData);
    static bool containsVideos(const QMimeData *theMimeData);
};

RVFOTO_EXPORT QDebug operator<<(QDebug theDebug, const RVFotoList &theList);

/// (lower-case name part, trailing number) of the file's base name; (whole name, 0) when
/// the name does not end in digits or holds a digit before them.
RVFOTO_EXPORT QPair<QString, int> decomposeFilename(const QFileInfo &theFile);

Q_DECLARE_METATYPE(RVFotoList)
