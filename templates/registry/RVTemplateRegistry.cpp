/*
 * Holds the loaded templates in one process-wide list and answers searches by key, id, name and
 * filter. A shared mutex guards the list, the name index and the last-added id; a second mutex
 * guards the cache of name searches. A name search takes the cache lock and then the list lock, so
 * code that changes the list must release the list lock before it calls clearNameCache. Filters
 * work on a copy from getTemplates. Files come in through a short-lived RVTemplateLoader that
 * calls insertTemplate, and templatesReloaded is emitted here only after the locks are released.
 */
#include "templates/registry/RVTemplateRegistry.h"

#include "core/files/RVFileSystemWatcher.h"
#include "core/jobs/RVLockOrder.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "templates/areas/RVTemplateLookup.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateFilterBackground.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateFilterFrame.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateLoader.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QVarLengthArray>

#include <atomic>

namespace {
const int NAME_CACHE_RESERVE = 200;
const int WHITE_BACKGROUND_ID = 201;
const int NICE_NAME_LOG_INTERVAL = 20;

// Atomic because makeTemplateNameNice may run on several threads; the count serves only its debug
// output.
std::atomic<int> ourNiceNameCalls {0};

// Gives users of the RVTemplateLookup interface access to the registry. The registry is fetched
// inside the call, so installing this object during static initialisation does not yet create it.
class RegistryLookup : public RVTemplateLookup
{
public:
    RVTemplate *findTemplateByName(const QString &theName) const override
    {
        return RVTemplateRegistry::instance()->findTemplateByName(theName);
    }
    QString uniqueName(const RVTemplate *theTemplate) const override { return theTemplate->uniqueName(); }
};

// Never deleted: background jobs may still ask while the process ends.
[[maybe_unused]] const bool LOOKUP_INSTALLED = RVTemplateLookup::install(new RegistryLookup);

// Takes the list as an argument instead of calling getTemplates, so that consumeLastAddedJig can
// use it while it holds the list lock, which must not be taken twice by one thread.
RVTemplate *firstWithDesignElementId(const RVTemplateList &theTemplates, int theId)
{
    for (RVTemplate *each : theTemplates) {
        if (each->designElementID() == theId)
            return each;
    }
    return nullptr;
}

/// Length of the run of ASCII digits at theFrom.
int digitsAt(const QString &theText, int theFrom)
{
    // A start at or behind the end of the text gives 0. The range test keeps out the digits of
    // other scripts, which QChar::isDigit would accept.
    int end = theFrom;
    while (end < theText.size() && theText.at(end) >= QLatin1Char('0') && theText.at(end) <= QLatin1Char('9'))
        ++end;
    return end - theFrom;
}

bool isCommaAt(const QString &theText, int theAt)
{
    return theAt < theText.size() && theText.at(theAt) == QLatin1Char(',');
}

/// Every theBefore by theAfter. Looked for first: a replacement sets up a matcher on every
/// call, and most names hold none.
void replaceAll(QString *theText, QLatin1String theBefore, const QString &theAfter = QString())
{
    if (theText->contains(theBefore))
        theText->replace(theBefore, theAfter);
}

/// Up to the first line feed, which no part of an old name may cross.
int firstLineLength(const QString &theText)
{
    const int feed = theText.indexOf(QLatin1Char('\n'));
    return feed < 0 ? theText.size() : feed;
}

/*
 * Where the rules of a nice name form may apply, found in one pass over the name: most
 * names asked for match none, and a search per rule cost more than the look-ups around it.
 */
struct NameMarks
{
    // Offsets in rising order, valid only for the text they were taken from: after each edit of
    // the text the marks must be made again.
    QVarLengthArray<int, 16> commas;
    bool lineFeed = false;
    bool slash = false;
    bool dot = false;
    bool unknownType = false;
    int lastDeko = -1;

