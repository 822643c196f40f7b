#pragma once

#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFoto.h"
#include "rvfoto_export.h"

#include <QList>
#include <QStringList>

/*
 * Year and month albums from the capture dates of a source's photos: "service:year#YYYY"
 * with its months as kids in calendar order, "service:month#YYYY-MM" named by the month in
 * the system locale. The service is the scheme of the first photo's id.
 */
class RVFOTO_EXPORT RVExternalMonthSynthesizer
{
public:
    explicit RVExternalMonthSynthesizer(const QList<RVExternalFoto> &theFotos);
    virtual ~RVExternalMonthSynthesizer();

    /// The photos of that month key, in list order.
    RVExternalIdList createFotoList(const QString &theMonthKey) const;
    /// The distinct month keys, ascending.
    QStringList buildMonthsWithPicturesList() const;
    /// Each year after its months; month albums are kept whatever their validity.
    RVExternalAlbumPool synthetiseMonthAlbums() const;

private:
    const QList<RVExternalFoto> myFotos;
    const QString myServiceName;
};
