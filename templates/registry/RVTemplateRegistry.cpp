#include "templates/registry/RVTemplateRegistry.h"

#include "core/files/RVFileSystemWatcher.h"
#include "core/jobs/RVLockOrder.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVMultiColorConfig.h"
#include "templates/registry/RVTemplateFilterBackground.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateFilterFrame.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateLoader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <atomic>

namespace {
const int NAME_CACHE_RESERVE = 200;
const int WHITE_BACKGROUND_ID = 201;
const int NICE_NAME_LOG_INTERVAL = 20;

std::atomic<int> ourNiceNameCalls {0};

RVTemplate *firstWithDesignElementId(const RVTemplateList &theTemplates, int theId)
{
    for (RVTemplate *each : theTemplates) {
        if (each->designElementID() == theId)
            return each;
    }
    return nullptr;
}

RVTemplate *firstWithUniqueNamePrefix(const RVTemplateList &theTemplates, const QString &thePrefix)
{
    for (RVTemplate *each : theTemplates) {
        if (each->uniqueName().startsWith(thePrefix))
            return each;
    }
    return nullptr;
}

RVCategorization emptyCategorization()
{
    return RVCategorization(RVThematicCategorySet(), RVThematicCategorySet(), RVThematicCategorySet());
}

RVTemplateFilterLayout layoutFilter(const RVTemplateConstraints &theConstraints,
                                    const RVCategorization &theCategorization)
{
    return RVTemplateFilterLayout(theConstraints, theCategorization, false, 1,
                                  RVJigStatus(RVJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)), true);
}

RVCategorization groupCategorization(const RVThematicCategory &theGroup)
{
    return RVCategorization(RVThematicCategorySet(), RVThematicCategorySet(theGroup), RVThematicCategorySet());
}

RVTemplateList backgrounds(const RVTemplateList &theTemplates, const RVProductContext &theContext,
                           const QString &theCategory, bool theMultiColor)
{
    const RVTemplateFilterBackground filter(RVTemplateConstraints(theContext, RVPageType(PAGE_TYPE_NORMAL)),
                                            RVCategorization(RVThematicCategorySet::buildFromCSV(theCategory),
                                                             RVThematicCategorySet(), RVThematicCategorySet()),
                                            theMultiColor, RVMultiColorConfig::anyMultiColorConfig());
    return theTemplates.filter(&filter);
}

} // namespace

RVTemplateRegistry *RVTemplateRegistry::instance()
{
    // Made once, whichever thread asks first (normally the init job).
    static RVTemplateRegistry *const theRegistry = [] {
        auto *registry = new RVTemplateRegistry;
        connect(RVFileSystemWatcher::instance(), &RVFileSystemWatcher::filesChanged, registry,
                &RVTemplateRegistry::readChangedFiles, Qt::DirectConnection);
        return registry;
    }();
    return theRegistry;
}

RVTemplateRegistry::RVTemplateRegistry()
{
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    myNameCache.reserve(NAME_CACHE_RESERVE);
    RVJigRegistry::instance()->addRegistry(this);
}

RVTemplateRegistry::~RVTemplateRegistry()
{
    RVJigRegistry::instance()->removeRegistry(this);
}

RVJig *RVTemplateRegistry::find(const RVJigKey &theKey) const
{
    for (RVTemplate *each : getTemplates()) {
        if (each->createKey() == theKey)
            return each;
    }
    return nullptr;
}

QList<RVJigType> RVTemplateRegistry::supportedJigs() const
{
    return {JIG_TYPE_BACKGROUND, JIG_TYPE_CONTENT, JIG_TYPE_LAYOUT, JIG_TYPE_THEME, JIG_TYPE_FRAME};
}

bool RVTemplateRegistry::insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal)
{
    if (!theTemplate)
        return false;
    const QString uniqueName = theTemplate->uniqueName();
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        if (myUniqueNames.contains(uniqueName))
            return false;
        if (theAppend)
            myTemplates.append(theTemplate);
        else
            myTemplates.prepend(theTemplate);
        myUniqueNames.insert(uniqueName);
    }
    clearNameCache();
    if (theEmitSignal)
        emit templatesReloaded();
    return true;
}

void RVTemplateRegistry::removeUserLayout(RVTemplate *theTemplate)
{
    if (!theTemplate || !theTemplate->isUserLayout())
        return;
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        myTemplates.removeAll(theTemplate);
        // A layout saved again under the same name must not be refused.
        myUniqueNames.remove(theTemplate->uniqueName());
    }
    clearNameCache();
    reloadTemplates();
}

void RVTemplateRegistry::clear()
{
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        myTemplates.clear();
        myUniqueNames.clear();
    }
    clearNameCache();
}

void RVTemplateRegistry::clearNameCache()
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_NAME_CACHE);
    const std::lock_guard<std::mutex> lock(myNameCacheMutex);
    myNameCache.clear();
    myNameCache.reserve(NAME_CACHE_RESERVE);
}

