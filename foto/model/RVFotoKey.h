#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvfoto_export.h"

#include <QString>
#include <QUrl>

class RVFotoRetrieverInterface;

/*
 * The identity of a photo. Keys are equal when their frame numbers, resource sets and
 * variant indices are equal, whatever their class: a file is known by its path, a service
 * photo by its id URL, a map by its file-name hint.
 *
 * Interned keys are read by every thread at once, so a key keeps only plain values it read
 * when it was made (paths, hashes, resource sets), never a QFileInfo or QDir whose const
 * calls fill caches in shared data. The order of the virtual operations is part of the
 * interface: the photo sources add key classes.
 */
class RVFOTO_EXPORT RVFotoKey
{
public:
    virtual ~RVFotoKey();
    virtual QUrl url() const = 0;
    virtual QString description() const = 0;
    virtual RVResourceIDSet resources() const = 0;
    virtual QString filenameHint() const = 0;
    virtual RVMediaFormatList convertableFileFormats() const = 0;
    virtual RVMediaFormat mediaFormat() const = 0;
    virtual bool isLocalFile() const = 0;
    virtual bool isLocrMap() const;
    virtual int frameNumber() const;
    /// A new key of the same class and value, owned by the caller.
    virtual RVFotoKey *clone() const = 0;
    /// Frame number, then resources, then variant index.
    virtual bool operator<(const RVFotoKey &theOther) const;
    virtual bool operator==(const RVFotoKey &theOther) const;
    virtual bool operator!=(const RVFotoKey &theOther) const;
    virtual uint hash() const = 0;
    virtual bool isValid() const;
    virtual int variantIndex() const;
    /// A new interface owned by the caller; null only for a source that has none.
    virtual RVFotoRetrieverInterface *createRetrieverInterface() const = 0;

    /// The retriever interface of this photo (see createRetrieverInterface).
    RVFotoRetrieverInterface *createRetriever() const { return createRetrieverInterface(); }
};