    explicit NameMarks(const QString &theText)
    {
        const QChar *chars = theText.constData();
        for (int i = 0; i < theText.size(); ++i) {
            switch (chars[i].unicode()) {
            case ',':
                commas.append(i);
                // Nothing follows a comma at the very end. This break leaves the switch, not the
                // loop.
                if (i + 1 == theText.size())
                    break;
                // Testing one character first keeps the longer comparison away from most commas.
                if (chars[i + 1] == QLatin1Char('u') && theText.midRef(i).startsWith(QLatin1String(",unknown type")))
                    unknownType = true;
                else if (chars[i + 1] == QLatin1Char('D') && theText.midRef(i).startsWith(QLatin1String(",Deko:")))
                    lastDeko = i;
                break;
            case '\n':
                lineFeed = true;
                break;
            case '/':
                slash = true;
                break;
            case '.':
                dot = true;
                break;
            default:
                break;
            }
        }
    }
};

/*
 * An old template name with two coordinates behind the name, "name,x,y,…" (x and y optionally
 * signed integers), matched whole: the name is the longest that lets the rest match, as a
 * greedy "(.+)" would take it. theRestTest gets the offset behind the second coordinate's
 * comma and answers an offset of its own, or -1 when the rest does not match.
 */
struct OldName
{
    // comma is the offset of the comma that ends the name, rest the offset behind the second
    // coordinate's comma, and found the answer of theRestTest.
    int comma = -1;
    int rest = -1;
    int found = -1;

    bool matched() const { return comma >= 0; }

    /// theMarks are those of theText.
    template <typename RestTest>
    static OldName parse(const QString &theText, const NameMarks &theMarks, RestTest theRestTest)
    {
        // The name and the coordinates take three commas.
        if (theMarks.lineFeed || theMarks.commas.size() < 3)
            return OldName();
        // Going from the last comma to the first finds the longest name first: in "a,1,2,3,4,b"
        // the name is "a,1,2" and the coordinates are 3 and 4. A comma at offset 0 is left out
        // because the name needs at least one character.
        for (int i = theMarks.commas.size() - 1; i >= 0 && theMarks.commas.at(i) >= 1; --i) {
            const int comma = theMarks.commas.at(i);
            const int rest = behindCoordinates(theText, comma);
            const int found = rest < 0 ? -1 : theRestTest(rest);
            if (found >= 0)
                return OldName {comma, rest, found};
        }
        return OldName();
    }

private:
    // Length of the number including its sign; 0 when no digit follows, so a lone sign is no
    // number.
    static int signedNumberAt(const QString &theText, int theFrom)
    {
        const bool sign = theFrom < theText.size() &&
            (theText.at(theFrom) == QLatin1Char('+') || theText.at(theFrom) == QLatin1Char('-'));
        const int digits = digitsAt(theText, theFrom + (sign ? 1 : 0));
        return digits == 0 ? 0 : digits + (sign ? 1 : 0);
    }

    /// Offset behind ",x,y," at theComma, or -1.
    static int behindCoordinates(const QString &theText, int theComma)
    {
        // In "n,10,-5,x" with the comma at 1, the first number ends at the comma at 4 and the
        // second at the comma at 7, so the result is 8.
        int at = theComma + 1;
        for (int coordinate = 0; coordinate < 2; ++coordinate) {
            const int length = signedNumberAt(theText, at);
            if (length == 0 || !isCommaAt(theText, at + length))
                return -1;
            at += length + 1;
        }
        return at;
    }
};

RVCategorization emptyCategorization()
{
    return RVCategorization(RVThematicCategorySet(), RVThematicCategorySet(), RVThematicCategorySet());
}

RVTemplateFilterLayout layoutFilter(const RVTemplateConstraints &theConstraints,
                                    const RVCategorization &theCategorization)
{
    // With the photo count check off, the 1 is not compared, and with clip art allowed that check
    // passes too. Type, constraints, categories and status are left to decide.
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

// The object is never deleted, so it can still be used while static objects are destroyed at the
// end of the process. The direct connection runs readChangedFiles on the thread that emits
// filesChanged, even though the registry belongs to the application's thread.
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
    // The first caller may be a worker thread without an event loop, where queued calls to this
    // object would never be delivered.
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    myNameCache.reserve(NAME_CACHE_RESERVE);
    RVJigRegistry::instance()->addRegistry(this);
}

RVTemplateRegistry::~RVTemplateRegistry()
{
    RVJigRegistry::instance()->removeRegistry(this);
}

// Builds the key of one template after the other until one matches, so the cost grows with the
// list; nothing is cached here.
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

// Returns false for null and for a unique name already registered. The registry does not keep a
// refused template, so the caller remains responsible for it.
bool RVTemplateRegistry::insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal)
{
    if (!theTemplate)
        return false;
    const QString uniqueName = theTemplate->uniqueName();
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        // The test and the insertion share one exclusive lock; otherwise two threads could both
        // find the name free and both insert it.
        if (myNameIndex.hasUniqueName(uniqueName))
            return false;
        if (theAppend)
            myTemplates.append(theTemplate);
        else
            myTemplates.prepend(theTemplate);
        myNameIndex.add(theTemplate, theAppend);
    }
    // Misses are cached too, so a name that was not found before may now have a match. The list
    // lock is released by now: a search holding the cache lock and waiting for the list would
    // otherwise deadlock with this call.
    clearNameCache();
    // The loader passes false for each template, and readChangedFiles then emits once for the
    // whole batch.
    if (theEmitSignal)
        emit templatesReloaded();
    return true;
}

