/*
 * Registers the collage's parameters, reads them back within their limits and supplies the picture
 * steps from which a collage is built. A photo or tile gets its frame from outlineImage() and its
 * shadow from shadowImage(), is turned by rotateImage() and lands on what prepareBackGround()
 * made. Numbers and colours live in the parameter container, while background mode, texture, size
 * and photos are members; both are read when the work runs, so the setters must come first. One
 * table of limits serves both the registered parameters and the clamping.
 */
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollageImpl.h"

#include "guiwidgets/parameters/RVParameterDescription.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {

// Three box passes of radius 3 each way spread the shadow over about 10 pixels, close to a
// Gaussian of that radius.
const int SHADOW_BOX_RADIUS = 3;
// Each pass carries a pixel 3 further, so after three passes it reaches 9 pixels to each side.
const int SHADOW_BOX_PASSES = 3;

// theCount values theStride apart, box-blurred in place; outside the line counts as 0.
void boxBlurLine(uchar *theLine, int theCount, qsizetype theStride, std::vector<int> &theBuffer)
{
    // The pixel itself and 3 neighbours on each side: 7 values.
    const int window = 2 * SHADOW_BOX_RADIUS + 1;
    // The line is overwritten while the window moves, yet values already replaced must still be
    // subtracted in their old form, hence the copy. The caller's buffer is reused from line to
    // line to save allocations.
    theBuffer.assign(size_t(theCount), 0);
    for (int i = 0; i < theCount; ++i)
        theBuffer[size_t(i)] = theLine[i * theStride];
    // Holds values 0 to 2 before the loop; step 0 adds value 3, which completes the window around
    // the first pixel.
    int sum = 0;
    for (int i = 0; i < std::min(SHADOW_BOX_RADIUS, theCount); ++i)
        sum += theBuffer[size_t(i)];
    for (int i = 0; i < theCount; ++i) {
        if (i + SHADOW_BOX_RADIUS < theCount)
            sum += theBuffer[size_t(i + SHADOW_BOX_RADIUS)];
        // The value that has just left the window: at i = 4 value 7 came in and value 0 goes,
        // leaving 1 to 7.
        if (i - SHADOW_BOX_RADIUS - 1 >= 0)
            sum -= theBuffer[size_t(i - SHADOW_BOX_RADIUS - 1)];
        // The divisor stays 7 at the ends too, so the shadow fades there. The sum is at most 7 *
        // 255, so the quotient fits a byte.
        theLine[i * theStride] = uchar(sum / window);
    }
}

// The alpha channel blurred, as a Format_Alpha8 image.
void blurAlpha(QImage &theAlpha)
{
    std::vector<int> buffer;
    // Scan lines are padded to 4 bytes, so the step down a column is this and not the width: 10
    // pixels of Alpha8 take 12 bytes.
    const qsizetype line = theAlpha.bytesPerLine();
    for (int pass = 0; pass < SHADOW_BOX_PASSES; ++pass) {
        // A square box blur splits into rows followed by columns, which costs two short sums per
        // pixel whatever the radius.
        for (int y = 0; y < theAlpha.height(); ++y)
            boxBlurLine(theAlpha.scanLine(y), theAlpha.width(), 1, buffer);
        for (int x = 0; x < theAlpha.width(); ++x)
            boxBlurLine(theAlpha.bits() + x, theAlpha.height(), line, buffer);
    }
}

struct NumberParameter
{
    // A reference, because the names are constructed in another source file, perhaps after this
    // table. Binding reads nothing; the text is first needed when an effect is made or asked for a
    // value.
    const QString &name;
    const char *visibleName;
    int minimum;
    int maximum;
    int start;
};

