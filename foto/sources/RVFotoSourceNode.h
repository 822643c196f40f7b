#pragma once

#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QDir>
#include <QSharedDataPointer>
#include <QUrl>

class RVFotoSourceNodeAbstract;
class RVFotoSourceNodeImpl;

/*
 * The value handle of a place in a photo source: a local folder, an album or set by its
 * URL, the marked photos or a search result. Copies share the node until one of them
 * changes its photos. A place is known by its URL alone. The default node is null.
 */
class RVFOTO_EXPORT RVFotoSourceNode
{
public:
    RVFotoSourceNode();
    explicit RVFotoSourceNode(const QDir &theDir);
    explicit RVFotoSourceNode(const QUrl &theUrl);
    /// Holds a copy of theNode.
    explicit RVFotoSourceNode(const RVFotoSourceNodeAbstract &theNode);
    RVFotoSourceNode(const RVFotoSourceNode &theOther);
    RVFotoSourceNode &operator=(const RVFotoSourceNode &theOther);
    virtual ~RVFotoSourceNode();

    virtual RVFotoList fotos() const;
    virtual bool isValid() const;
    virtual QUrl url() const;
    virtual void remove(const RVFoto &theFoto);
    virtual void add(const RVFoto &theFoto);
    virtual bool canRemoveFotos() const;
    virtual void setFotos(const RVFotoList &theFotos);

    bool isNull() const { return url().isEmpty(); }
    bool operator==(const RVFotoSourceNode &theOther) const { return url() == theOther.url(); }
    bool operator!=(const RVFotoSourceNode &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVFotoSourceNodeImpl> d;
};
