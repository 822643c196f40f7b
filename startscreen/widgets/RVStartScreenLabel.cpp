/*
 * Shows a tile's picture, either a photo or an SVG drawing, stretched to the label's size. The
 * constructor picks the kind from the element's file name; a drawing is read, has its placeholders
 * filled as text and only then goes to a renderer. Slides replace the photo and ask for a repaint.
 * In paintEvent() a valid photo takes precedence over a renderer, and nothing is drawn while the
 * parent tile is in no-paint mode, which lets a photo puncher capture what lies behind.
 */
#include "startscreen/widgets/RVStartScreenLabel.h"

#include "apm/prices/RVCurrency.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "startscreen/actions/RVStartScreenActionBrowse.h"
#include "startscreen/frame/RVStartScreenTileBuilder.h"
#include "startscreen/widgets/RVStartScreenFoto.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/svg/RVSVGRendererFactory.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <limits>

namespace {

// fillPricePlaceholders() addresses these by index, so the order here and the calls there must
// change together.
const QByteArray PRICE_PLACEHOLDERS[] = {"$AB", "$EUR", "$CNT", "$DEC", "$CUR"};
const QByteArray RESOURCE_PLACEHOLDER = "$RES";

// A value put into SVG source must not end or open markup: a path or currency text with
// "&", "<" or a quote would otherwise break the whole drawing.
QByteArray escaped(const QString &theValue)
{
    return RVXMLBuilder::escape(theValue).toUtf8();
}

} // namespace

RVStartScreenLabel::RVStartScreenLabel(QWidget *theParent, const QDomElement &theElement)
    : QWidget(theParent)
    , mySlideIndex(0)
    , mySvgRenderer(nullptr)
    , mySizeHint(-1, -1)
{
    // "bg" wins over "image". The suffix test is case-sensitive: a name ending in ".SVG" is taken
    // for a photo.
    QString name = theElement.attribute(QStringLiteral("bg"));
    if (name.isEmpty())
        name = theElement.attribute(QStringLiteral("image"));
    if (!name.isEmpty()) {
        if (name.endsWith(QLatin1String(".svg")))
            initSVGImage(name, theElement);
        else
            setFoto(name);
    }
    const QString browse = theElement.attribute(QStringLiteral("browse"));
    if (!browse.isEmpty()) {
        myBrowseAction = std::make_unique<RVStartScreenActionBrowse>(browse);
        setCursor(Qt::PointingHandCursor);
    }
}

RVStartScreenLabel::~RVStartScreenLabel() = default;

// Does not repaint by itself; showSlide() calls update() after it.
void RVStartScreenLabel::setFoto(const QString &theName)
{
    myFoto = RVStartScreenFoto::create(theName);
}

QString RVStartScreenLabel::expandPath(const QString &thePath) const
{
    if (QDir::isAbsolutePath(thePath))
        return thePath;
    // The literal "%1" names no file, so the shipped folder is always the one chosen.
    return RVDirectoryConfig::instance()
        ->resource(QStringLiteral("/startscreen/%1"), false)
        .replace(QLatin1String("%1"), thePath);
}

QByteArray RVStartScreenLabel::readFile(const QString &thePath) const
{
    // The message of the day's picture comes from the server: a regular file only, never waited on.
    return RVFileHandler::readBinaryFile(QFileInfo(expandPath(thePath)));
}

// One price placeholder is enough. The resource placeholder does not count, as it is replaced in
// every drawing.
bool RVStartScreenLabel::isPriceSVG(const QByteArray &theSvg) const
{
    for (const QByteArray &placeholder : PRICE_PLACEHOLDERS)
        if (theSvg.contains(placeholder))
            return true;
    return false;
}

void RVStartScreenLabel::initSVGImage(const QString &thePath, const QDomElement &theElement)
{
    // An empty read leaves the current renderer in place.
    QByteArray content = readFile(thePath);
    if (content.isEmpty())
        return;
    // Without a price the content becomes empty here, so the renderer is built from nothing
    // instead of from a drawing that shows raw placeholders.
    if (isPriceSVG(content))
        content = initPriceSVG(content, theElement.attribute(QStringLiteral("products")));
    content.replace(RESOURCE_PLACEHOLDER,
                    escaped(RVDirectoryConfig::instance()->resource(QStringLiteral("/startscreen/"), false)));
    // Allows repeated calls: the old renderer and its connection go before the pointer is
    // overwritten, and on the first call the pointer is null, which delete accepts.
    delete mySvgRenderer;
    // The bounds and the rule for <image> of every drawing; relative references lie beside it.
    mySvgRenderer = RVSVGRendererFactory::instance()->createRenderer(content, QFileInfo(expandPath(thePath)));
    // The label becomes the owner, which is why the destructor has nothing to delete.
    mySvgRenderer->setParent(this);
    // An animated drawing emits this signal for each new frame.
    connect(mySvgRenderer, &QSvgRenderer::repaintNeeded, this, QOverload<>::of(&QWidget::update));
}

