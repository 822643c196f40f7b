#pragma once

#include "foto/sources/RVFotoSourceNodeAbstract.h"

#include <QMap>

/// The result of a search: its URL "search:path?items" and the photos found.
class RVFOTO_EXPORT RVFotoSourceNodeSearch : public RVFotoSourceNodeAbstract
{
public:
    /// No search: invalid.
    RVFotoSourceNodeSearch() = default;
    /// The items are appended in ascending key order.
    RVFotoSourceNodeSearch(const QString &thePath, const QMap<QString, QString> &theQueryItems,
                           const RVFotoList &theFotos);

    RVFotoList fotos() const override;
    bool isValid() const override;
    QUrl url() const override;
    RVFotoSourceNodeAbstract *clone() const override;

private:
    bool myIsValid = false;
    QUrl myUrl;
    RVFotoList myFotos;
};
