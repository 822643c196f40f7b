/*
 * Groups photos by the year and month of their capture date and builds a two-level tree of albums
 * from the groups. Months are visited in sorted key order, so those of one year follow each other,
 * and a single open year album gathers them until the year changes. Photos without a date share
 * the key "0-00" and so land in a month of year 0.
 */
#include "foto/sources/RVExternalMonthSynthesizer.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {
const QString YEAR_KIND = QStringLiteral("year");
const QString MONTH_KIND = QStringLiteral("month");

QString serviceOf(const QList<RVExternalFoto> &theFotos)
{
    // The first photo speaks for the whole list, so the photos should come from one source; an
    // empty list gives an empty name.
    return theFotos.isEmpty() ? QString() : theFotos.first().id().toUrl().scheme();
}
} // namespace

RVExternalMonthSynthesizer::RVExternalMonthSynthesizer(const QList<RVExternalFoto> &theFotos)
    : myFotos(theFotos)
    , myServiceName(serviceOf(theFotos))
{
}

RVExternalMonthSynthesizer::~RVExternalMonthSynthesizer() = default;

RVExternalIdList RVExternalMonthSynthesizer::createFotoList(const QString &theMonthKey) const
{
    RVExternalIdList ids;
    for (const RVExternalFoto &foto : myFotos) {
        if (foto.encodedMonthPictureTaken() == theMonthKey)
            ids.append(foto.id());
    }
    return ids;
}

QStringList RVExternalMonthSynthesizer::buildMonthsWithPicturesList() const
{
    QSet<QString> keys;
    for (const RVExternalFoto &foto : myFotos)
        keys.insert(foto.encodedMonthPictureTaken());
    QStringList sorted(keys.cbegin(), keys.cend());
    // The set removes duplicates but has no order, hence the sort.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

RVExternalAlbumPool RVExternalMonthSynthesizer::synthetiseMonthAlbums() const
{
    // One pass groups the photos by month, in list order: the same lists createFotoList()
    // gives, without a scan of all photos per month.
    QHash<QString, RVExternalIdList> byMonth;
    for (const RVExternalFoto &foto : myFotos)
        byMonth[foto.encodedMonthPictureTaken()].append(foto.id());
    QStringList keys = byMonth.keys();
    std::sort(keys.begin(), keys.end());

    static const QRegularExpression MONTH_KEY(QStringLiteral("\\A(\\d+)\\-(\\d+)\\z"));
    RVExternalAlbumPool pool;
    QString currentYear;
    RVExternalAlbum yearAlbum;
    for (const QString &key : keys) {
        const QRegularExpressionMatch match = MONTH_KEY.match(key);
        // A year before year 1 gives a key with a leading minus, such as "-44-03"; it does not
        // match, and its photos get no month album.
        if (!match.hasMatch())
            continue;
        const QString year = match.captured(1);
        if (year != currentYear) {
            // A new year closes the previous one, which by now has all its months. At the first
            // key this is still the default album, added only if valid.
            if (yearAlbum.isValid())
                pool.add(yearAlbum);
            yearAlbum = RVExternalAlbum(RVExternalId(myServiceName, YEAR_KIND, year), year, RVExternalIdList(),
                                        RVExternalAlbumType::Year);
            currentYear = year;
        }
        RVExternalAlbum month(RVExternalId(myServiceName, MONTH_KIND, key),
                              QLocale().monthName(match.captured(2).toInt(), QLocale::LongFormat), byMonth.value(key),
                              RVExternalAlbumType::Month);
        // The link is made both ways, and before the month goes into the pool.
        month.setParentAlbum(yearAlbum.id());
        yearAlbum.addKid(month.id());
        pool.add(month);
    }
    // No later key closes the last year. With 2020-11, 2020-12 and 2021-01, the loop adds 2020 on
    // reaching 2021-01, and 2021 is added here.
    if (yearAlbum.isValid())
        pool.add(yearAlbum);
    return pool;
}
