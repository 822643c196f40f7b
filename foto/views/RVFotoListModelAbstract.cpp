/*
 * Supplies what photo list models share: headers, column values, drag and drop flags, count
 * signals and the watch on photo changes. A change travels from the listener through an
 * itemChanged() slot to reportChanged(), which looks up the photo's row and emits dataChanged.
 * Derived models hold the photos and call the watching and signalling methods after changing them.
 * The editing slots do nothing here, so a model that does not override them leaves its list
 * unchanged.
 */
#include "foto/views/RVFotoListModelAbstract.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/config/RVConfigFoto.h"

#include <QSet>

namespace {
const int COLUMN_COUNT = 3;
} // namespace

RVFotoListModelAbstract::RVFotoListModelAbstract(QObject *theParent)
    : QAbstractListModel(theParent)
    , myPreviousCount(0)
{
    // Automatic connections: the caches' jobs raise these on worker threads, and the
    // handlers must run in the model's thread.
    connect(&myChangeListener, &RVFotoChangeListener::noticeNewAvailableBitmap, this,
            QOverload<const RVFoto &, const QSize &>::of(&RVFotoListModelAbstract::itemChanged));
    connect(&myChangeListener, &RVFotoChangeListener::usageChanged, this,
            QOverload<const RVFoto &, bool>::of(&RVFotoListModelAbstract::itemChanged));
    // Views lay their items out again when file names are switched on or off.
    connect(RVConfigFoto::instance(), &RVConfigFoto::showTextInBrowserChanged, this, [this]() {
        // With this as context object, the connection ends when the model is destroyed.
        beginResetModel();
        endResetModel();
    });
}

RVFotoListModelAbstract::~RVFotoListModelAbstract() = default;

int RVFotoListModelAbstract::columnCount(const QModelIndex &) const
{
    return COLUMN_COUNT;
}

// The section numbers must match the cases of columnText() and stay below COLUMN_COUNT.
QVariant RVFotoListModelAbstract::headerData(int theSection, Qt::Orientation theOrientation, int theRole) const
{
    if (theOrientation != Qt::Horizontal || theRole != Qt::DisplayRole)
        return QVariant();
    switch (theSection) {
    case 0:
        return tr("Datei");
    case 1:
        return tr("Aufnahmezeitpunkt");
    case 2:
        return tr("Bewertung");
    default:
        return QVariant();
    }
}

Qt::ItemFlags RVFotoListModelAbstract::flags(const QModelIndex &theIndex) const
{
    // The list itself takes drops; only its rows can be dragged.
    const Qt::ItemFlags flags = QAbstractListModel::flags(theIndex) | Qt::ItemIsDropEnabled;
    return theIndex.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

RVFoto RVFotoListModelAbstract::foto(const QModelIndex &theIndex) const
{
    // The column is ignored, and an invalid index arrives as row -1, so an implementation of
    // foto(int) must accept rows outside its list.
    return foto(theIndex.row());
}

int RVFotoListModelAbstract::rotation() const
{
    return 0;
}

void RVFotoListModelAbstract::insert(const RVFotoList &)
{
}

void RVFotoListModelAbstract::insert(const RVFoto &)
{
}

void RVFotoListModelAbstract::insertUnique(const RVFotoList &)
{
}

void RVFotoListModelAbstract::insertUnique(const RVFoto &)
{
}

void RVFotoListModelAbstract::removeFotos(const RVFotoList &)
{
}

void RVFotoListModelAbstract::signalizeFotoCountChanged()
{
    signalizeFotoCountChangedTo(rowCount());
}

void RVFotoListModelAbstract::wrapUpMoreItems()
{
    // The counts go first, so listeners know the new number before the views answer the reset.
    signalizeFotoCountChanged();
    beginResetModel();
    endResetModel();
}

void RVFotoListModelAbstract::itemChanged(const RVFoto &theChangedFoto, const QSize &)
{
    reportChanged(theChangedFoto);
}

void RVFotoListModelAbstract::itemChanged(const RVFoto &theChangedFoto, bool)
{
    reportChanged(theChangedFoto);
}

void RVFotoListModelAbstract::reportChanged(const RVFoto &theFoto)
{
    // A queued notice can arrive after its photo has left the list; the index is then invalid and
    // nothing is sent. The empty role list means that all roles may have changed.
    const QModelIndex index = modelIndex(theFoto);
    if (index.isValid())
        emit dataChanged(index, index, QVector<int>());
}

// Adds to the watched set without the filter for repeats that the list overload has.
void RVFotoListModelAbstract::watchFoto(const RVFoto &theFoto)
{
    myChangeListener.add(theFoto);
}

void RVFotoListModelAbstract::watchFoto(const RVFotoList &theFotos)
{
    // The dispatcher keeps one entry per registration: a photo shown in two rows is
    // registered once, so that one event is one dataChanged.
    QSet<RVFoto> seen;
    RVFotoList unique;
    for (const RVFoto &foto : theFotos) {
        if (!seen.contains(foto)) {
            seen.insert(foto);
            unique.append(foto);
        }
    }
    myChangeListener.set(unique);
}

void RVFotoListModelAbstract::unwatchFoto(const RVFoto &theFoto)
{
    myChangeListener.remove(theFoto);
}

void RVFotoListModelAbstract::unwatchFoto(const RVFotoList &theFotos)
{
    myChangeListener.remove(theFotos);
}

void RVFotoListModelAbstract::signalizeFotoCountChangedTo(int theCount)
{
    emit countImagesChanged(theCount, myPreviousCount);
    emit modelHasContent(theCount > 0);
    // Stored last, so that the signal above still carries the old count: going from 3 to 5 photos
    // sends (5, 3). An unchanged count is sent as well.
    myPreviousCount = theCount;
}

QVariant RVFotoListModelAbstract::columnText(const RVFoto &theFoto, int theColumn)
{
    switch (theColumn) {
    case 0:
        return theFoto.description();
    case 1:
        return RVFotoAccess::pictureTaken(theFoto);
    case 2:
        return RVFotoAccess::adobeRating(theFoto);
    default:
        return QVariant();
    }
}