// Null and templates that are not user layouts are ignored. The layout leaves the list but is not
// deleted here. The index keeps just the first template for each text and could not name its
// successor, hence the full rebuild.
void RVTemplateRegistry::removeUserLayout(RVTemplate *theTemplate)
{
    if (!theTemplate || !theTemplate->isUserLayout())
        return;
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        myTemplates.removeAll(theTemplate);
        // A layout saved again under the same name must not be refused.
        myNameIndex.rebuild(myTemplates);
    }
    clearNameCache();
    reloadTemplates();
}

// List and index are emptied under one lock, so no search sees the one without the other. No
// signal is emitted, and the last-added id stays as it is.
void RVTemplateRegistry::clear()
{
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        myTemplates.clear();
        myNameIndex.clear();
    }
    clearNameCache();
}

void RVTemplateRegistry::clearNameCache()
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_NAME_CACHE);
    const std::lock_guard<std::mutex> lock(myNameCacheMutex);
    // An empty cache keeps its room: a load inserts thousands of templates in a row.
    if (myNameCache.isEmpty())
        return;
    // Clearing a QHash also gives up its reserved room, so it is reserved anew.
    myNameCache.clear();
    myNameCache.reserve(NAME_CACHE_RESERVE);
}

// Callers walk the returned copy without holding the lock and may call back into the registry
// meanwhile; templates inserted after the copy was taken do not appear in it.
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

// Hands out the last added template once. An id of 0 means there is none; a template of another
// type leaves the id in place for a later call with the right type. Reading and resetting under
// one exclusive lock keeps two callers from both getting it.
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

// The first template with the id and the page type wins. Failing that, the last white background
// in the list is returned, whatever its page type, or null when there is none.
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

// When several templates fit, the first in list order is returned.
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
        // An id of 0 stands for no design element and is left out.
        if (each->designElementID() != 0)
            ids.insert(each->designElementID());
    }
    return ids;
}

void RVTemplateRegistry::resetDefaultStyleSheets()
{
    // The list is a copy but its pointers lead to the registered templates, so this changes them
    // for all users.
    for (RVTemplate *each : getTemplates())
        each->setCssSheetByTitle(each->availableCssSheets().defaultCssSheetTitle());
}

// The cache lock is held through the whole search. If it were released in between, an insertion
// could clear the cache before the result is stored, and an outdated answer would stay behind.
RVTemplate *RVTemplateRegistry::findTemplateByName(const QString &theName) const
{
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_NAME_CACHE);
    const std::lock_guard<std::mutex> lock(myNameCacheMutex);
    // One hash look-up for both: a name seen before keeps the table's size.
    const int cachedNames = myNameCache.size();
    // A new name gets a null entry here, which makes the table grow; an unchanged size means that
    // the stored answer, possibly null for a known miss, can be returned.
    RVTemplate *&cached = myNameCache[theName];
    if (myNameCache.size() == cachedNames)
        return cached;
    // The reference into the cache stays valid because the search does not touch myNameCache.
    cached = searchForTemplate(theName);
    return cached;
}