// The order here is the order of the rows in which the constructor places the parameters. Minimum
// and maximum also bound the values in withinRange(), so a change of limits takes effect in both
// places.
const NumberParameter NUMBER_PARAMETERS[] = {
    {RVImageProcessorFotoCollage::ourColumnsParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Anzahl der Spalten"), 1, 20, 5},
    {RVImageProcessorFotoCollage::ourRowsParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Anzahl der Zeilen"), 1, 20, 5},
    {RVImageProcessorFotoCollage::ourOutlineWidthParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Breite des Randes"), 0, 100, 5},
    {RVImageProcessorFotoCollage::ourShadowWidthParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Größe des Schattens"), 0, 100, 5},
    {RVImageProcessorFotoCollage::ourMaxAngleParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Maximaler Drehwinkel"), 0, 90, 10},
};

const struct
{
    const QString &name;
    const char *visibleName;
} theColorParameters[] = {
    {RVImageProcessorFotoCollage::ourBgColorParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Hintergrundfarbe")},
    {RVImageProcessorFotoCollage::ourOutlineColorParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Farbe der Ränder")},
    {RVImageProcessorFotoCollage::ourShadowColorParameter,
     QT_TRANSLATE_NOOP("RVImageProcessorFotoCollageImpl", "Farbe des Schattens")},
};

// theName must be one of the table's names: the found entry is dereferenced without a test for the
// end.
const NumberParameter &numberParameter(const QString &theName)
{
    return *std::find_if(std::begin(NUMBER_PARAMETERS), std::end(NUMBER_PARAMETERS),
                         [&](const NumberParameter &theParameter) { return theParameter.name == theName; });
}
} // namespace

RVImageProcessorFotoCollageImpl::RVImageProcessorFotoCollageImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Collage"))
{
    int row = parameters().nextFreeRow();
    for (const NumberParameter &number : NUMBER_PARAMETERS) {
        addParameter(RVEffectImageTools::intParameter(number.name, tr(number.visibleName), number.start, number.minimum,
                                                      number.maximum),
                     row++, 0);
    }
    for (const auto &colour : theColorParameters) {
        QSharedPointer<RVParameterDescriptionAbstract> parameter(new RVParameterDescription);
        parameter->setParameterName(colour.name);
        parameter->setVisibleName(tr(colour.visibleName));
        // The default of the description only; a colour missing from the container is handled by
        // colorParameter().
        parameter->setDefaultValue(QVariant::fromValue(QColor(Qt::blue)));
        addParameter(parameter, row++, 0);
    }
}

RVImageProcessorFotoCollageImpl::~RVImageProcessorFotoCollageImpl() = default;

void RVImageProcessorFotoCollageImpl::setBgMode(BackGroundMode theMode)
{
    myBgMode = theMode;
}

void RVImageProcessorFotoCollageImpl::setBgTexture(const QImage &theTexture)
{
    myBgTexture = theTexture;
}

void RVImageProcessorFotoCollageImpl::setBgSize(int theWidth, int theHeight)
{
    myBgWidth = theWidth;
    myBgHeight = theHeight;
}

void RVImageProcessorFotoCollageImpl::setImages(const QList<QImage> &theImages)
{
    myPhotos = theImages;
}

// The numbers are stored as given and bounded only when read. The colours go into the container as
// QVariant, the form colorParameter() expects.
void RVImageProcessorFotoCollageImpl::setColorParameters(int theRows, int theColumns, int theOutlineWidth,
                                                         int theShadowWidth, int theMaxAngle, const QColor &theBgColor,
                                                         const QColor &theOutlineColor, const QColor &theShadowColor)
{
    setParameterValue(RVImageProcessorFotoCollage::ourRowsParameter, theRows);
    setParameterValue(RVImageProcessorFotoCollage::ourColumnsParameter, theColumns);
    setParameterValue(RVImageProcessorFotoCollage::ourOutlineWidthParameter, theOutlineWidth);
    setParameterValue(RVImageProcessorFotoCollage::ourShadowWidthParameter, theShadowWidth);
    setParameterValue(RVImageProcessorFotoCollage::ourMaxAngleParameter, theMaxAngle);
    parameters().setValue(RVImageProcessorFotoCollage::ourBgColorParameter, QVariant::fromValue(theBgColor));
    parameters().setValue(RVImageProcessorFotoCollage::ourOutlineColorParameter, QVariant::fromValue(theOutlineColor));
    parameters().setValue(RVImageProcessorFotoCollage::ourShadowColorParameter, QVariant::fromValue(theShadowColor));
}

namespace {
// setColorParameters() stores any int: rows or columns of 0 would divide by zero, and
// larger values than the editor offers make sizes and loops without bound.
int withinRange(const RVImageProcessorFotoCollageImpl &theEffect, const QString &theName)
{
    const NumberParameter &parameter = numberParameter(theName);
    // For rows, 0 becomes 1 and 50 becomes 20; an angle of -10 becomes 0.
    return std::clamp(theEffect.parameterIntValue(theName, false), parameter.minimum, parameter.maximum);
}
} // namespace

int RVImageProcessorFotoCollageImpl::numberOfColumns() const
{
    return withinRange(*this, RVImageProcessorFotoCollage::ourColumnsParameter);
}

int RVImageProcessorFotoCollageImpl::numberOfRows() const
{
    return withinRange(*this, RVImageProcessorFotoCollage::ourRowsParameter);
}

int RVImageProcessorFotoCollageImpl::outlineWidth() const
{
    return withinRange(*this, RVImageProcessorFotoCollage::ourOutlineWidthParameter);
}

int RVImageProcessorFotoCollageImpl::shadowWidth() const
{
    return withinRange(*this, RVImageProcessorFotoCollage::ourShadowWidthParameter);
}

int RVImageProcessorFotoCollageImpl::maxAngle() const
{
    return withinRange(*this, RVImageProcessorFotoCollage::ourMaxAngleParameter);
}

QColor RVImageProcessorFotoCollageImpl::colorParameter(const QString &theName) const
{
    const QVariant value = parameterContainer().value(theName);
    // An invalid QColor still yields opaque black from rgba() and 255 from alpha(), so the drawing
    // code needs no case for an unset colour.
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

QColor RVImageProcessorFotoCollageImpl::bgColor() const
{
    return colorParameter(RVImageProcessorFotoCollage::ourBgColorParameter);
}

QColor RVImageProcessorFotoCollageImpl::outlineColor() const
{
    return colorParameter(RVImageProcessorFotoCollage::ourOutlineColorParameter);
}

QColor RVImageProcessorFotoCollageImpl::shadowColor() const
{
    return colorParameter(RVImageProcessorFotoCollage::ourShadowColorParameter);
}

// Compares width / height of both and shrinks the side of theRect that is too long. A 200 x 100
// size in a 400 x 400 rectangle at the origin gives a height of 400 / 200 * 100 = 200 and a top of
// (400 - 200) / 2 = 100. The result may be larger than theSize, since only the proportions count.
QRect RVImageProcessorFotoCollageImpl::getRectWithAspectRatio(const QRect &theRect, const QSize &theSize)
{
    if (theSize.isEmpty() || theRect.isEmpty())
        return theRect;
    const double ratio = double(theSize.width()) / theSize.height();
    const double rectRatio = double(theRect.width()) / theRect.height();
    QRect rect = theRect;
    if (ratio > rectRatio) {
        const int height = int(double(theRect.width()) / theSize.width() * theSize.height());
        rect.setHeight(height);
        // setHeight() keeps the top edge and moveTop() keeps the height, so the size has to be set
        // before the centring.
        rect.moveTop(theRect.top() + (theRect.height() - height) / 2);
    } else if (ratio < rectRatio) {
        const int width = int(double(theRect.height()) / theSize.height() * theSize.width());
        rect.setWidth(width);
        rect.moveLeft(theRect.left() + (theRect.width() - width) / 2);
    }
    return rect;
}

void RVImageProcessorFotoCollageImpl::composeImage(QImage &theTarget, const QImage &theImage, int theX, int theY)
{
    // A painter cannot begin on a null image; skipping here lets a failed allocation pass through
    // as a null result.
    if (theTarget.isNull() || theImage.isNull())
        return;
    QPainter painter(&theTarget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(theX, theY, theImage);
}

// The result is the bounding box of the turned picture and so usually larger: 100 x 100 turned by
// 45 degrees needs about 142 x 142. Callers that place it by its top-left corner must allow for
// that. An angle of 0 returns the picture without resampling.
QImage RVImageProcessorFotoCollageImpl::rotateImage(const QImage &theImage, int theDegrees)
{
    if (theDegrees == 0 || theImage.isNull())
        return theImage;
    return theImage.transformed(QTransform().rotate(theDegrees), Qt::SmoothTransformation);
}

QImage RVImageProcessorFotoCollageImpl::cropImage(const QImage &theImage, int theX, int theY, int theWidth,
                                                  int theHeight)
{
    return theImage.copy(QRect(theX, theY, theWidth, theHeight));
}

QImage RVImageProcessorFotoCollageImpl::outlineImage(const QImage &theImage) const
{
    // Taken from the width and used on all four sides: a 200 x 100 tile at 5 percent gets 10
    // pixels and becomes 220 x 120.
    const int border = int(theImage.width() * outlineWidth() * 0.01);
    QImage framed(theImage.width() + 2 * border, theImage.height() + 2 * border, QImage::Format_ARGB32);
    if (framed.isNull())
        return framed;
    // Fills the whole area and not just the frame, so transparent parts of the photo show the
    // outline colour.
    framed.fill(outlineColor().rgba());
    composeImage(framed, theImage, border, border);
    return framed;
}

QImage RVImageProcessorFotoCollageImpl::shadowImage(const QImage &theImage) const
{
    // Built from QImage alone: a graphics scene and QPixmap have no place in a worker thread.
    const int width = theImage.width();
    const int height = theImage.height();
    // A framed tile of 220 x 120 at 5 percent gives 11, hence a canvas of 233 x 133. The same
    // offset is used across and down.
    const int offset = int(width * shadowWidth() * 0.01);
    QImage alpha(width + offset + 2, height + offset + 2, QImage::Format_Alpha8);
    if (alpha.isNull())
        return alpha;
    // A new QImage has undefined pixels, and the strips the copy below does not reach must count
    // as no shadow.
    alpha.fill(0);
    const QImage image = RVEffectImageTools::to32Bit(theImage);
    for (int y = 0; y < height; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // The shadow takes the shape of the picture's own alpha, shifted right and down, so the
        // transparent corners of a turned photo cast none.
        uchar *out = alpha.scanLine(y + offset) + offset;
        for (int x = 0; x < width; ++x)
            out[x] = uchar(qAlpha(in[x]));
    }
    blurAlpha(alpha);
    const QColor colour = shadowColor();
    // The colour without its alpha, which is set per pixel below; leftover alpha bits would be
    // merged into that value by the OR.
    const QRgb tint = colour.rgba() & 0x00FFFFFFu;
    const int opacity = colour.alpha();
    QImage shadowed(alpha.size(), QImage::Format_ARGB32);
    for (int y = 0; y < shadowed.height(); ++y) {
        const uchar *in = alpha.constScanLine(y);
        QRgb *out = reinterpret_cast<QRgb *>(shadowed.scanLine(y));
        // Format_ARGB32 is not premultiplied, so the tint stays at full strength and only the
        // alpha varies: coverage 128 with opacity 128 gives 128 * 128 / 255 = 64.
        for (int x = 0; x < shadowed.width(); ++x)
            out[x] = tint | (QRgb(in[x] * opacity / 255) << 24);
    }
    // Drawn last and at the origin, so the picture covers its shadow except at the right and
    // bottom.
    composeImage(shadowed, image, 0, 0);
    return shadowed;
}

QImage RVImageProcessorFotoCollageImpl::prepareBackGround() const
{
    if (myBgWidth <= 0 || myBgHeight <= 0)
        return QImage();
    QImage background;
    // There is no default branch: a number outside the enum leaves background null, which the
    // callers receive as the result.
    switch (myBgMode) {
    case RVImageProcessorFotoCollage::BgColor:
        background = QImage(myBgWidth, myBgHeight, QImage::Format_ARGB32);
        background.fill(bgColor().rgba());
        break;
    case RVImageProcessorFotoCollage::BgTransparent:
        background = QImage(myBgWidth, myBgHeight, QImage::Format_ARGB32);
        background.fill(Qt::transparent);
        break;
    case RVImageProcessorFotoCollage::BgTextureTiled:
    case RVImageProcessorFotoCollage::BgTextureStretched: {
        // RGB32 has no alpha, so a textured background is opaque even under a translucent texture
        // or background colour; the other two modes keep alpha.
        background = QImage(myBgWidth, myBgHeight, QImage::Format_RGB32);
        // Defined pixels also where no texture is given.
        background.fill(bgColor().rgba());
        if (background.isNull() || myBgTexture.isNull())
            break;
        QPainter painter(&background);
        painter.setRenderHint(QPainter::Antialiasing);
        // The brush pattern starts at the painter's origin, which puts the first tile in the
        // top-left corner.
        if (myBgMode == RVImageProcessorFotoCollage::BgTextureTiled)
            painter.fillRect(background.rect(), QBrush(myBgTexture));
        else
            painter.drawImage(background.rect(), myBgTexture, myBgTexture.rect());
        break;
    }
    }
    return background;
}

// Built from theSource alone: photos, texture, size and mode of this effect are not handed over
// here, so the new effect starts from the member defaults.
std::unique_ptr<RVImageProcessor> RVImageProcessorFotoCollageImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorFotoCollage>(theSource);
}
