#pragma once

#include "foto/sources/RVExternalFotoImplData.h"
#include "rvfoto_export.h"

#include <QList>
#include <QPair>

/// A photo of an online service: its format, the full-size address and smaller variants.
class RVFOTO_EXPORT RVExternalFotoImplDataWebService : public RVExternalFotoImplData
{
public:
    using Variant = QPair<QSize, QUrl>;

    /// The variants are sorted by width, smallest first.
    RVExternalFotoImplDataWebService(const RVExternalId &theId, const QString &theName, const RVMediaFormat &theFormat,
                                     const QDateTime &thePictureTaken, const QSize &theSize,
                                     const RVGeoPosition &thePosition, const QUrl &theFullSizeUrl,
                                     const QList<Variant> &theVariants);
    RVExternalFotoImplDataWebService(const RVExternalFotoImplDataWebService &theOther) = default;
    ~RVExternalFotoImplDataWebService() override;

    RVExternalFotoImplData *clone() const override;
    RVFacePositions createFacePositions(bool theRotate) const override;
    /// The smallest variant covering the size, else the full size.
    QUrl dataUrl(const QSize &theSize) const override;
    RVMediaFormat fileFormat() const override { return myFormat; }

    static bool compareWidth(const Variant &theFirst, const Variant &theSecond);

private:
    RVMediaFormat myFormat;
    QUrl myFullSizeUrl;
    QList<Variant> myVariants;
};
