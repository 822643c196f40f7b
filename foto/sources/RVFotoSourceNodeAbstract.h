#pragma once

#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QUrl>

/// The base of the kinds of source node; only the file set changes its photos.
class RVFOTO_EXPORT RVFotoSourceNodeAbstract
{
public:
    virtual ~RVFotoSourceNodeAbstract();
    virtual RVFotoList fotos() const = 0;
    virtual bool isValid() const = 0;
    virtual QUrl url() const = 0;
    /// A new node of the same kind, owned by the caller.
    virtual RVFotoSourceNodeAbstract *clone() const = 0;
    virtual void remove(const RVFoto &theFoto);
    virtual void add(const RVFoto &theFoto);
    virtual bool canRemoveFotos() const;
    virtual void setFotos(const RVFotoList &theFotos);
};
