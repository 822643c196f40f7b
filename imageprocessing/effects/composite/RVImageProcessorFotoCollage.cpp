/*
 * Outer half of the collage effect: the constructor hands the base class a
 * RVImageProcessorFotoCollageImpl, and the setters pass their arguments on to it. The names
 * defined here are the keys under which that object registers and reads its parameters.
 * implementation() is asked for exactly the type given to the base class, so the two must change
 * together. Setting starts no drawing; that happens in the implementation's result().
 */
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"

#include "imageprocessing/effects/composite/RVImageProcessorFotoCollageImpl.h"

// These texts are lookup keys in the implementation's tables and parameter container; a changed
// text no longer finds a value stored under the old one.
const QString RVImageProcessorFotoCollage::ourColumnsParameter = QStringLiteral("ANumberOfColumns");
const QString RVImageProcessorFotoCollage::ourRowsParameter = QStringLiteral("BNumberOfRows");
const QString RVImageProcessorFotoCollage::ourOutlineWidthParameter = QStringLiteral("COutlineWidth");
const QString RVImageProcessorFotoCollage::ourShadowWidthParameter = QStringLiteral("DShadowWidth");
const QString RVImageProcessorFotoCollage::ourMaxAngleParameter = QStringLiteral("EMaxAngle");
const QString RVImageProcessorFotoCollage::ourBgColorParameter = QStringLiteral("AABgColor");
const QString RVImageProcessorFotoCollage::ourOutlineColorParameter = QStringLiteral("ABOutlineColor");
const QString RVImageProcessorFotoCollage::ourShadowColorParameter = QStringLiteral("ACShadowColor");

// Goes through the other constructor with a null source, so the implementation and the properties
// are set up in one place.
RVImageProcessorFotoCollage::RVImageProcessorFotoCollage()
    : RVImageProcessorFotoCollage(QImage())
{
}

RVImageProcessorFotoCollage::RVImageProcessorFotoCollage(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorFotoCollageImpl(theSource))
{
    setProperty("ToolTip", tr("Fotocollage"));
    setProperty("IconName", QStringLiteral("ico_collage"));
}

RVImageProcessorFotoCollage::~RVImageProcessorFotoCollage() = default;

void RVImageProcessorFotoCollage::setBgMode(BackGroundMode theMode)
{
    implementation<RVImageProcessorFotoCollageImpl>()->setBgMode(theMode);
}

void RVImageProcessorFotoCollage::setBgTexture(const QImage &theTexture)
{
    implementation<RVImageProcessorFotoCollageImpl>()->setBgTexture(theTexture);
}

void RVImageProcessorFotoCollage::setBgSize(int theWidth, int theHeight)
{
    implementation<RVImageProcessorFotoCollageImpl>()->setBgSize(theWidth, theHeight);
}

void RVImageProcessorFotoCollage::setImages(const QList<QImage> &theImages)
{
    implementation<RVImageProcessorFotoCollageImpl>()->setImages(theImages);
}

// Both leading arguments are int, so swapped ones still compile and turn a 3 x 5 grid into 5 x 3.
void RVImageProcessorFotoCollage::setColorParameters(int theRows, int theColumns, int theOutlineWidth,
                                                     int theShadowWidth, int theMaxAngle, const QColor &theBgColor,
                                                     const QColor &theOutlineColor, const QColor &theShadowColor)
{
    implementation<RVImageProcessorFotoCollageImpl>()->setColorParameters(
        theRows, theColumns, theOutlineWidth, theShadowWidth, theMaxAngle, theBgColor, theOutlineColor, theShadowColor);
}
