#pragma once

#include "rvxml_export.h"

#include <QDomDocument>
#include <QObject>
#include <QString>

/*
 * Anything whose parsed document RVDocumentCache keeps. The cache keys on the item
 * object; an item that is deleted takes its cache entry with it.
 */
class RVXML_EXPORT RVDocumentCacheItem : public QObject
{
    Q_OBJECT

public:
    RVDocumentCacheItem();
    ~RVDocumentCacheItem() override;

    /// The item's document, read afresh (the cache hands out copies of it).
    virtual QDomDocument document() = 0;
    virtual QString uniqueName() const = 0;
    /// Equal hash values.
    virtual bool operator==(const RVDocumentCacheItem &theOther) const;
    virtual quint32 calcHashValue() const = 0;

    /// calcHashValue(), kept once it is not 0.
    quint32 hashValue() const;

private:
    mutable quint32 myHashValue = 0;
};
