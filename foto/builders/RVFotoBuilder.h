#pragma once

#include "foto/builders/RVFotoBuilderAbstract.h"

/*
 * The one entry point of the builders: asks its specialised builders in a fixed order,
 * local files, the photo sources of RVFotoSourceTable in its builder order, then the photo
 * sets; the first that accepts a URL answers. Making it makes the photo sources.
 */
class RVFOTO_EXPORT RVFotoBuilder : public RVFotoBuilderAbstract
{
public:
    static RVFotoBuilder *instance();

    /// Takes over theBuilders, asked in list order; instance() has the fixed list.
    explicit RVFotoBuilder(const QList<RVFotoBuilderAbstract *> &theBuilders);
    ~RVFotoBuilder() override;

    QList<RVFoto> buildFotos(const QUrl &theUrl) const override;
    bool canHandle(const QUrl &theUrl) const override;
    QString createAlbumName(const QUrl &theUrl) const override;
    RVFotoSourceNode findBestMatchingSource(const RVFotoList &theFotos) const override;
    RVFotoSourceNode findBiggestMatchingSource(const RVFoto &theFoto) const override;

    const RVFotoBuilderAbstract *findMatchingHandler(const RVFoto &theFoto) const;
    /// The builder that handles most of the photos; ties go to the earlier one, and one
    /// that handles none is never chosen.
    const RVFotoBuilderAbstract *bestMatchingHandler(const RVFotoList &theFotos) const;
    /// The name of the folder or album most of the photos come from.
    QString createAutoTitle(const RVFotoList &theFotos) const;
    RVFotoList buildListOfComparableFotos(const QString &thePath) const;
    /// All photos of the folder or album the photo belongs to.
    RVFotoList buildListOfComparableFotos(const RVFoto &theFoto) const;

private:
    Q_DISABLE_COPY(RVFotoBuilder)

    const RVFotoBuilderAbstract *firstAccepting(const QUrl &theUrl) const;

    const QList<RVFotoBuilderAbstract *> myBuilders;
};
