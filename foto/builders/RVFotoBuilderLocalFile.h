#pragma once

#include "foto/builders/RVFotoBuilderAbstract.h"

#include <QFileInfo>

/// Local files of a supported format and folders, listed without their subfolders.
class RVFOTO_EXPORT RVFotoBuilderLocalFile : public RVFotoBuilderAbstract
{
public:
    QList<RVFoto> buildFotos(const QUrl &theUrl) const override;
    bool canHandle(const QUrl &theUrl) const override;
    /// The folder's or file's name.
    QString createAlbumName(const QUrl &theUrl) const override;
    /// The folder that holds most of the photos.
    RVFotoSourceNode findBestMatchingSource(const RVFotoList &theFotos) const override;
    /// The folder of the photo's file.
    RVFotoSourceNode findBiggestMatchingSource(const RVFoto &theFoto) const override;

    bool isSupportedFormat(const QFileInfo &theFile) const;
};
