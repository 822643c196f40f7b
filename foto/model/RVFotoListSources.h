#pragma once

#include "enums/RVFotoRelationshipNature.h"
#include "rvfoto_export.h"

#include <QImage>
#include <QList>
#include <QUrl>

class RVFoto;
class RVFotoSafeContainer;

/*
 * Where a photo list made from URLs or pasted pixels takes its photos: the photo builder,
 * the local photo libraries and the safe container, which sit above the photo model. The
 * photo builder installs them (RVInstalled<RVFotoListSources>).
 */
class RVFOTO_EXPORT RVFotoListSources
{
public:
    virtual ~RVFotoListSources();

    /// The photos theUrl stands for (RVFotoBuilder::buildFotos).
    virtual QList<RVFoto> buildFotos(const QUrl &theUrl) const = 0;
    /// Whether some builder takes theUrl (RVFotoBuilder::canHandle).
    virtual bool canHandle(const QUrl &theUrl) const = 0;
    /// The URL of a file in the photo application's library (or, with theAperture, in
    /// Aperture's) as that library's photo URL; theUrl when it is none of them.
    virtual QUrl libraryUrl(const QUrl &theUrl, bool theAperture) const = 0;
    /// theContainer's new photo of theImage (RVFotoSafeContainer::saveChildWithNewBitmap).
    virtual RVFoto saveChildWithNewBitmap(RVFotoSafeContainer *theContainer, const RVFoto &theFoto,
                                          const QImage &theImage, const RVFotoRelationshipNature &theNature) const = 0;
};
