/*
 * Keeps an ordered photo list and serves it to views as rows. Insertions change the list, renew
 * the watched set and then run wrapUpMoreItems(), which sorts by the remembered option and lets
 * the base class send the counts and a reset. Removal does not sort, since the remaining photos
 * keep their order. Refreshing works through the shared cache manager: photos are invalidated
 * there, and a pending flag carries the request over to the next inserted list.
 */
#include "foto/views/RVFotoListModel.h"

#include "core/files/RVUrlHelper.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace {
const RVFotoSortOption UNSORTED = RVFotoSortOption(0);
} // namespace

RVFotoListModel::RVFotoListModel(QObject *theParent)
    : RVFotoListModelAbstract(theParent)
    , myRefreshPending(false)
    , myAutoSortOption(UNSORTED)
    , myRotation(0)
{
}

RVFotoListModel::~RVFotoListModel() = default;

int RVFotoListModel::rowCount(const QModelIndex &theParent) const
{
    // A flat list: no row has children.
    return theParent.isValid() ? 0 : myFotos.size();
}

QVariant RVFotoListModel::data(const QModelIndex &theIndex, int theRole) const
{
    // An invalid index has row -1, for which foto() gives an invalid photo, so one test covers
    // both.
    const RVFoto foto = RVFotoListModelAbstract::foto(theIndex);
    if (!foto.isValid())
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
        return columnText(foto, theIndex.column());
    case Qt::DecorationRole:
        if (theIndex.column() != 0)
            return QVariant();
        // A bitmap that becomes available later is announced through the base class's change
        // listener as dataChanged, and the view then asks again.
        return RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityNormal, nullptr).image();
    case Qt::ToolTipRole:
        return toolTip(foto);
    default:
        return QVariant();
    }
}

RVFotoList RVFotoListModel::fotos(const QList<QModelIndex> &theIndexes) const
{
    // Going through a set drops repeated indexes and gives the result in list order instead of
    // selection order. It compares photos, not rows: with rows A, B, A, choosing the first row
    // gives A twice.
    const QSet<RVFoto> wanted = createFotoSet(theIndexes);
    RVFotoList result;
    for (const RVFoto &foto : myFotos) {
        if (wanted.contains(foto))
            result.append(foto);
    }
    return result;
}

RVFoto RVFotoListModel::foto(int theRow) const
{
    return myFotos.value(theRow);
}

QModelIndex RVFotoListModel::modelIndex(const RVFoto &theFoto) const
{
    const int row = myFotos.indexOf(theFoto);
    return row < 0 ? QModelIndex() : index(row, 0);
}

// The base class's method is not virtual, so this one hides it: a call through a base-class
// pointer sends the signals and the reset without sorting.
void RVFotoListModel::wrapUpMoreItems()
{
    autoSort();
    RVFotoListModelAbstract::wrapUpMoreItems();
}

QSet<RVFoto> RVFotoListModel::createFotoSet(const QList<QModelIndex> &theIndexes) const
{
    QSet<RVFoto> result;
    for (const QModelIndex &index : theIndexes) {
        const RVFoto foto = RVFotoListModelAbstract::foto(index);
        if (foto.isValid())
            result.insert(foto);
    }
    return result;
}

RVFotoList RVFotoListModel::videos() const
{
    RVFotoList result;
    for (const RVFoto &foto : myFotos) {
        if (RVFotoAccess::isVideo(foto))
            result.append(foto);
    }
    return result;
}

void RVFotoListModel::refresh(const RVFotoList &theFotos)
{
    RVFotoCacheManager *manager = RVFotoCacheManager::instance();
    for (const RVFoto &foto : theFotos)
        manager->invalidate(foto);
}

// A one-time order: the remembered option stays as it is, so the next insertion sorts by that one
// again. sortingFinished is sent before the views reset.
void RVFotoListModel::sortBy(RVFotoSortOption theOption)
{
    myFotos = myFotos.sorted(theOption, true);
    emit sortingFinished(theOption);
    beginResetModel();
    endResetModel();
}

void RVFotoListModel::autoSort()
{
    sortBy(myAutoSortOption);
}

QString RVFotoListModel::toolTip(const RVFoto &theFoto) const
{
    QStringList lines;
    const QUrl url = theFoto.url();
    if (url.scheme() == QLatin1String("file"))
        lines << tr("Dateiname: %1").arg(QFileInfo(RVUrlHelper::toPath(url)).fileName());
    const QSize size = RVFotoAccess::preferredSize(theFoto);
    lines << tr("Abmessungen: %1 x %2").arg(size.width()).arg(size.height());
    const QDateTime taken = RVFotoAccess::pictureTaken(theFoto);
    if (taken.isValid())
        lines << tr("Aufgenommen am: %1").arg(QLocale().toString(taken, QLocale::ShortFormat));
    return lines.join(QLatin1Char('\n'));
}

void RVFotoListModel::insert(const RVFotoList &theList)
{
    myFotos += theList;
    // The whole list is passed, since this call replaces the watched set; theList alone would end
    // the watch on the earlier photos.
    watchFoto(myFotos);
    // Only this overload uses up the request of pleaseRefresh(); inserting a single photo leaves
    // it pending.
    if (myRefreshPending) {
        refresh(theList);
        myRefreshPending = false;
    }
    wrapUpMoreItems();
}

void RVFotoListModel::insert(const RVFoto &theFoto)
{
    myFotos.append(theFoto);
    watchFoto(myFotos);
    wrapUpMoreItems();
}

void RVFotoListModel::insertUnique(const RVFotoList &theList)
{
    // One set for the whole call spares a search through the list for each photo offered.
    const QSet<RVFoto> present(myFotos.cbegin(), myFotos.cend());
    RVFotoList missing;
    for (const RVFoto &foto : theList) {
        if (!present.contains(foto))
            missing.append(foto);
    }
    insert(missing);
}

void RVFotoListModel::insertUnique(const RVFoto &theFoto)
{
    if (!myFotos.contains(theFoto))
        insert(theFoto);
}

void RVFotoListModel::removeFotos(const RVFotoList &theFotos)
{
    for (const RVFoto &foto : theFotos)
        myFotos.removeAll(foto);
    unwatchFoto(theFotos);
    signalizeFotoCountChanged();
    beginResetModel();
    endResetModel();
}

void RVFotoListModel::setFotoList(const RVFotoList &theList)
{
    myFotos = theList;
    watchFoto(myFotos);
    wrapUpMoreItems();
}

void RVFotoListModel::pleaseRefresh()
{
    refresh(myFotos);
    myRefreshPending = true;
}

void RVFotoListModel::sortByDate()
{
    setAutoSortOption(SORT_BY_DATE);
}

void RVFotoListModel::sortByName()
{
    setAutoSortOption(SORT_BY_NAME);
}

void RVFotoListModel::sortByRating()
{
    setAutoSortOption(SORT_BY_RATING);
}

void RVFotoListModel::setAutoSortOption(RVFotoSortOption theOption)
{
    // Choosing the option already in force costs no sort and no reset.
    if (theOption == myAutoSortOption)
        return;
    myAutoSortOption = theOption;
    sortBy(theOption);
}

void RVFotoListModel::setRotation(int theNewRotation)
{
    beginResetModel();
    myRotation = theNewRotation;
    endResetModel();
}