RVTemplateList RVTemplateRegistry::getTemplates() const
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
    const std::shared_lock<std::shared_mutex> lock(myListMutex);
    return myTemplates;
}

RVTemplateList RVTemplateRegistry::getTemplates(const RVTemplateFilterAbstract *theFilter) const
{
    return getTemplates().filter(theFilter);
}

RVTemplate *RVTemplateRegistry::findTemplateByDesignElementId(int theId) const
{
    return firstWithDesignElementId(getTemplates(), theId);
}

int RVTemplateRegistry::lastAddedDesignElementId() const
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
    const std::shared_lock<std::shared_mutex> lock(myListMutex);
    return myLastAddedDesignElementId;
}

void RVTemplateRegistry::resetLastAddedDesignElementId()
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
    const std::unique_lock<std::shared_mutex> lock(myListMutex);
    myLastAddedDesignElementId = 0;
}

RVJig *RVTemplateRegistry::consumeLastAddedJig(RVJigType theType)
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
    const std::unique_lock<std::shared_mutex> lock(myListMutex);
    if (myLastAddedDesignElementId == 0)
        return nullptr;
    RVTemplate *found = firstWithDesignElementId(myTemplates, myLastAddedDesignElementId);
    if (!found || found->jigType() != theType)
        return nullptr;
    myLastAddedDesignElementId = 0;
    return found;
}

RVTemplate *RVTemplateRegistry::findBackgroundByID(int theId, const RVPageType &thePageType) const
{
    RVTemplate *white = nullptr;
    for (RVTemplate *each : getTemplates()) {
        const int id = each->backgroundID();
        if (id == theId && each->isPageType(thePageType))
            return each;
        if (id == WHITE_BACKGROUND_ID)
            white = each;
    }
    return white;
}

RVTemplate *RVTemplateRegistry::findTemplate(const RVPriceClass &thePriceClass,
                                             const RVProductContext &theContext) const
{
    for (RVTemplate *each : getTemplates()) {
        if (each->containsContext(theContext) && each->priceClass() == thePriceClass)
            return each;
    }
    return nullptr;
}

QSet<int> RVTemplateRegistry::collectAllDesignElementIds() const
{
    QSet<int> ids;
    for (RVTemplate *each : getTemplates()) {
        if (each->designElementID() != 0)
            ids.insert(each->designElementID());
    }
    return ids;
}

void RVTemplateRegistry::resetDefaultStyleSheets()
{
    for (RVTemplate *each : getTemplates())
        each->setCssSheetByTitle(each->availableCssSheets().defaultCssSheetTitle());
}

RVTemplate *RVTemplateRegistry::findTemplateByName(const QString &theName) const
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_NAME_CACHE);
    const std::lock_guard<std::mutex> lock(myNameCacheMutex);
    const auto cached = myNameCache.constFind(theName);
    if (cached != myNameCache.constEnd())
        return cached.value();
    RVTemplate *found = searchForTemplate(theName);
    myNameCache.insert(theName, found);
    return found;
}

RVTemplate *RVTemplateRegistry::searchForTemplate(const QString &theName) const
{
    if (theName.isEmpty())
        return nullptr;
    const RVTemplateList templates = getTemplates();
    for (RVTemplate *each : templates) {
        if (each->matchesName(theName))
            return each;
    }
    const QString nice = makeTemplateNameNice(theName);
    if (RVTemplate *found = firstWithUniqueNamePrefix(templates, nice))
        return found;
    if (RVTemplate *found = firstWithUniqueNamePrefix(templates, makeTemplateNameMinimal(nice)))
        return found;
    for (RVTemplate *each : templates) {
        if (each->matchesNameVariants(theName))
            return each;
    }
    return nullptr;
}

QString RVTemplateRegistry::makeTemplateNameNice(const QString &theName) const
{
    static const QRegularExpression DEKO(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+),[+-]?[0-9]+,[+-]?[0-9]+,normal,.*,(Deko:.*)")));
    static const QRegularExpression MULTI_COLOR(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+),[+-]?[0-9]+,[+-]?[0-9]+,([0-9]+),([0-9]+,.*)")));
    static const QRegularExpression POSITION(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+),[+-]?[0-9]+,[+-]?[0-9]+,(.*)")));
    static const QRegularExpression FOLDERS(QStringLiteral("^(.*/)(categories/.*)"));

    const int calls = ++ourNiceNameCalls;
    if (calls % NICE_NAME_LOG_INTERVAL == 0)
        qCDebug(rvTemplatesLog).noquote() << "RVTemplateRegistry_makeTemplateNameNice"
                                          << " counts " << calls;
    QString text = theName;
    text.remove(QStringLiteral(",unknown type"));
    QRegularExpressionMatch match = DEKO.match(text);
    if (match.hasMatch())
        text = match.captured(1) + QStringLiteral(",normal,") + match.captured(2);
    match = MULTI_COLOR.match(text);
    if (match.hasMatch())
        text = match.captured(1) + QStringLiteral(",hue=") + match.captured(2) + QStringLiteral(",fading=") +
            match.captured(3);
    match = POSITION.match(text);
    if (match.hasMatch())
        text = match.captured(1) + QLatin1Char(',') + match.captured(2);
    text.replace(QStringLiteral("/./"), QStringLiteral("/"));
    match = FOLDERS.match(text);
    if (match.hasMatch())
        text.remove(match.captured(1));
    const int pdf = text.indexOf(QStringLiteral(".pdf"));
    if (pdf >= 0) {
        text.truncate(pdf + 4);
        text.remove(QStringLiteral(",-1,-1"));
    }
    return text;
}

