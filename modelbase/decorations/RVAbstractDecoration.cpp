/*
 * Binds a decoration to one registered SVG composition and derives its key, files, production id,
 * size and categories from the file, the XML element and the user's status. A thumbnail request
 * runs from thumbnail() through thumbnailSize() and ratio() to the subclass's thumbnailInternal(),
 * and the last image is kept under a mutex. When the renderer cache reports a composition as
 * loaded, compositionRepaintNeeded() drops that image if the composition is its own and emits
 * contentChanged(), so that listeners can ask again.
 */
#include "modelbase/decorations/RVAbstractDecoration.h"

#include "core/files/RVFileEncoder.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "xml/css/RVCssSheetTitleIdMap.h"
#include "xml/dom/RVDesignContentPath.h"
#include "xml/svg/RVSVGImageAbstract.h"
#include "xml/svg/RVSVGImageRegistry.h"
#include "xml/svg/RVSVGImageRendererCache.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString DESIGN_ELEMENT_ID = QStringLiteral("designElementId");
const QString RATIO = QStringLiteral("ratio");

int readDesignElementId(const QDomElement &theElement)
{
    // toInt() gives 0 for a missing or non-numeric attribute; the decoration list's find() treats
    // 0 as no id.
    return theElement.attribute(DESIGN_ELEMENT_ID).toInt();
}

// Only a finite positive ratio counts; anything else leaves the SVG's own.
double readRatio(const QDomElement &theElement)
{
    bool ok = false;
    const double ratio = theElement.attribute(RATIO).toDouble(&ok);
    return ok && std::isfinite(ratio) && ratio > 0.0 ? ratio : 0.0;
}

RVSVGImageAbstract *registeredImage(const QFileInfo &theFile)
{
    return RVSVGImageRegistry::instance()->find(theFile, RVCssSheetTitleIdMap(), true);
}

} // namespace

RVAbstractDecoration::RVAbstractDecoration(RVJigType theType, const QFileInfo &theFile,
                                           const RVThematicCategorySet &theCategories, const QDomElement &theElement)
    : RVJig(theType, readDesignElementId(theElement))
    , myComposition(registeredImage(theFile))
    , myCategories(theCategories)
    , myWidthHeightRatio(readRatio(theElement))
    , mySourceFile(theFile.absoluteFilePath())
{
    // The registry may be made on a worker thread without an event loop.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    // Each decoration hears of every composition the cache reports, so the slot has to pick out
    // its own.
    connect(RVSVGImageRendererCache::instance(), &RVSVGImageRendererCache::compositionLoaded, this,
            &RVAbstractDecoration::compositionRepaintNeeded);
}

// A null element has only empty attributes, so the design id and the stored ratio both become 0.
RVAbstractDecoration::RVAbstractDecoration(RVJigType theType, const QFileInfo &theFile,
                                           const RVThematicCategorySet &theCategories)
    : RVAbstractDecoration(theType, theFile, theCategories, QDomElement())
{
}

RVAbstractDecoration::~RVAbstractDecoration() = default;

RVJigKey RVAbstractDecoration::createKey() const
{
    // Named by its file: decorations of one type may share a design id.
    return RVJigKey(sourceFile(), sourceFile(), jigType(), designElementID());
}

QList<QFileInfo> RVAbstractDecoration::associatedFiles() const
{
    QList<QFileInfo> files;
    const QFileInfo data = dataFile();
    // Existence is tested only for the exclusive file below; the protected copy is listed even
    // when it is not on disk.
    if (!data.filePath().isEmpty() && RVDesignContentPath::contains(data.absoluteFilePath()))
        files.append(data);
    if (!myExclusiveSourceFile.filePath().isEmpty() && myExclusiveSourceFile.exists() &&
        RVDesignContentPath::contains(myExclusiveSourceFile.absoluteFilePath()))
        files.append(myExclusiveSourceFile);
    return files;
}

QList<RVJig *> RVAbstractDecoration::effectiveJigs() const
{
    return {const_cast<RVAbstractDecoration *>(this)};
}

bool RVAbstractDecoration::mayBeRemoved() const
{
    return true;
}

QString RVAbstractDecoration::visibleDescription() const
{
    const RVSVGImageAbstract *image = myComposition.svgImage();
    return image ? image->uniqueName() : QString();
}

