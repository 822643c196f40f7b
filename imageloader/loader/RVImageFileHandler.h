#pragma once

#include "rvimageloader_export.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QStringList>

class RVMetaData;

/*
 * Saving QImages into files and listing the image and video files of folders, on top of
 * the loaders. A save replaces the file in one step or leaves it as it was.
 */
class RVIMAGELOADER_EXPORT RVImageFileHandler
{
public:
    virtual ~RVImageFileHandler();

    /// "*." and each readable extension in upper case, images first, then videos; no
    /// duplicates.
    static QStringList fileExtensions(bool theImages, bool theVideos);

    /// The matching files of the folder (suffixes in any case), sorted; empty for a folder
    /// that is missing or cannot be read.
    static QStringList getImageFilesInDirectory(const QDir &theDir, bool theRecursive, bool theRelative);
    static QStringList getSupportedFilesInDirectory(const QDir &theDir, bool theRecursive, bool theRelative);
    static QStringList getVideoFilesInDirectory(const QDir &theDir, bool theRecursive, bool theRelative);
    static QList<QFileInfo> getImageFilesInDirectoryAsFileInfoList(const QDir &theDir, bool theRecursive,
                                                                   bool theRelative);

    /// A ".png" suffix (any case) saves without metadata, every other suffix with it in
    /// the suffix's format. theForce8Bit saves an 8-bit JPEG and drops the metadata.
    static bool saveQImage(const QImage &theImage, const QFileInfo &theFileInfo, const RVMetaData &theMetaData,
                           bool theForce8Bit);
    static bool saveQImageAsPNG(const QImage &theImage, const QFileInfo &theFileInfo);
    static bool saveQImageAsJPEG(const QImage &theImage, const QFileInfo &theFileInfo, const RVMetaData &theMetaData,
                                 bool theForce8Bit);
    /// A palette (Indexed8) JPEG at quality 75, whatever the file's suffix.
    static bool save8BitJPG(const QFileInfo &theFileInfo, const QImage &theImage);
};
