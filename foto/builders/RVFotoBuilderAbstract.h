#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/sources/RVFotoSourceNode.h"
#include "rvfoto_export.h"

#include <QList>
#include <QString>
#include <QUrl>

/*
 * Turns a URL into the photos it stands for and finds the folder or album a photo or a set
 * of photos comes from. Builders keep no state between calls. The order of the virtual
 * operations is part of the interface.
 */
class RVFOTO_EXPORT RVFotoBuilderAbstract
{
public:
    virtual ~RVFotoBuilderAbstract();

    virtual QList<RVFoto> buildFotos(const QUrl &theUrl) const = 0;
    virtual bool canHandle(const QUrl &theUrl) const = 0;
    virtual QString createAlbumName(const QUrl &theUrl) const = 0;
    virtual RVFotoSourceNode findBestMatchingSource(const RVFotoList &theFotos) const = 0;
    virtual RVFotoSourceNode findBiggestMatchingSource(const RVFoto &theFoto) const = 0;
    /// The photos whose URL canHandle() accepts.
    virtual int countHandleableFotos(const RVFotoList &theFotos) const;

    bool canHandleFoto(const RVFoto &theFoto) const;
    /// The photos whose URL canHandle() accepts, in list order.
    RVFotoList reduceListToHandleable(const RVFotoList &theFotos) const;
};
