#pragma once

#include "foto/sources/RVExternalFotoImplData.h"
#include "rvfoto_export.h"

#include <QFileInfo>

/// A photo of a local library (iPhoto, Aperture, Picasa): a full-size file and a thumbnail file.
class RVFOTO_EXPORT RVExternalFotoImplDataIPhoto : public RVExternalFotoImplData
{
public:
    static constexpr int ourThumbnailSide = 360;

    RVExternalFotoImplDataIPhoto(const RVExternalId &theId, const QString &theName, const QDateTime &thePictureTaken,
                                 const QFileInfo &theFullFile, const QFileInfo &theThumbFile,
                                 const RVExternalFaceList &theFaces);
    RVExternalFotoImplDataIPhoto(const RVExternalFotoImplDataIPhoto &theOther) = default;
    ~RVExternalFotoImplDataIPhoto() override;

    RVExternalFotoImplData *clone() const override;
    /// With theRotate, turned by the full-size file's orientation.
    RVFacePositions createFacePositions(bool theRotate) const override;
    QUrl dataUrl(const QSize &theSize) const override;
    RVMediaFormat fileFormat() const override;
    /// A valid id and an existing full-size file.
    virtual bool isValid() const;

    /// The thumbnail for sizes up to 360 x 360, else the full-size file.
    QFileInfo fileInfo(const QSize &theSize) const;
    QFileInfo fileInfoThumb() const { return myThumbFile; }
    QFileInfo fileInfoFull() const { return myFullFile; }

private:
    QFileInfo myFullFile;
    QFileInfo myThumbFile;
};
