/*
 * Builds the rows of a picker for groups of page templates. updateTemplateMap asks the registry
 * for the contents and layouts that suit the product context and files them by group as pairs;
 * templatesAt looks up a row's group in that map, and the tool tip and the decoration are made
 * from its answer. The sorted group list and the map are filled independently, so a row can lack
 * templates and a mapped group can lack a row. Templates stay connected while they are in the map,
 * so that a change of one repaints its rows.
 */
#include "templates/pickers/RVCategoryGroupListModel.h"

#include "modelbase/categories/RVCategoryType.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "productproperties/names/RVHumanReadable.h"
#include "productproperties/pages/RVPageContext.h"
#include "templates/layout/RVDefaultTemplateDetector.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateFrame.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The sub-type "2" fills the first place of a pair and "1" the second, so the numbers run against
// the order.
const RVThematicCategory FIRST_PAGE(QStringLiteral("2"), QString());
const RVThematicCategory SECOND_PAGE(QStringLiteral("1"), QString());

// Takes the part after the last slash: "a/b/499-CAL6-cvna" gives "499-cal6-cvna". Without a slash
// lastIndexOf gives -1, and mid(0) keeps the whole name. The lower case is needed to match the
// very important names, whose codes are lower-cased too.
QString shortName(const RVThematicCategory &theCategory)
{
    const QString &name = theCategory.name();
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).toLower();
}

} // namespace

QStringList RVCategoryGroupListModel::ourVeryImportantTemplates =
    RVCategoryGroupListModel::buildVeryImportantList(QStringLiteral("CAL6"), QStringLiteral("CAL7"));

RVCategoryGroupListModel::RVCategoryGroupListModel(const RVProductContext &theContext)
    : myContext(theContext)
{
    // Fills the map, but there are no rows until a group list is set.
    updateTemplateMap();
    RVTemplateThumbnailCache *cache = RVTemplateThumbnailCache::instance();
    connect(cache, qOverload<const RVTemplateThumbnailContext &>(&RVTemplateThumbnailCache::thumbnailChanged), this,
            qOverload<const RVTemplateThumbnailContext &>(&RVCategoryGroupListModel::handleTemplateDataChanged));
    connect(cache, qOverload<RVTemplate *>(&RVTemplateThumbnailCache::thumbnailChanged), this,
            qOverload<RVTemplate *>(&RVCategoryGroupListModel::handleTemplateDataChanged));
}

RVCategoryGroupListModel::~RVCategoryGroupListModel()
{
    disconnectTemplatePairsOfMap();
}

void RVCategoryGroupListModel::setProductContext(const RVProductContext &theContext)
{
    beginResetModel();
    myContext = theContext;
    // Reads myContext, so it has to follow the assignment. The groups and their order stay; only
    // the templates behind the rows change.
    updateTemplateMap();
    endResetModel();
}

void RVCategoryGroupListModel::setGroupList(const QList<RVThematicCategory> &theGroups)
{
    beginResetModel();
    myGroupList = theGroups;
    // Sorts by the very important names as they are at this moment. Duplicate groups are kept and
    // get a row each.
    std::sort(myGroupList.begin(), myGroupList.end(), sortThematicCategory);
    qCDebug(rvTemplatesLog) << "RVCategoryGroupListModel::setGroupSet START";
    for (const RVThematicCategory &group : qAsConst(myGroupList))
        qCDebug(rvTemplatesLog) << "RVCategoryGroupListModel::setGroupSet" << group.name();
    updateTemplateMap();
    endResetModel();
}

void RVCategoryGroupListModel::setGroupSet(const RVThematicCategorySet &theGroups)
{
    // The order in which the set yields its values does not matter, as setGroupList sorts them.
    setGroupList(theGroups.values());
}

QModelIndex RVCategoryGroupListModel::parent(const QModelIndex &theChild) const
{
    Q_UNUSED(theChild)
    return QModelIndex();
}

int RVCategoryGroupListModel::rowCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : myGroupList.size();
}

int RVCategoryGroupListModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QVariant RVCategoryGroupListModel::data(const QModelIndex &theIndex, int theRole) const
{
    // An invalid index has row -1, which toolTip and image answer with an empty value through the
    // range check in templatesAt.
    switch (theRole) {
    case Qt::ToolTipRole:
        return toolTip(theIndex.row());
    case Qt::SizeHintRole:
        return RVContentListModel::data(theIndex, theRole);
    case Qt::DecorationRole:
        return image(theIndex.row());
    default:
        return QVariant();
    }
}

QString RVCategoryGroupListModel::mimeType() const
{
    return QString();
}

RVThematicCategory RVCategoryGroupListModel::categoryAt(int theRow) const
{
    // QList::value gives a default category for a row out of range, such as the -1 of an invalid
    // index.
    return myGroupList.value(theRow);
}

RVTemplateList RVCategoryGroupListModel::templatesAt(int theRow) const
{
    RVTemplateList result;
    if (theRow < 0 || theRow >= myGroupList.size())
        return result;
    const auto found = myTemplateMap.constFind(myGroupList.at(theRow));
    // A group can be in the list although no template of the current context names it.
    if (found == myTemplateMap.constEnd())
        return result;
    if (found->first)
        result.append(found->first);
    // The second template can stand alone, so a list of one does not tell which of the two it
    // holds.
    if (found->second)
        result.append(found->second);
    return result;
}

QImage RVCategoryGroupListModel::image(int theRow) const
{
    // A null image tells a row without templates from one that has something to show.
    if (templatesAt(theRow).isEmpty())
        return QImage();
    QImage placeholder(iconSize(), QImage::Format_ARGB32);
    placeholder.fill(Qt::red);
    return placeholder;
}

QString RVCategoryGroupListModel::toolTip(int theRow) const
{
    const RVTemplateList templates = templatesAt(theRow);
    if (templates.isEmpty())
        return QString();
    RVTemplate *first = templates.first();
    if (RVConfigGeneral::instance()->runsInMasterMode())
        return first->uniqueName();
    if (dynamic_cast<RVTemplateFrame *>(first))
        return RVHumanReadable::instance()->frameName(first->name());
    return QString();
}

bool RVCategoryGroupListModel::sortThematicCategory(const RVThematicCategory &theA, const RVThematicCategory &theB)
{
    const QString a = shortName(theA);
    const QString b = shortName(theB);
    const int importantA = ourVeryImportantTemplates.indexOf(a);
    const int importantB = ourVeryImportantTemplates.indexOf(b);
    // Two equal ranks give false, as std::sort demands of equal elements. With the default codes
    // "499-cal6-cvna" has rank 0 and "498-cal7-cvna" rank 3, so the former comes first.
    if (importantA >= 0)
        return importantB < 0 || importantA < importantB;
    if (importantB >= 0)
        return false;
    static const QRegularExpression NUMBERED(QStringLiteral("^([\\.\\d]+)(.*)$"));
    const QRegularExpressionMatch numberedA = NUMBERED.match(a);
    const QRegularExpressionMatch numberedB = NUMBERED.match(b);
    if (numberedA.hasMatch() && numberedB.hasMatch()) {
        // A number with more than one point does not read and counts as 0.
        const double numberA = numberedA.captured(1).toDouble();
        // Compared as numbers, "12-a" comes before "9-b"; as text, "9" would win in descending
        // order.
        const double numberB = numberedB.captured(1).toDouble();
        if (numberA != numberB)
            return numberA > numberB;
        // Equal numbers fall back to the rest of the name, descending: "12-b" comes before "12-a".
        return numberedB.captured(2) < numberedA.captured(2);
    }
    // Also reached when just one of the names is numbered. Letters are greater than digits as
    // text, so "abc" comes before "12".
    return b < a;
}

QStringList RVCategoryGroupListModel::buildVeryImportantList(const QString &theFirstCode, const QString &theSecondCode)
{
    QStringList names;
    // The order of the loops is the ranking: both names of the first code come before those of the
    // second, and 499 before 498.
    for (const QString &code : {theFirstCode, theSecondCode}) {
        for (const char *number : {"499", "498"})
            names << QStringLiteral("%1-%2-cvna").arg(QLatin1String(number), code.toLower());
    }
    return names;
}

