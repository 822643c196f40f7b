/*
 * Keeps the templates a picker shows and reloads them from the registry through an exchangeable
 * filter. Requests go through updateTemplates, which gathers them with a timer, or straight to
 * updateTemplatesNow; the result is sorted with favourites first and handed to show, which swaps
 * the rows in a model reset and then announces them. myMutex guards the filter and is released
 * before show runs, because receivers of its signals may call back into the model. myShowing marks
 * a running swap, during which a further reload is put off.
 */
#include "templates/pickers/RVTemplateListModel.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "productproperties/names/RVHumanReadable.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/model/RVTemplateFrame.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

const int UPDATE_DELAY_MS = 100;

// Puts templates with fewer texts first, then those with more landscape photo areas, then the more
// spacious ones. Neither argument may be null; sortedLocked removes nulls before it sorts.
bool templateHasLessTextAreas(RVTemplate *theA, RVTemplate *theB)
{
    // The analysis counts once per template what the comparisons ask again and again.
    const RVTemplateAnalysis *a = theA->analysis();
    const RVTemplateAnalysis *b = theB->analysis();
    if (a->countTexts() != b->countTexts())
        return a->countTexts() < b->countTexts();
    if (a->countFotoAreasInLandscape() != b->countFotoAreasInLandscape())
        return a->countFotoAreasInLandscape() > b->countFotoAreasInLandscape();
    return a->spaciousness() > b->spaciousness();
}

bool templateNameAlphabetically(RVTemplate *theA, RVTemplate *theB)
{
    const QString a = theA->name();
    const QString b = theB->name();
    // The shorter name comes first, so that "T9" stands before "T10", which plain text order would
    // reverse.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace

RVTemplateListModel::RVTemplateListModel()
    : myUpdateTimer(new QTimer(this))
{
    // One timeout serves all requests gathered while the timer ran; the next request starts it
    // again.
    myUpdateTimer->setSingleShot(true);
    connect(RVTemplateRegistryWatcher::instance(), &RVTemplateRegistryWatcher::templatesReloaded, this,
            &RVTemplateListModel::updateTemplates);
    connect(myUpdateTimer, &QTimer::timeout, this, &RVTemplateListModel::updateTemplatesNow);
    RVTemplateThumbnailCache *cache = RVTemplateThumbnailCache::instance();
    connect(cache, qOverload<const RVTemplateThumbnailContext &>(&RVTemplateThumbnailCache::thumbnailChanged), this,
            &RVTemplateListModel::templateThumbnailChanged);
    connect(cache, qOverload<RVTemplate *>(&RVTemplateThumbnailCache::thumbnailChanged), this,
            &RVTemplateListModel::templateChanged);
}

RVTemplateListModel::~RVTemplateListModel() = default;

int RVTemplateListModel::rowCount(const QModelIndex &theParent) const
{
    // A row has no rows below it, or views and testers would walk into it.
    return theParent.isValid() ? 0 : myTemplates.size();
}

QVariant RVTemplateListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (theRole == Qt::ToolTipRole)
        return toolTip(tavelloTemplate(theIndex));
    return RVContentListModel::data(theIndex, theRole);
}

