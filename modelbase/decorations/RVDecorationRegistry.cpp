/*
 * Turns the decoration elements of XML files into cliparts, masks and frames and finds them again
 * by key, type, id, unique name or drag data. parseXML() hands each element to
 * parseDecorationElement(), which has createDecoration() build the object and then sorts out
 * duplicates by name. myDecorations owns what is registered, and myFirstByName points to the first
 * holder of each name, so both have to change together. Registered decorations that turn up again
 * while hidden are gathered in myReadDecorations until consumeReadDecorations() takes them.
 */
#include "modelbase/decorations/RVDecorationRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVAbstractDecoration.h"
#include "modelbase/decorations/RVDecorationClipart.h"
#include "modelbase/decorations/RVDecorationPassepartout.h"
#include "modelbase/decorations/RVDecorationPassepartoutFrame.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "modelbase/log/RVModelBaseLog.h"
#include "xml/dom/RVDesignContentPath.h"

#include <QCoreApplication>

namespace {

const QString STR_DECORATION = QStringLiteral("decoration");
const QString STR_CATEGORIES = QStringLiteral("categories");
const QString STR_CATEGORY = QStringLiteral("category");
const QString STR_CLIPART = QStringLiteral("clipart");
const QString STR_FADING = QStringLiteral("fading");
const QString STR_FILE = QStringLiteral("file");
const QString STR_TYPE = QStringLiteral("type");

// The path with its links resolved; of a file that does not exist, its folder's resolved
// path and its name. Empty when neither resolves (a dangling link among them).
QString realPath(const QFileInfo &theFile)
{
    const QString canonical = theFile.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A dangling link does not count as existing, but it does point somewhere. Going on would
    // return the link's own place instead of its target.
    if (theFile.isSymLink())
        return QString();
    const QString folder = QFileInfo(theFile.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + theFile.fileName();
}

} // namespace

// The first call builds and fills the registry, and the static makes other threads wait for it.
// The move to the application's thread belongs in here because an object can be moved only from
// the thread it lives in.
RVDecorationRegistry *RVDecorationRegistry::instance()
{
    // Reading the files must not come back here: the static would wait for itself.
    static thread_local bool theCreating = false;
    Q_ASSERT_X(!theCreating, "RVDecorationRegistry::instance", "called again while the decoration files are read");
    // Never deleted: templates and lists keep its decorations until the process ends.
    static RVDecorationRegistry *const theInstance = [] {
        // The flag is per thread, so a second thread that asks meanwhile waits for the static and
        // does not trip the assertion.
        theCreating = true;
        RVDecorationRegistry *registry = new RVDecorationRegistry;
        registry->init();
        // Its re-reading follows the watcher in the GUI thread, whichever thread made it.
        if (QCoreApplication *application = QCoreApplication::instance())
            registry->moveToThread(application->thread());
        theCreating = false;
        return registry;
    }();
    return theInstance;
}

RVDecorationRegistry::RVDecorationRegistry()
    : RVXMLBasedRegistry(tr("Cliparts"), QStringLiteral("xml"), false)
{
    RVJigRegistry::instance()->addRegistry(this);
}

RVDecorationRegistry::~RVDecorationRegistry()
{
    // The registry signs off while its decorations still exist; they are deleted only afterwards.
    RVJigRegistry::instance()->removeRegistry(this);
    qDeleteAll(myDecorations);
}

bool RVDecorationRegistry::parseXML(const QFileInfo &theFile)
{
    const QDomElement root = RVXMLLoader::loadDocumentElement(theFile);
    QList<RVAbstractDecoration *> read;
    // A null root, like a root without decoration elements, gives no pass through the loop, and
    // the result is false.
    for (QDomElement element = root.firstChildElement(STR_DECORATION); !element.isNull();
         element = element.nextSiblingElement(STR_DECORATION)) {
        if (RVAbstractDecoration *decoration = parseDecorationElement(theFile, element))
            read.append(decoration);
    }
    if (read.size() == 1)
        read.first()->setExclusiveSourceFile(theFile);
    // A duplicate of a hidden decoration only counted as read; nothing keeps it.
    for (RVAbstractDecoration *decoration : read) {
        // Whatever myDecorations contains belongs to it and must survive. After this loop some
        // pointers in the list may be dangling, so only its size may be used.
        if (!myDecorations.contains(decoration))
            delete decoration;
    }
    return !read.isEmpty();
}

QList<QDir> RVDecorationRegistry::supervisedDirectories() const
{
    return RVDirectoryConfig::instance()->allTavelloDecorationsDirectories();
}

RVJig *RVDecorationRegistry::find(const RVJigKey &theKey) const
{
    // The first match in list order wins, and a key is made for each decoration passed on the way.
    for (RVAbstractDecoration *decoration : myDecorations) {
        if (decoration->createKey() == theKey)
            return decoration;
    }
    return nullptr;
}

QList<RVJigType> RVDecorationRegistry::supportedJigs() const
{
    return {JIG_TYPE_CLIPART, JIG_TYPE_MASK};
}

RVAbstractDecorationList RVDecorationRegistry::decorations(RVJigType theType) const
{
    return myDecorations.filter(theType);
}

RVAbstractDecorationList RVDecorationRegistry::cliparts() const
{
    return decorations(JIG_TYPE_CLIPART);
}

RVAbstractDecorationList RVDecorationRegistry::passepartouts() const
{
    // Frames are included: their constructor goes through that of the plain mask, which sets the
    // same jig type.
    return decorations(JIG_TYPE_MASK);
}

RVAbstractDecoration *RVDecorationRegistry::decoration(int theDesignElementId) const
{
    for (RVAbstractDecoration *decoration : myDecorations) {
        if (decoration->designElementID() == theDesignElementId)
            return decoration;
    }
    return nullptr;
}

QSet<int> RVDecorationRegistry::collectAllDesignElementIds() const
{
    return myDecorations.collectAllDesignElementIds();
}

RVDecorationClipart *RVDecorationRegistry::findClipart(const QString &theUniqueName) const
{
    // The cast passes a null from find() on as null, so an unknown name needs no test of its own.
    return qobject_cast<RVDecorationClipart *>(cliparts().find(theUniqueName));
}

RVDecorationClipart *RVDecorationRegistry::findClipart(const QMimeData *theData) const
{
    return qobject_cast<RVDecorationClipart *>(cliparts().find(theData));
}

RVDecorationPassepartout *RVDecorationRegistry::findPassepartout(const QString &theUniqueName) const
{
    return qobject_cast<RVDecorationPassepartout *>(passepartouts().find(theUniqueName));
}

RVDecorationPassepartout *RVDecorationRegistry::findPassepartout(const QMimeData *theData) const
{
    return qobject_cast<RVDecorationPassepartout *>(passepartouts().find(theData));
}

RVThematicCategorySet RVDecorationRegistry::categories() const
{
    RVThematicCategorySet categories;
    for (const RVAbstractDecoration *decoration : myDecorations)
        categories.unite(decoration->effectiveCategories());
    return categories;
}

RVAbstractDecoration *RVDecorationRegistry::consumeLastAddedJig(RVJigType theType)
{
    // Zero stands for nothing to hand out, so a decoration whose id is 0 is not reported here.
    if (myLastAddedDesignElementId == 0)
        return nullptr;
    RVAbstractDecoration *last = decoration(myLastAddedDesignElementId);
    // A request for the other type leaves the id in place. After a mask with id 70 was added,
    // asking for a clipart gives null, asking for a mask gives that mask, and asking again gives
    // null.
    if (!last || last->jigType() != theType)
        return nullptr;
    myLastAddedDesignElementId = 0;
    return last;
}

void RVDecorationRegistry::addReactivableDecorations(RVAbstractDecoration *theDecoration)
{
    myReadDecorations.append(theDecoration);
}

QList<RVAbstractDecoration *> RVDecorationRegistry::consumeReadDecorations()
{
    QList<RVAbstractDecoration *> read;
    // The swap empties the member, so a decoration is handed over once per time it was read. The
    // pointers remain the registry's property.
    read.swap(myReadDecorations);
    return read;
}

void RVDecorationRegistry::addReadDecorations(const QList<RVAbstractDecoration *> &theDecorations)
{
    myReadDecorations.append(theDecorations);
}

// There are three outcomes: null when nothing can be made or an active decoration has the name, an
// unregistered object when a hidden one has it, and otherwise a newly registered decoration. The
// object is built before the tests because they need its unique name.
RVAbstractDecoration *RVDecorationRegistry::parseDecorationElement(const QFileInfo &theFile,
                                                                   const QDomElement &theElement)
{
    RVAbstractDecoration *decoration = createDecoration(theElement, theFile.absoluteDir());
    if (!decoration) {
        qCWarning(rvModelBaseLog) << "RVDecorationRegistry::parseDecorationElement newDecoration==NULL file="
                                  << theFile.absoluteFilePath();
        return nullptr;
    }
    if (isDupletteOfActiveDecoration(decoration)) {
        qCWarning(rvModelBaseLog) << "Duplette: " << decoration->uniqueName();
        delete decoration;
        return nullptr;
    }
    if (isDupletteOfHiddenDecoration(decoration)) {
        // The registered decoration is noted, not the new object, which parseXML() deletes once
        // the file is read.
        addReactivableDecorations(registeredByName(decoration->uniqueName()));
        return decoration;
    }
    myLastAddedDesignElementId = decoration->designElementID();
    myDecorations.append(decoration);
    const QString name = decoration->uniqueName();
    // A holder that is neither active nor hidden passes both tests above, so the name can be taken
    // already. The first holder then keeps its entry, and the new one is reached through the list.
    if (!myFirstByName.contains(name))
        myFirstByName.insert(name, decoration);
    return decoration;
}

RVAbstractDecoration *RVDecorationRegistry::createDecoration(const QDomElement &theElement, const QDir &theDir) const
{
    const RVJigType type = EnumHelper::decodeJigType(theElement.attribute(STR_TYPE, QStringLiteral("unknown")));
    RVThematicCategorySet categories = collectCategories(theElement);
    // In master mode a decoration without categories still gets one.
    if (categories.isEmpty() && RVConfigGeneral::instance()->runsInMasterMode())
        categories.insert(RVThematicCategory(tr("Sonstige"), QString()));
    const QDomElement file = fileElement(theElement, type);
    // An unknown type arrives here as a null element and is refused together with a missing one.
    if (file.isNull() || !isAcceptableFile(file, theDir))
        return nullptr;
    if (type == JIG_TYPE_CLIPART)
        return new RVDecorationClipart(categories, file, theDir);
    // A "clipart" child inside the mask's element is what makes the decoration a frame instead of
    // a plain mask.
    const QDomElement frame = file.firstChildElement(STR_CLIPART);
    if (frame.isNull()) {
        categories.insert(RVThematicCategory::passpartouts());
        return new RVDecorationPassepartout(categories, file, theDir);
    }
    // The frame picture is a second file with its own name, so it has to pass the same test as the
    // mask.
    if (!isAcceptableFile(frame, theDir))
        return nullptr;
    categories.insert(RVThematicCategory::frames());
    // The constructor is given the "fading" element, whose parent is the decoration element; that
    // is where it looks for "designElementId". The category must be in the set by now, as the set
    // is passed along.
    return new RVDecorationPassepartoutFrame(categories, file, theDir);
}

QDomElement RVDecorationRegistry::fileElement(const QDomElement &theElement, const RVJigType &theType) const
{
    if (theType == JIG_TYPE_CLIPART)
        return theElement.firstChildElement(STR_CLIPART);
    if (theType == JIG_TYPE_MASK)
        return theElement.firstChildElement(STR_FADING);
    return QDomElement();
}

RVThematicCategorySet RVDecorationRegistry::collectCategories(const QDomElement &theElement) const
{
    RVThematicCategorySet categories;
    for (QDomElement element = theElement.firstChildElement(STR_CATEGORIES); !element.isNull();
         element = element.nextSiblingElement(STR_CATEGORIES))
        collectCategory(element, &categories);
    return categories;
}

void RVDecorationRegistry::collectCategory(const QDomElement &theElement, RVThematicCategorySet *theCategories) const
{
    // Several "categories" elements fill the same set, and a name repeated among them is entered
    // once.
    for (QDomElement element = theElement.firstChildElement(STR_CATEGORY); !element.isNull();
         element = element.nextSiblingElement(STR_CATEGORY))
        theCategories->insertOnlyOnce(RVThematicCategory(element.text(), QString()));
}

RVAbstractDecoration *RVDecorationRegistry::registeredByName(const QString &theUniqueName) const
{
    return myFirstByName.value(theUniqueName);
}

bool RVDecorationRegistry::isDupletteOfActiveDecoration(RVAbstractDecoration *theDecoration) const
{
    const RVAbstractDecoration *registered = registeredByName(theDecoration->uniqueName());
    return registered && registered->isActive();
}

bool RVDecorationRegistry::isDupletteOfHiddenDecoration(RVAbstractDecoration *theDecoration) const
{
    const RVAbstractDecoration *registered = registeredByName(theDecoration->uniqueName());
    return registered && registered->jigStatus().value() == JIG_STATUS_HIDDEN;
}

bool RVDecorationRegistry::isAcceptableFile(const QDomElement &theFileElement, const QDir &theDir) const
{
    // The SVG, its protected copy and the decoration file are deleted with the element:
    // a name from downloaded content must not reach any other file.
    const QString name = theFileElement.attribute(STR_FILE);
    // A relative name with ".." gets past this test; it is the resolved path below that decides
    // where it leads.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || !name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return false;
    // The file itself need not exist: with a resolvable folder the path is still formed and
    // compared.
    const QString path = realPath(QFileInfo(theDir, name));
    const QDir root = RVFileHandler::parentDirectoryOf(theDir, supervisedDirectories());
    // The root is resolved as well, because the path has no links left; if the root were reached
    // through a link, the two would not match.
    const QString rootPath = QFileInfo(root.absolutePath()).canonicalFilePath();
    // The added slash keeps neighbours out: with the root /data/deco the path /data/deco2/a.svg
    // does not match. An empty root has to be refused first, since the prefix would then be a bare
    // slash, with which every absolute Unix path begins.
    return !path.isEmpty() && !rootPath.isEmpty() && path.startsWith(rootPath + QLatin1Char('/')) &&
        RVDesignContentPath::contains(path);
}