QString RVTemplateRegistry::makeTemplateNameMinimal(const QString &theName) const
{
    return theName.split(QLatin1Char(',')).mid(0, 2).join(QLatin1Char(','));
}

RVTemplate *RVTemplateRegistry::emptyTemplate() const
{
    return findTemplateByName(QStringLiteral("emptypage"));
}

RVTemplate *RVTemplateRegistry::findSuitableBacksideTemplate(RVTemplate *) const
{
    return findTemplateByName(QStringLiteral("Weiss"));
}

RVTemplateList RVTemplateRegistry::getAllLayouts(const RVProductContext &theContext,
                                                 const RVPageType &thePageType) const
{
    const RVTemplateFilterLayout filter =
        layoutFilter(RVTemplateConstraints(theContext, thePageType), emptyCategorization());
    return getTemplates(&filter);
}

bool RVTemplateRegistry::hasFrameCategories(const RVProductContext &theContext, const RVPageType &thePageType) const
{
    const RVTemplateFilterFrame filter(RVTemplateConstraints(theContext, thePageType), emptyCategorization());
    const RVTemplateList templates = getTemplates();
    return std::any_of(templates.cbegin(), templates.cend(), [&](RVTemplate *each) { return filter.accept(each); });
}

RVTemplateList RVTemplateRegistry::allFlatColorBackgrounds(const RVProductContext &theContext) const
{
    return backgrounds(getTemplates(), theContext, QStringLiteral("Einfarbig"), false);
}

RVTemplateList RVTemplateRegistry::allMultiColorBackgrounds(const RVProductContext &theContext) const
{
    return backgrounds(getTemplates(), theContext, QStringLiteral("Multicolor"), true);
}

RVTemplateList RVTemplateRegistry::findAllTemplatesForTemplateGroup(const RVProductContext &theContext,
                                                                    const RVThematicCategory &theGroup) const
{
    const RVTemplateConstraints constraints(theContext, RVPageType(PAGE_TYPE_NONE));
    const RVCategorization categorization = groupCategorization(theGroup);
    const RVTemplateFilterLayout layouts = layoutFilter(constraints, categorization);
    const RVTemplateFilterContent contents(constraints, categorization);
    const RVTemplateList templates = getTemplates();
    RVTemplateList result = templates.filter(&layouts);
    result.append(templates.filter(&contents));
    return result;
}

QMap<RVThematicCategory, RVTemplate *>
RVTemplateRegistry::findExampleTemplatesForTemplateGroup(const RVProductContext &theContext,
                                                         const RVThematicCategory &theGroup) const
{
    const RVTemplateConstraints constraints(theContext, RVPageType(PAGE_TYPE_NONE));
    RVCategorization categorization = groupCategorization(theGroup);
    categorization.setCategories(
        CATEGORY_TYPE_EXAMPLE_TEMPLATE,
        RVThematicCategorySet(QStringList {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    const RVTemplateFilterContent contents(constraints, categorization);
    const RVTemplateFilterLayout layouts = layoutFilter(constraints, categorization);
    const RVTemplateList templates = getTemplates();
    RVTemplateList candidates = templates.filter(&contents);
    candidates.append(templates.filter(&layouts));
    QMap<RVThematicCategory, RVTemplate *> examples;
    for (RVTemplate *candidate : qAsConst(candidates)) {
        for (const RVThematicCategory &category : candidate->thematicCategories(CATEGORY_TYPE_EXAMPLE_TEMPLATE))
            examples.insert(category, candidate);
    }
    return examples;
}

void RVTemplateRegistry::reloadTemplates()
{
    // No lock: a slot run directly may remove a user layout or reload again.
    emit templatesReloaded();
}

QSet<RVJigKey> RVTemplateRegistry::readChangedFiles(const QStringList &theFileNames)
{
    RVTemplateLoader loader(this);
    if (!loader.loadTemplates(theFileNames))
        return QSet<RVJigKey>();
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        myLastAddedDesignElementId = loader.lastLoadedDesignElementId();
    }
    emit templatesReloaded();
    return loader.allLoadedJigs();
}

void RVTemplateRegistry::loadTemplates(const RVProductType &theProductType)
{
    if (!theProductType.isValid())
        return;
    RVTemplateLoader loader(this);
    loader.loadTemplates(theProductType);
}