// Goes from strict to loose: the text as a name or unique name, then its nice form and its minimal
// form as the start of a unique name, and last the unchanged text as a name variant. A change of
// this order can change which template an old name leads to.
RVTemplate *RVTemplateRegistry::searchForTemplate(const QString &theName) const
{
    if (theName.isEmpty())
        return nullptr;
    // Searched under the lock, not in a copy: once the copy is gone the index's tables are
    // unshared again and the next insertion changes them in place, which Qt's reference count
    // (read relaxed) does not order after this thread's reads.
    const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
    const std::shared_lock<std::shared_mutex> lock(myListMutex);
    // Points into the index, so it must not be used after the lock is released.
    const RVTemplateNameIndex::Text asked = myNameIndex.text(theName);
    if (RVTemplate *found = asked.firstNamed())
        return found;
    const QString nice = makeTemplateNameNice(theName);
    if (RVTemplate *found = myNameIndex.firstWithUniqueNamePrefix(nice))
        return found;
    // The minimal form is a prefix of the nice one: the same text asks the same again.
    const QString minimal = makeTemplateNameMinimal(nice);
    if (minimal.size() != nice.size()) {
        if (RVTemplate *found = myNameIndex.firstWithUniqueNamePrefix(minimal))
            return found;
    }
    return myNameIndex.firstWithNameVariant(asked);
}

// Rewrites an old name step by step into the form that unique names start with. The comma rules
// run from the most special to the most general: the last one would otherwise drop the coordinates
// that the earlier ones need in order to match.
QString RVTemplateRegistry::makeTemplateNameNice(const QString &theName) const
{
    const int calls = ++ourNiceNameCalls;
    if (calls % NICE_NAME_LOG_INTERVAL == 0)
        qCDebug(rvTemplatesLog).noquote() << "RVTemplateRegistry_makeTemplateNameNice"
                                          << " counts " << calls;
    QString text = theName;
    // The comma rules put in no slash or dot: one not found now is not there for the rules after them.
    NameMarks marks(text);
    const bool slashes = marks.slash;
    const bool dots = marks.dot;
    if (!marks.commas.isEmpty()) {
        if (marks.unknownType) {
            text.remove(QLatin1String(",unknown type"));
            marks = NameMarks(text);
        }
        // "name,x,y,normal,…,Deko:…" becomes "name,normal,Deko:…".
        const int deko = marks.lastDeko;
        const auto normalWithDeko = [&](int theRest) {
            // The 7 is the length of "normal,". In "n,10,-5,normal,a,Deko:b" the rest starts at 8
            // and the Deko comma is at 16, which is at least 15, so the rule applies.
            return text.midRef(theRest).startsWith(QLatin1String("normal,")) && deko >= theRest + 7 ? deko : -1;
        };
        OldName old = deko < 0 ? OldName() : OldName::parse(text, marks, normalWithDeko);
        if (old.matched()) {
            // With the comma at 1 and found at 16, the 16 characters from offset 1 are replaced,
            // which gives "n,normal,Deko:b".
            text.replace(old.comma, old.found + 1 - old.comma, QLatin1String(",normal,"));
            marks = NameMarks(text);
        }
        // "name,x,y,hue,fading,…" becomes "name,hue=hue,fading=fading,…"; found is the hue's length.
        old = OldName::parse(text, marks, [&](int theRest) {
            // Hue and fading are unsigned numbers, each followed by a comma; a missing number or
            // comma gives -1 and the search goes on with an earlier comma.
            const int hue = digitsAt(text, theRest);
            const int fading = hue == 0 || !isCommaAt(text, theRest + hue) ? 0 : digitsAt(text, theRest + hue + 1);
            return fading > 0 && isCommaAt(text, theRest + hue + 1 + fading) ? hue : -1;
        });
        if (old.matched()) {
            // The rear edit comes first, so the offsets for the front one still hold:
            // "n,10,-5,120,30,x" becomes "n,10,-5,120,fading=30,x" and then
            // "n,hue=120,fading=30,x".
            text.replace(old.rest + old.found, 1, QLatin1String(",fading="));
            text.replace(old.comma, old.rest - old.comma, QLatin1String(",hue="));
            marks = NameMarks(text);
        }
        // "name,x,y,…" becomes "name,…".
        old = OldName::parse(text, marks, [](int theRest) { return theRest; });
        // The comma behind the name stays: in "n,10,-5,x" the 6 characters from offset 2 go, which
        // leaves "n,x".
        if (old.matched())
            text.remove(old.comma + 1, old.rest - old.comma - 1);
    }
    if (slashes) {
        replaceAll(&text, QLatin1String("/./"), QStringLiteral("/"));
        // The folders in front of the last "categories/" of the first line.
        const int categories = text.leftRef(firstLineLength(text)).lastIndexOf(QLatin1String("/categories/"));
        // The last such folder counts: "/a/categories/b/categories/x" is found at 15, and without
        // its first 16 characters it reads "categories/x".
        if (categories >= 0)
            text.remove(text.left(categories + 1));
    }
    const int pdf = dots ? text.indexOf(QLatin1String(".pdf")) : -1;
    if (pdf >= 0) {
        // Keeps the text up to and including the first ".pdf", so "a.pdf,3" becomes "a.pdf". A
        // pair as in "n,-1,-1.pdf" has no comma behind it and escapes the coordinate rules, so it
        // is removed here.
        text.truncate(pdf + 4);
        replaceAll(&text, QLatin1String(",-1,-1"));
    }
    return text;
}