QByteArray RVStartScreenLabel::initPriceSVG(const QByteArray &theSvg, const QString &theProducts)
{
    // The largest int is the sign for "no price"; it must be caught before it is formatted as an
    // amount.
    const int cents = RVStartScreenTileBuilder::lowestPrice(theProducts);
    if (cents == std::numeric_limits<int>::max())
        return QByteArray();
    const QString intro = RVStartScreenTileBuilder::lowestPriceIntro(theProducts);
    const RVCurrencyConfig *currencies = RVCurrencyConfig::instance();
    // Both values go into one arg() call, so a "%2" inside the intro is not taken for a place
    // marker.
    setToolTip(tr("%1 %2 inkl. MwSt zzgl. Versandkosten").arg(intro, currencies->fullText(cents, true, false, false)));
    return fillPricePlaceholders(theSvg, intro, cents, *currencies->currency(false));
}

QByteArray RVStartScreenLabel::fillPricePlaceholders(QByteArray theSvg, const QString &theIntro, int theCents,
                                                     const RVCurrency &theCurrency)
{
    // theSvg was passed by value, so the replacements change a private copy and the caller's
    // template stays intact. Every occurrence of a placeholder is replaced.
    theSvg.replace(PRICE_PLACEHOLDERS[0], escaped(theIntro));
    theSvg.replace(PRICE_PLACEHOLDERS[1], escaped(theCurrency.formatedMain(theCents)));
    theSvg.replace(PRICE_PLACEHOLDERS[2], escaped(theCurrency.formatedFraction(theCents)));
    theSvg.replace(PRICE_PLACEHOLDERS[3], escaped(theCurrency.formatedSeparator()));
    theSvg.replace(PRICE_PLACEHOLDERS[4], escaped(theCurrency.symbol()));
    return theSvg;
}

QSize RVStartScreenLabel::sizeOfImage() const
{
    // Asks the photo's metadata, also when the label shows a drawing.
    return RVFotoAccess::metaData(myFoto).preferredSize();
}

QSize RVStartScreenLabel::sizeHint() const
{
    // A negative side means not yet known. The size is looked up at the first request and then
    // kept, hence the mutable member.
    if (mySizeHint.width() < 0 || mySizeHint.height() < 0)
        mySizeHint = sizeOfImage();
    return mySizeHint;
}

void RVStartScreenLabel::prevImage()
{
    // The size is added first because -1 % 3 is -1 in C++. With three slides, index 0 gives (3 + 0
    // - 1) % 3 = 2, the last one.
    if (!mySlideImages.isEmpty())
        showSlide((mySlideImages.size() + mySlideIndex - 1) % mySlideImages.size());
}

void RVStartScreenLabel::nextImage()
{
    // With three slides, index 2 wraps to 0. The modulo also brings an index left over from a
    // longer list back into range. As the index starts at 0, the first call shows slide 1.
    if (!mySlideImages.isEmpty())
        showSlide((mySlideIndex + 1) % mySlideImages.size());
}

// theIndex must lie within the list; both callers reduce it modulo the size and skip an empty
// list.
void RVStartScreenLabel::showSlide(int theIndex)
{
    mySlideIndex = theIndex;
    setFoto(mySlideImages.at(theIndex));
    update();
}

// The browse action, if there is one, runs before clicked() is emitted, so receivers of the signal
// act after it.
void RVStartScreenLabel::mouseReleaseEvent(QMouseEvent *theEvent)
{
    Q_UNUSED(theEvent)
    if (myBrowseAction)
        myBrowseAction->execute();
    emit clicked();
}

void RVStartScreenLabel::enterEvent(QEvent *theEvent)
{
    Q_UNUSED(theEvent)
    emit entered();
}

void RVStartScreenLabel::leaveEvent(QEvent *theEvent)
{
    Q_UNUSED(theEvent)
    emit leaved();
}

void RVStartScreenLabel::resizeEvent(QResizeEvent *theEvent)
{
    Q_UNUSED(theEvent)
}

void RVStartScreenLabel::paintEvent(QPaintEvent *theEvent)
{
    if (RVStartScreenTileBuilder::tilePaintsNothing(parentWidget()))
        return;
    QPainter painter(this);
    // Qt 5.15 folds the high-quality and non-cosmetic hints into these.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing | QPainter::Antialiasing);
    // A valid photo whose image cannot be loaded leaves the label empty; it does not fall back to
    // the drawing.
    if (myFoto.isValid()) {
        const QImage image = RVStartScreenFoto::image(myFoto, FOTO_CACHE_SIZE_FULL);
        if (image.isNull())
            return;
        // The painter works in image pixels from here on, so the exposed rectangle is divided by
        // the same factors. For a label 200 wide and an image 400 wide, sx is 0.5; an exposed
        // strip at 50 with width 100 becomes 100 with width 200. That part serves as both target
        // and source, so only the exposed pixels are drawn.
        const double sx = double(width()) / image.width();
        const double sy = double(height()) / image.height();
        painter.scale(sx, sy);
        const QRect region = theEvent->rect();
        if (region.width() > 0 && region.height() > 0) {
            const QRectF part(region.left() / sx, region.top() / sy, region.width() / sx, region.height() / sy);
            painter.drawImage(part, image, part);
        } else {
            painter.drawImage(QPointF(0, 0), image);
        }
    } else if (mySvgRenderer) {
        // The renderer stretches the drawing to the given rectangle itself, so no painter scale is
        // set.
        mySvgRenderer->render(&painter, QRectF(0, 0, width(), height()));
    }
}
