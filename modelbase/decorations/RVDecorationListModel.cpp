/*
 * Presents the registry's decorations of one type, narrowed by two category sets, as rows with
 * favourites first. A change of type or categories refills the rows at once, while a registry
 * reload goes through a timer to updateDecorationsNow(), which acts only with auto update on. Both
 * ways end in setDecorations(), which resets the model only for a different list and connects to
 * the contentChanged() of the decorations shown, so a newly loaded picture repaints its row. Drags
 * carry unique names in the form RVAbstractDecorationList reads.
 */
#include "modelbase/decorations/RVDecorationListModel.h"

#include "modelbase/decorations/RVAbstractDecoration.h"
#include "modelbase/decorations/RVDecorationRegistry.h"

#include <QDataStream>
#include <QMimeData>
#include <QPixmap>

namespace {

const int UPDATE_DELAY_MS = 100;

} // namespace

// The primary set starts unrestricted, but myCategories starts empty and lets nothing pass, so the
// registry supplies no rows before setCategories() is called.
RVDecorationListModel::RVDecorationListModel(RVJigType theType, bool theAutoUpdate)
    : myJigType(theType)
    , myPrimaryCategories(RVThematicCategory::categoryAll())
    , myAutoUpdate(theAutoUpdate)
{
    connect(RVDecorationRegistry::instance(), &RVXMLBasedRegistry::reloaded, this,
            &RVDecorationListModel::updateDecorations);
    myUpdateTimer.setSingleShot(true);
    connect(&myUpdateTimer, &QTimer::timeout, this, &RVDecorationListModel::updateDecorationsNow);
    updateDecorations();
}

RVDecorationListModel::~RVDecorationListModel() = default;

void RVDecorationListModel::setDecorationType(RVJigType theType)
{
    if (theType == myJigType)
        return;
    myJigType = theType;
    updateListOfDecorations();
}

RVAbstractDecorationList RVDecorationListModel::readDecorationsFromRegistry() const
{
    return RVDecorationRegistry::instance()->decorations().filter(myJigType, myCategories, myPrimaryCategories);
}

// Does not ask for auto update: an explicit change of type or categories also refills a model made
// without it.
void RVDecorationListModel::updateListOfDecorations()
{
    setDecorations(readDecorationsFromRegistry());
}

bool RVDecorationListModel::setDecorations(const RVAbstractDecorationList &theDecorations)
{
    // Compared as they would be shown: a favourite that the registry lists late must not
    // make every refresh a change.
    const RVAbstractDecorationList sorted = theDecorations.sortFavouritesFirst();
    // Pointers and order are compared, so a changed favourite counts once it moves a row. An equal
    // list returns early, because a reset would cost the views their selection.
    if (sorted == myDecorations)
        return false;
    beginResetModel();
    // Done before the new connections are made: a decoration in both lists would otherwise be
    // connected twice and repaint twice.
    for (RVAbstractDecoration *decoration : qAsConst(myDecorations))
        disconnect(decoration, &RVAbstractDecoration::contentChanged, this, &RVDecorationListModel::repaintNeeded);
    myDecorations = sorted;
    // A direct slot runs in the emitting thread, so contentChanged() must be emitted in the
    // model's own thread.
    for (RVAbstractDecoration *decoration : qAsConst(myDecorations))
        connect(decoration, &RVAbstractDecoration::contentChanged, this, &RVDecorationListModel::repaintNeeded,
                Qt::DirectConnection);
    endResetModel();
    return true;
}

// Added entries stay only until the next refill from the registry, which replaces the whole list.
void RVDecorationListModel::add(const RVAbstractDecorationList &theDecorations)
{
    RVAbstractDecorationList joined = myDecorations;
    for (RVAbstractDecoration *decoration : theDecorations) {
        if (!myDecorations.contains(decoration))
            joined.append(decoration);
    }
    // Nothing is ever dropped from the joined list, so a larger size means that something new came
    // in; otherwise no reset is needed.
    if (joined.size() > myDecorations.size())
        setDecorations(joined);
}

void RVDecorationListModel::remove(const QList<QModelIndex> &theIndexes)
{
    // Resolved to pointers first, since row numbers shift as soon as one entry is gone.
    const RVAbstractDecorationList removed = decorations(theIndexes);
    beginResetModel();
    for (RVAbstractDecoration *decoration : removed)
        myDecorations.removeAll(decoration);
    endResetModel();
}

int RVDecorationListModel::rowCount(const QModelIndex &theParent) const
{
    // A list: rows have no children, or views and proxies would walk into them.
    return theParent.isValid() ? 0 : myDecorations.size();
}

QVariant RVDecorationListModel::data(const QModelIndex &theIndex, int theRole) const
{
    RVAbstractDecoration *shown = theIndex.isValid() ? decoration(theIndex) : nullptr;
    if (!shown)
        return QVariant();
    switch (theRole) {
    case Qt::DecorationRole:
        return decorationImage(shown);
    case Qt::ToolTipRole:
        return shown->toolTip();
    case UNIQUE_NAME_ROLE:
        return shown->uniqueName();
    case Qt::UserRole:
        // QPixmap belongs to the GUI thread, so this role is to be asked for there;
        // Qt::DecorationRole gives the plain image.
        return QPixmap::fromImage(decorationImage(shown));
    default:
        return RVContentListModel::data(theIndex, theRole);
    }
}

