#pragma once

#include "foto/sources/RVFotoSourceNodeAbstract.h"

/// A named set of photos, such as the marked ones: URL "fotoset://host".
class RVFOTO_EXPORT RVFotoSourceNodeFileSet : public RVFotoSourceNodeAbstract
{
public:
    RVFotoSourceNodeFileSet(const QString &theHost, const RVFotoList &theFotos);

    RVFotoList fotos() const override;
    bool isValid() const override;
    QUrl url() const override;
    RVFotoSourceNodeAbstract *clone() const override;
    /// Every equal photo.
    void remove(const RVFoto &theFoto) override;
    /// Unless the set holds it already.
    void add(const RVFoto &theFoto) override;
    bool canRemoveFotos() const override;
    void setFotos(const RVFotoList &theFotos) override;

private:
    QUrl myUrl;
    RVFotoList myFotos;
};