void RVCategoryGroupListModel::setVeryImportantCalendarCodes(const QString &theFirstCode, const QString &theSecondCode)
{
    // Models that already have their groups keep their order until setGroupList sorts again.
    ourVeryImportantTemplates = buildVeryImportantList(theFirstCode, theSecondCode);
}

void RVCategoryGroupListModel::handleTemplateDataChanged(RVTemplate *theTemplate)
{
    if (!theTemplate)
        return;
    // A template can belong to several groups, and each of them that has a row is repainted. The
    // map itself is left as it is.
    for (const RVThematicCategory &group : theTemplate->thematicCategories(CATEGORY_TYPE_PATH)) {
        const int row = myGroupList.indexOf(group);
        if (row >= 0)
            emit dataChanged(index(row), index(row));
    }
}

void RVCategoryGroupListModel::handleTemplateDataChanged(const RVTemplateThumbnailContext &theTemplateContext)
{
    // The context may carry no template; the overload for templates returns on null.
    handleTemplateDataChanged(theTemplateContext.getTemplate());
}

void RVCategoryGroupListModel::updateTemplateMap()
{
    // Must come before the clearing, since the map is the record of which templates are connected.
    disconnectTemplatePairsOfMap();
    myTemplateMap.clear();

    RVThematicCategorySet pages;
    pages << FIRST_PAGE << SECOND_PAGE;
    const RVCategorization categorization(RVThematicCategorySet(), RVThematicCategorySet(), pages);
    const RVTemplateConstraints constraints(myContext, RVPageType());
    const RVTemplateFilterContent contents(constraints, categorization);
    const RVTemplateFilterLayout layouts(constraints, categorization, false, 1,
                                         RVJigStatus(RVJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)), true);
    const RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    // The order matters: a later template replaces an earlier one with the same group and
    // sub-type, so layouts win over contents.
    const RVTemplateList templates = registry->getTemplates(&contents) + registry->getTemplates(&layouts);

    // Stays null for a product that is not duplex; the first place of a pair can then remain
    // empty.
    RVTemplate *defaultFirst = nullptr;
    if (myContext.isDuplex())
        defaultFirst = RVDefaultTemplateDetector(myContext).defaultLayoutTemplateForPage(
            RVPageContext(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_TOP), true);

    for (RVTemplate *each : templates) {
        const RVThematicCategorySet subTypes = each->thematicCategories(CATEGORY_TYPE_EXAMPLE_TEMPLATE);
        const bool first = subTypes.contains(FIRST_PAGE);
        const bool second = subTypes.contains(SECOND_PAGE);
        for (const RVThematicCategory &group : each->thematicCategories(CATEGORY_TYPE_PATH)) {
            const TemplatePair old = myTemplateMap.value(group, TemplatePair(nullptr, nullptr));
            // Keeps the place this template does not fill. If the "1" template u comes first, the
            // pair is (defaultFirst, u); a later "2" template t turns it into (t, u), so the
            // default gives way whatever the order.
            TemplatePair pair(first ? each : old.first, second ? each : old.second);
            if (!pair.first)
                pair.first = defaultFirst;
            myTemplateMap.insert(group, pair);
        }
    }
    connectTemplatePairsOfMap();
}

void RVCategoryGroupListModel::connectTemplatePairsOfMap()
{
    for (const TemplatePair &pair : qAsConst(myTemplateMap)) {
        for (RVTemplate *each : {pair.first, pair.second}) {
            // The same template can stand in several pairs, the default one above all. Without the
            // unique connection one change would call the handler once per pair.
            if (each)
                connect(each, &RVTemplate::templateDataChanged, this,
                        qOverload<RVTemplate *>(&RVCategoryGroupListModel::handleTemplateDataChanged),
                        Qt::UniqueConnection);
        }
    }
}

void RVCategoryGroupListModel::disconnectTemplatePairsOfMap()
{
    for (const TemplatePair &pair : qAsConst(myTemplateMap)) {
        for (RVTemplate *each : {pair.first, pair.second}) {
            if (each)
                disconnect(each, &RVTemplate::templateDataChanged, this,
                           qOverload<RVTemplate *>(&RVCategoryGroupListModel::handleTemplateDataChanged));
        }
    }
}