Qt::ItemFlags RVDecorationListModel::flags(const QModelIndex &theIndex) const
{
    const Qt::ItemFlags flags = RVContentListModel::flags(theIndex);
    // An invalid index stands for the space outside the rows, where there is nothing to drag.
    return theIndex.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QStringList RVDecorationListModel::mimeTypes() const
{
    return QStringList(mimeType());
}

QMimeData *RVDecorationListModel::mimeData(const QModelIndexList &theIndexes) const
{
    QStringList names;
    for (const QModelIndex &index : theIndexes) {
        if (index.isValid())
            names.append(data(index, UNIQUE_NAME_ROLE).toString());
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // All names go into one string: two rows give "clipart_a.svg\nclipart_b.svg". The list's
    // constructor splits it again, while its find() resolves only a drag of a single row.
    stream << names.join(QLatin1Char('\n'));
    auto *mime = new QMimeData;
    mime->setData(mimeType(), bytes);
    // The caller takes ownership, as is usual for Qt models.
    return mime;
}

QString RVDecorationListModel::mimeType() const
{
    return RVAbstractDecorationList::MIME_TYPE;
}

RVAbstractDecoration *RVDecorationListModel::decoration(const QModelIndex &theIndex) const
{
    const int row = theIndex.row();
    // Covers an invalid index, whose row is -1, and one kept from before the list became shorter.
    return row >= 0 && row < myDecorations.size() ? myDecorations.at(row) : nullptr;
}

RVAbstractDecorationList RVDecorationListModel::decorations(const QList<QModelIndex> &theIndexes) const
{
    RVAbstractDecorationList result;
    for (const QModelIndex &index : theIndexes) {
        if (RVAbstractDecoration *found = decoration(index))
            result.append(found);
    }
    return result;
}

QImage RVDecorationListModel::decorationImage(RVAbstractDecoration *theDecoration) const
{
    // A decoration caches a single size, so models with different icon sizes showing the same one
    // keep replacing each other's image.
    return theDecoration ? theDecoration->thumbnail(iconSize()) : QImage();
}

QModelIndex RVDecorationListModel::indexOfDecoration(RVAbstractDecoration *theDecoration) const
{
    const int row = myDecorations.indexOf(theDecoration);
    // An invalid index means not shown; repaintNeeded() relies on this.
    return row < 0 ? QModelIndex() : index(row);
}

QModelIndex RVDecorationListModel::indexOfDesignElementId(int theDesignElementId) const
{
    for (int row = 0; row < myDecorations.size(); ++row) {
        if (myDecorations.at(row)->designElementID() == theDesignElementId)
            return index(row);
    }
    return QModelIndex();
}

RVThematicCategorySet RVDecorationListModel::effectiveSet(const RVThematicCategorySet &theCategories)
{
    // The registry's set is taken as it is at this call; a later reload does not widen it.
    if (theCategories.contains(RVThematicCategory::categoryAll()))
        return RVDecorationRegistry::instance()->categories();
    return theCategories;
}

void RVDecorationListModel::setCategories(const RVThematicCategorySet &theCategories)
{
    const RVThematicCategorySet categories = effectiveSet(theCategories);
    // Compared after the expansion, so asking for everything twice in a row is no change while the
    // registry's set stays the same.
    if (categories == myCategories)
        return;
    myCategories = categories;
    // Refilled before the signal, so that receivers already find the new rows.
    updateListOfDecorations();
    Q_EMIT categoriesChanged(myCategories);
}

void RVDecorationListModel::setPrimaryCategories(const RVThematicCategorySet &theCategories)
{
    const RVThematicCategorySet categories = effectiveSet(theCategories);
    if (categories == myPrimaryCategories)
        return;
    myPrimaryCategories = categories;
    updateListOfDecorations();
    // Carries myCategories here too, although it is the primary set that changed.
    Q_EMIT categoriesChanged(myCategories);
}

void RVDecorationListModel::repaintNeeded(RVAbstractDecoration *theDecoration)
{
    const QModelIndex shown = indexOfDecoration(theDecoration);
    if (shown.isValid())
        Q_EMIT dataChanged(shown, shown);
}

void RVDecorationListModel::updateDecorations()
{
    // A running timer is not restarted, so steady requests cannot put the refresh off: calls at 0,
    // 30 and 90 ms lead to one refresh after about 100 ms.
    if (!myUpdateTimer.isActive())
        myUpdateTimer.start(UPDATE_DELAY_MS);
}

void RVDecorationListModel::updateDecorationsNow()
{
    if (!myAutoUpdate)
        return;
    // Receivers hear only of a list that really changed, not of each reload.
    if (setDecorations(readDecorationsFromRegistry()))
        Q_EMIT categoriesChanged(myCategories);
}