Qt::ItemFlags RVTemplateListModel::flags(const QModelIndex &theIndex) const
{
    const Qt::ItemFlags flags = RVContentListModel::flags(theIndex);
    // Only real rows can be dragged; the invalid index, which stands for the empty area, keeps the
    // flags of the base.
    return theIndex.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QString RVTemplateListModel::mimeType() const
{
    return RVTemplateList::ourMimeFormat;
}

QStringList RVTemplateListModel::mimeTypes() const
{
    return QStringList(mimeType());
}

QMimeData *RVTemplateListModel::mimeData(const QModelIndexList &theIndexes) const
{
    RVTemplateList dragged;
    for (const QModelIndex &index : theIndexes) {
        if (RVTemplate *each = index.isValid() ? tavelloTemplate(index) : nullptr)
            dragged.append(each);
    }
    return dragged.toMimeData();
}

QModelIndex RVTemplateListModel::indexFromTemplate(RVTemplate *theTemplate) const
{
    // The list holds no nulls, so a null template is not found and gives an invalid index.
    const int row = myTemplates.indexOf(theTemplate);
    return row < 0 ? QModelIndex() : index(row);
}

QModelIndex RVTemplateListModel::indexFromDesignElementId(int theId) const
{
    for (int row = 0; row < myTemplates.size(); ++row) {
        // Needs no null check, because sortedLocked and addTemplates both keep nulls out of the
        // list.
        if (myTemplates.at(row)->designElementID() == theId)
            return index(row);
    }
    return QModelIndex();
}

RVTemplate *RVTemplateListModel::tavelloTemplate(int theRow) const
{
    // Also takes the row -1 of an invalid index, so callers may pass an index on unchecked.
    return theRow >= 0 && theRow < myTemplates.size() ? myTemplates.at(theRow) : nullptr;
}

RVTemplate *RVTemplateListModel::tavelloTemplate(const QModelIndex &theIndex) const
{
    return tavelloTemplate(theIndex.row());
}

RVTemplateList RVTemplateListModel::selectedTemplates(const QModelIndexList &theIndexes) const
{
    RVTemplateList result;
    for (const QModelIndex &index : theIndexes) {
        if (RVTemplate *each = tavelloTemplate(index))
            result.append(each);
    }
    return result;
}

QString RVTemplateListModel::toolTip(RVTemplate *theTemplate) const
{
    if (!theTemplate)
        return QString();
    // Asked before the master mode, so a user layout shows its own name there as well.
    if (theTemplate->isUserLayout())
        return tr("Benutzerdefiniertes Layout:") + QLatin1Char(' ') + theTemplate->name();
    if (RVConfigGeneral::instance()->runsInMasterMode())
        return theTemplate->toolTipName();
    if (dynamic_cast<RVTemplateFrame *>(theTemplate))
        return RVHumanReadable::instance()->frameName(theTemplate->name());
    return tr("Ziehen Sie diese Vorlage mit der Maus auf die gewünschte Seite.");
}

RVBinding RVTemplateListModel::binding(const RVProductType &theProductType)
{
    return RVProductTypeConfigRegistry::instance()->binding(theProductType);
}

RVPageType RVTemplateListModel::importantPageType() const
{
    // The first match wins, so a clamp cover is decided before the other bindings are looked at.
    // If none matches, the page type that was set is returned.
    if (myBinding.isClampCover())
        return PAGE_TYPE_CLAMP_COVER_FRONT;
    if (myBinding.matches(RVBindingEnum(BINDING_HARDCOVER | BINDING_SOFTCOVER)))
        return PAGE_TYPE_FULL_COVER;
    if (myBinding.matches(BINDING_FOIL))
        return PAGE_TYPE_FOIL_COVER;
    if (myBinding.matches(BINDING_CROMOLINEN))
        return PAGE_TYPE_CROMOLINEN;
    if (myBinding.matches(BINDING_LEATHER))
        return PAGE_TYPE_LEATHER;
    if (myBinding.matches(BINDING_ARTIFICIAL_LEATHER))
        return PAGE_TYPE_ARTIFICIAL_LEATHER;
    return myPageType;
}

void RVTemplateListModel::setFilter(RVTemplateFilterAbstract *theFilter, bool theNow)
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // Takes ownership of theFilter and drops the previous one. The lock keeps this from
        // happening while updateTemplatesNow is using the old filter.
        myFilter.reset(theFilter);
    }
    // Outside the block above, since both calls lock the same mutex, and a std::mutex must not be
    // locked twice by one thread.
    if (theNow)
        updateTemplatesNow();
    else
        updateTemplates();
}

void RVTemplateListModel::addTemplates(const RVTemplateList &theList)
{
    if (theList.isEmpty())
        return;
    // Holds until the function returns, so it covers the signal at the end too: a receiver that
    // calls updateTemplatesNow only starts the timer.
    const QScopedValueRollback<bool> showing(myShowing, true);
    beginResetModel();
    for (RVTemplate *each : theList) {
        if (!each || myTemplates.contains(each))
            continue;
        // Appended unsorted, favourites included. The next reload replaces the whole list, so
        // additions the filter does not yield disappear then.
        myTemplates.append(each);
        connectTemplate(each);
    }
    endResetModel();
    emit availableTemplatesChanged(myTemplates);
}

void RVTemplateListModel::removeTemplates(const RVTemplateList &theList)
{
    RVTemplateList remaining = myTemplates;
    for (RVTemplate *each : theList)
        remaining.removeAll(each);
    // No reset when none of theList was shown.
    if (remaining != myTemplates)
        setTemplates(remaining);
}

void RVTemplateListModel::setTemplates(const RVTemplateList &theList)
{
    RVTemplateList sorted;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // The lock is needed because the sort order depends on the type of the current filter.
        sorted = sortedLocked(theList);
    }
    show(sorted);
}

void RVTemplateListModel::setProductType(const RVProductType &theProductType)
{
    myProductType = theProductType;
    // Must follow the assignment, as it looks up the binding of myProductType.
    followBinding();
    updateTemplates();
}

void RVTemplateListModel::setPageType(const RVPageType &thePageType)
{
    myPageType = thePageType;
    // The binding depends on both the product and the page type, so each setter works it out again
    // and they can be called in either order.
    followBinding();
    updateTemplates();
}

void RVTemplateListModel::setCountFilter(int theCount)
{
    Q_UNUSED(theCount)
    myThematicCategories = RVThematicCategorySet();
    myBinding = RVBinding();
    updateTemplates();
}

void RVTemplateListModel::setSubCategoryFilter(const QString &theFilter)
{
    myThematicCategories =
        theFilter.isEmpty() ? RVThematicCategorySet() : RVThematicCategorySet(RVThematicCategory(theFilter, QString()));
    myBinding = RVBinding();
    updateTemplates();
}