QImage RVAbstractDecoration::thumbnail(const QSize &theSize) const
{
    // Held while rendering, so two threads asking for one size render it once. The mutex is not
    // recursive: thumbnailInternal() must not call thumbnail() or resetThumbImage() on this
    // object.
    const std::lock_guard<std::mutex> lock(myThumbMutex);
    const QSize size = thumbnailSize(theSize);
    // The fitted size is compared, not the requested one: at ratio 0.5, boxes of 200x200 and
    // 200x150 both give 200x100 and share the image. A subclass returning another size would be
    // rendered anew on each call.
    if (myThumbImage.isNull() || myThumbImage.size() != size)
        myThumbImage = thumbnailInternal(size);
    return myThumbImage;
}

QSize RVAbstractDecoration::thumbnailSize(const QSize &theSize) const
{
    const int width = theSize.width();
    double height = std::trunc(ratio() * width);
    // Bounded before the conversion: an SVG's huge ratio must not overflow an int.
    height = std::isfinite(height) && height > 0.0 ? std::min(height, double(std::numeric_limits<int>::max())) : 0.0;
    // Ratio 0.5 in a box of 200x50 gives 200x100, scaled down to 100x50. With a height of 0,
    // scaled() ignores the proportions and returns the whole box.
    return QSize(width, int(height)).scaled(theSize, Qt::KeepAspectRatio);
}

double RVAbstractDecoration::ratio() const
{
    // Zero stands for no stored ratio; a stored one is returned without taking the lock.
    if (myWidthHeightRatio != 0.0)
        return myWidthHeightRatio;
    const std::lock_guard<std::mutex> lock(myRatioMutex);
    return myComposition.ratio();
}

bool RVAbstractDecoration::iWatchThisComposition(const RVSVGComposition &theComposition) const
{
    return theComposition == myComposition;
}

QString RVAbstractDecoration::sourceFile() const
{
    return mySourceFile.fileName();
}

QFileInfo RVAbstractDecoration::dataFile() const
{
    return mySourceFile.fileName().isEmpty() ? QFileInfo() : RVFileEncoder::encodedFilenameCLP(mySourceFile);
}

QString RVAbstractDecoration::productionId() const
{
    // The order matters, as each pattern is tied to the end of the name: "oval-mask.svg" first
    // becomes "oval-mask", then "oval".
    static const QRegularExpression ENDINGS[] = {QRegularExpression(QStringLiteral(".xml$")),
                                                 QRegularExpression(QStringLiteral(".svg$")),
                                                 QRegularExpression(QStringLiteral("-mask$"))};
    QString id = sourceFile();
    for (const QRegularExpression &ending : ENDINGS)
        id.remove(ending);
    return id;
}

RVDesignProperties RVAbstractDecoration::designProperties() const
{
    return RVDesignProperties(jigType(), designElementID());
}

void RVAbstractDecoration::renderComposition(QPainter *thePainter, const QRectF &theRect,
                                             RVBackgroundJobPriority thePriority, Qt::AspectRatioMode theMode) const
{
    myComposition.render(thePainter, theRect, thePriority, theMode);
}

RVThematicCategorySet RVAbstractDecoration::effectiveCategories() const
{
    // Both isInCategory() tests and the list filters rest on this, so the user's status takes part
    // in what a picker shows. A recycled decoration is no longer found under its own categories.
    switch (jigStatus().value()) {
    case JIG_STATUS_NONE:
        return myCategories;
    case JIG_STATUS_FAVOURITE:
        return myCategories.plusFavourites();
    case JIG_STATUS_RECYCLE_BIN:
        return RVThematicCategorySet::createRecycleBinCategory();
    default:
        return RVThematicCategorySet();
    }
}

bool RVAbstractDecoration::isInCategory(const RVThematicCategorySet &theCategories) const
{
    return effectiveCategories().containsAtLeastOne(theCategories);
}

bool RVAbstractDecoration::isInCategory(const RVThematicCategory &theCategory) const
{
    return isInCategory(RVThematicCategorySet(theCategory));
}

// Waits for a rendering in progress in thumbnail(), so an image begun before the reset cannot be
// stored after it.
void RVAbstractDecoration::resetThumbImage()
{
    const std::lock_guard<std::mutex> lock(myThumbMutex);
    myThumbImage = QImage();
}

void RVAbstractDecoration::compositionRepaintNeeded(const RVSVGComposition &theComposition)
{
    if (!iWatchThisComposition(theComposition))
        return;
    // Must come before the signal: a directly connected slot may ask for the thumbnail at once and
    // would get the old one.
    resetThumbImage();
    Q_EMIT contentChanged(this);
}
