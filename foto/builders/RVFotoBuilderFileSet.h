#pragma once

#include "foto/builders/RVFotoBuilderAbstract.h"

/// Named photo sets kept as string lists, scheme "fotoset".
class RVFOTO_EXPORT RVFotoBuilderFileSet : public RVFotoBuilderAbstract
{
public:
    /// The host of the marked-photos set; the photo sources' marked-photos node uses it too.
    static const QString ourMarkedFotosHost;

    /// The local files of the set's entries, each once.
    QList<RVFoto> buildFotos(const QUrl &theUrl) const override;
    bool canHandle(const QUrl &theUrl) const override;
    QString createAlbumName(const QUrl &theUrl) const override;
    RVFotoSourceNode findBestMatchingSource(const RVFotoList &theFotos) const override;
    RVFotoSourceNode findBiggestMatchingSource(const RVFoto &theFoto) const override;
};