void RVTemplateListModel::setThematicCategories(const RVThematicCategorySet &theCategories)
{
    myThematicCategories = theCategories;
    updateTemplates();
}

void RVTemplateListModel::templateConfigChanged(const RVMultiColorConfig &theConfig)
{
    // An unchanged configuration would cost a needless query of the registry.
    if (theConfig == myMultiColorConfig)
        return;
    myMultiColorConfig = theConfig;
    updateTemplatesNow();
}

void RVTemplateListModel::activated(const QModelIndex &theIndex)
{
    if (theIndex.isValid())
        emit changeTemplate(tavelloTemplate(theIndex));
}

void RVTemplateListModel::updateTemplates()
{
    // When switched off, the setters only store their values; updateTemplatesNow still reloads.
    if (!myUpdatesAutomatically)
        return;
    const std::lock_guard<std::mutex> lock(myMutex);
    // A running timer is not restarted, so steady requests cannot put the reload off for ever:
    // calls at 0, 40 and 90 ms give one reload at about 100 ms.
    if (!myUpdateTimer->isActive())
        myUpdateTimer->start(UPDATE_DELAY_MS);
}

void RVTemplateListModel::updateTemplatesNow()
{
    if (myShowing) {
        // A receiver of the reset or of the announcement asks again: after it, by the timer.
        const std::lock_guard<std::mutex> lock(myMutex);
        if (!myUpdateTimer->isActive())
            myUpdateTimer->start(UPDATE_DELAY_MS);
        return;
    }
    RVTemplateList sorted;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // Without a filter the list stays empty, and show then clears the rows, even those that
        // setTemplates put there. The query runs under the lock, so the filter lives until it is
        // done.
        if (myFilter)
            sorted = sortedLocked(RVTemplateRegistry::instance()->getTemplates(myFilter.get()));
    }
    show(sorted);
}

void RVTemplateListModel::templateChanged(RVTemplate *theTemplate)
{
    const QModelIndex changed = indexFromTemplate(theTemplate);
    // Only the one row is repainted; a favourite that has just been marked moves to the front with
    // the next reload.
    if (changed.isValid())
        emit dataChanged(changed, changed);
}

void RVTemplateListModel::templateThumbnailChanged(const RVTemplateThumbnailContext &theContext)
{
    if (!theContext.getTemplate())
        return;
    templateChanged(theContext.getTemplate());
    // Sent even if the template has no row in this model.
    emit changed();
}

// The caller must hold myMutex, because myFilter is read here. Layouts are sorted by their areas
// and contents by name; with another filter, or none, the given order is kept.
RVTemplateList RVTemplateListModel::sortedLocked(const RVTemplateList &theList) const
{
    RVTemplateList sorted = theList;
    // Must come first: the comparisons and the favourite test below call methods on every element.
    sorted.removeAll(nullptr);
    // Stable, so that equal templates keep their places from one update to the next.
    if (dynamic_cast<const RVTemplateFilterLayout *>(myFilter.get()))
        std::stable_sort(sorted.begin(), sorted.end(), templateHasLessTextAreas);
    else if (dynamic_cast<const RVTemplateFilterContent *>(myFilter.get()))
        std::stable_sort(sorted.begin(), sorted.end(), templateNameAlphabetically);
    // Moves favourites to the front and keeps the order within both parts: with b and d as
    // favourites, a b c d becomes b d a c.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](RVTemplate *theTemplate) { return theTemplate->isFavorite(); });
    return sorted;
}

void RVTemplateListModel::show(const RVTemplateList &theSorted)
{
    // An equal list in equal order causes no reset, so views keep their selection and scroll
    // position.
    if (theSorted == myTemplates)
        return;
    const QScopedValueRollback<bool> showing(myShowing, true);
    beginResetModel();
    // Has to run before the list is replaced, or templates that are no longer shown would stay
    // connected.
    for (RVTemplate *each : qAsConst(myTemplates))
        disconnect(each, &RVTemplate::templateDataChanged, this, &RVTemplateListModel::templateChanged);
    myTemplates = theSorted;
    for (RVTemplate *each : qAsConst(myTemplates))
        connectTemplate(each);
    endResetModel();
    // Sent after the reset has ended, so receivers find the new rows in place.
    emit availableTemplatesChanged(myTemplates);
}

void RVTemplateListModel::connectTemplate(RVTemplate *theTemplate)
{
    // A list given to setTemplates may name a template twice; the unique connection still makes
    // one call per change.
    connect(theTemplate, &RVTemplate::templateDataChanged, this, &RVTemplateListModel::templateChanged,
            Qt::UniqueConnection);
}

void RVTemplateListModel::followBinding()
{
    // Only cover pages follow the product's binding; for other pages a default one replaces
    // whatever an earlier cover page left behind.
    myBinding = myPageType.matches(PAGE_TYPE_COVER) ? binding(myProductType) : RVBinding();
}
