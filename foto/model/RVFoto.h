#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "foto/model/RVFotoImpl.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvfoto_export.h"

#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QUrl>

class QMimeData;
class RVFotoRetrieverInterface;

/*
 * The handle of a photo, the key of every cache, listener table and relationship. Handles
 * are interned by RVFotoRegistry: handles of equal keys share one impl, so comparing,
 * hashing and copying are cheap; each copy is counted under the registry's mutex. The
 * default handle is the null photo (hash 0, empty URL, hint "INVALID", invalid).
 */
class RVFOTO_EXPORT RVFoto
{
public:
    RVFoto();
    explicit RVFoto(const RVFotoKey &theKey);
    explicit RVFoto(const RVMediaDescriptor &theDescriptor);
    /// Another view of the same local file: no video frame, variant theVariantIndex.
    RVFoto(const RVFoto &theFoto, int theVariantIndex);
    RVFoto(const RVFoto &theOther);
    RVFoto &operator=(const RVFoto &theOther);
    ~RVFoto();

    QUrl url() const { return d->key().url(); }
    QString description() const { return d->key().description(); }
    QString filenameHint() const { return d->key().filenameHint(); }
    RVMediaFormat fileFormat() const { return d->key().mediaFormat(); }
    RVMediaFormatList convertableFileFormats() const { return d->key().convertableFileFormats(); }
    RVResourceIDSet resources() const { return d->key().resources(); }
    bool isValid() const { return d->key().isValid(); }
    bool isLocalFile() const { return d->key().isLocalFile(); }
    bool isLocrMap() const { return d->key().isLocrMap(); }
    int frameNumber() const { return d->key().frameNumber(); }
    int variantIndex() const { return d->key().variantIndex(); }
    /// A new retriever interface owned by the caller (null only for a source that has none).
    RVFotoRetrieverInterface *createRetriever() const { return d->key().createRetriever(); }
    uint hash() const { return d->hash(); }
    const RVFotoKey &key() const { return d->key(); }

    bool operator==(const RVFoto &theOther) const { return d == theOther.d || d->key() == theOther.d->key(); }
    bool operator!=(const RVFoto &theOther) const { return !(*this == theOther); }
    /// By URL text, case-sensitive.
    bool operator<(const RVFoto &theOther) const;

    /// A new plain QMimeData, owned by the caller, whose URLs are this photo's URL.
    QMimeData *createMimeData() const;

private:
    friend class RVFotoRegistry;
    explicit RVFoto(const QExplicitlySharedDataPointer<RVFotoImpl> &theCountedImpl);

    // Explicitly shared: the registry counts the handles of each interned impl by its address.
    QExplicitlySharedDataPointer<RVFotoImpl> d;
};

inline uint qHash(const RVFoto &theFoto, uint theSeed = 0)
{
    return theFoto.hash() ^ theSeed;
}

Q_DECLARE_METATYPE(RVFoto)