QString RVTemplateRegistry::makeTemplateNameMinimal(const QString &theName) const
{
    // The first two parts, split at ",": all in front of the second comma.
    const int first = theName.indexOf(QLatin1Char(','));
    // "n,hue=120,fading=30,x" gives "n,hue=120". Without a second comma the text comes back
    // unchanged, which searchForTemplate recognises by the equal length.
    const int second = first < 0 ? -1 : theName.indexOf(QLatin1Char(','), first + 1);
    return second < 0 ? theName : theName.left(second);
}

RVTemplate *RVTemplateRegistry::emptyTemplate() const
{
    return findTemplateByName(QStringLiteral("emptypage"));
}

// The template passed in is not looked at; the answer is the same for each front and null when the
// name leads to no template.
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
    // Kept in a variable because both iterators must come from the same list; two calls of
    // getTemplates would return two copies.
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
    // Both filters see the same copy of the list, and the layouts come before the contents in the
    // result.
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
    // Narrows the search to templates carrying one of these three example categories, on top of
    // the group.
    categorization.setCategories(
        CATEGORY_TYPE_EXAMPLE_TEMPLATE,
        RVThematicCategorySet(QStringList {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    const RVTemplateFilterContent contents(constraints, categorization);
    const RVTemplateFilterLayout layouts = layoutFilter(constraints, categorization);
    const RVTemplateList templates = getTemplates();
    // Contents go in first and layouts after them, which matters for the map below.
    RVTemplateList candidates = templates.filter(&contents);
    candidates.append(templates.filter(&layouts));
    QMap<RVThematicCategory, RVTemplate *> examples;
    for (RVTemplate *candidate : qAsConst(candidates)) {
        // QMap::insert replaces an existing value, so the last candidate for a category wins, and
        // a layout displaces a content. A candidate with several example categories is entered
        // under each of them.
        for (const RVThematicCategory &category : candidate->thematicCategories(CATEGORY_TYPE_EXAMPLE_TEMPLATE))
            examples.insert(category, candidate);
    }
    return examples;
}

// Only tells the listeners that the templates changed; no file is read again.
void RVTemplateRegistry::reloadTemplates()
{
    // No lock: a slot run directly may remove a user layout or reload again.
    emit templatesReloaded();
}

// Returns the keys of what was read, or an empty set without any signal when no file qualified.
// The loader takes the list lock for its insertions, so the lock must not be held around the load.
QSet<RVJigKey> RVTemplateRegistry::readChangedFiles(const QStringList &theFileNames)
{
    RVTemplateLoader loader(this);
    if (!loader.loadTemplates(theFileNames))
        return QSet<RVJigKey>();
    {
        const RVLockOrder::Scope order(RVLockOrder::TEMPLATE_LIST);
        const std::unique_lock<std::shared_mutex> lock(myListMutex);
        // Set before the signal, so that a slot can already fetch the new template with
        // consumeLastAddedJig.
        myLastAddedDesignElementId = loader.lastLoadedDesignElementId();
    }
    emit templatesReloaded();
    // The keys are collected before the loader ends and deletes the templates that were refused.
    return loader.allLoadedJigs();
}

// An invalid product type loads nothing. No signal is emitted after the load, so listeners do not
// learn of these templates from here.
void RVTemplateRegistry::loadTemplates(const RVProductType &theProductType)
{
    if (!theProductType.isValid())
        return;
    RVTemplateLoader loader(this);
    loader.loadTemplates(theProductType);
}
