#pragma once

#include "foto/sources/RVFotoSourceNodeAbstract.h"

/// An album or overview of a photo source, by its URL.
class RVFOTO_EXPORT RVFotoSourceNodeUrl : public RVFotoSourceNodeAbstract
{
public:
    explicit RVFotoSourceNodeUrl(const QUrl &theUrl);

    RVFotoList fotos() const override;
    bool isValid() const override;
    QUrl url() const override;
    RVFotoSourceNodeAbstract *clone() const override;

private:
    QUrl myUrl;
};
