/*
 * Holds the choices for one drawing and turns them into a compiled document or a painted picture.
 * compileAsDomDocument() feeds the cached design, its sheets and the calendar instructions to a
 * compiler, and the byte array and string forms go through it. Painting and the ratio are left to
 * the renderer cache, which takes the composition itself as its key. Setters therefore store the
 * new value first and invalidate afterwards.
 */
#include "xml/svg/RVSVGComposition.h"

#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"
#include "xml/svg/RVDocumentCache.h"
#include "xml/svg/RVSVGCompiler.h"
#include "xml/svg/RVSVGImageAbstract.h"
#include "xml/svg/RVSVGImageRendererCache.h"

RVSVGCompositionMetaTypeInitializer RVSVGCompositionMetaTypeInitializer::initializer;

RVSVGCompositionMetaTypeInitializer::RVSVGCompositionMetaTypeInitializer()
{
    // Registration by name lets queued signals carry the type as an argument.
    qRegisterMetaType<RVSVGComposition>("RVSVGComposition");
}

RVSVGComposition::RVSVGComposition(RVSVGImageAbstract *theImage, const QString &theCssSheet)
    : myImage(theImage)
    , myCssSheet(theCssSheet)
{
    if (myCssSheet.isEmpty())
        setDefaultCssSheet();
}

RVCssSheetTitleIdMap RVSVGComposition::cssSheets() const
{
    return myImage ? myImage->cssSheets() : RVCssSheetTitleIdMap();
}

QString RVSVGComposition::debugName() const
{
    return myImage ? myImage->uniqueName() : QString();
}

void RVSVGComposition::setSVGImage(RVSVGImageAbstract *theImage)
{
    if (theImage == myImage)
        return;
    myImage = theImage;
    // Another design has its own proportions.
    myRatio = 0.0;
    // The sheet ids come from the image, so a new image needs a new choice. The custom sheet,
    // start date and holiday configuration stay.
    setDefaultCssSheet();
    invalidateMeInCache();
}

void RVSVGComposition::setCssSheet(const QString &theId)
{
    if (theId == myCssSheet)
        return;
    myCssSheet = theId;
    invalidateMeInCache();
}

void RVSVGComposition::setCustomCssSheet(const QString &theId)
{
    if (theId == myCustomCssSheet)
        return;
    myCustomCssSheet = theId;
    // The image is shared, so this reaches other compositions of the same image too.
    if (myImage)
        myImage->setCustomCssSheet(theId);
    invalidateMeInCache();
}

void RVSVGComposition::setStartDate(const QDate &theDate)
{
    if (theDate == myStartDate)
        return;
    myStartDate = theDate;
    invalidateMeInCache();
}

QDate RVSVGComposition::startDate() const
{
    // The fallback is for callers of this getter. compileAsDomDocument() tests the field itself,
    // so a composition without a date is compiled without calendar instructions.
    return myStartDate.isValid() ? myStartDate : QDate::currentDate();
}

void RVSVGComposition::setCalendariumHolidayConfig(const RVCalendariumHolidayConfig &theConfig)
{
    myHolidayConfig = theConfig;
    invalidateMeInCache();
}

void RVSVGComposition::setDefaultCssSheet()
{
    if (!myImage)
        return;
    const QStringList ids = myImage->cssSheets().values();
    // An image that lists no sheets leaves the current id unchanged.
    if (!ids.isEmpty())
        myCssSheet = ids.first();
}

void RVSVGComposition::invalidateMeInCache() const
{
    RVSVGImageRendererCache::instance()->invalidate(*this);
}

RVSVGCompilerInstructions RVSVGComposition::compilerInstructions() const
{
    return RVSVGCompilerInstructionsFactory::instance()->instructions(startDate(), holidayConfig());
}

QDomDocument RVSVGComposition::compileAsDomDocument() const
{
    RVSVGCompiler compiler;
    // Without an image the result is the document of a compiler that was given no input.
    if (!myImage)
        return compiler.domDocument();
    compiler.setDomDocument(RVDocumentCache::instance()->document(myImage), true);
    compiler.setCss(myCssSheet);
    compiler.setStandardCss(myImage->cssSheets().standardSheet());
    compiler.setCustomCss(myCustomCssSheet);
    if (myStartDate.isValid())
        compiler.setInstructions(compilerInstructions());
    compiler.update();
    return compiler.domDocument();
}

QByteArray RVSVGComposition::compileAsByteArray() const
{
    return compileAsDomDocument().toByteArray(1);
}

QString RVSVGComposition::compileAsString() const
{
    return compileAsDomDocument().toString(1);
}

double RVSVGComposition::ratio() const
{
    // 0.0 means not measured yet, so a ratio of 0.0 from the cache is asked for again at the next
    // call. A measured ratio survives changes of sheet or date; setSVGImage() resets it.
    if (myRatio == 0.0)
        myRatio = RVSVGImageRendererCache::instance()->ratio(*this);
    return myRatio;
}

void RVSVGComposition::render(QPainter *thePainter, const QRectF &theRect, const RVBackgroundJobPriority &thePriority,
                              Qt::AspectRatioMode theMode) const
{
    if (myImage)
        RVSVGImageRendererCache::instance()->render(*this, thePainter, theRect, thePriority, theMode);
}

uint RVSVGComposition::hashValue() const
{
    // Gives each month its own number: March 2024 is 2024 · 12 + 3 = 24291 and April 24292. Days
    // of one month share the hash, and operator== tells them apart.
    const uint month = myStartDate.isValid() ? uint(myStartDate.year() * 12 + myStartDate.month()) : 0u;
    return uint(qHash(reinterpret_cast<quintptr>(myImage))) ^ month;
}

bool RVSVGComposition::operator==(const RVSVGComposition &theOther) const
{
    // The image is compared by address, so two images of equal content make different
    // compositions. myRatio is left out because it is a measured value: a copy that has asked for
    // it still equals one that has not.
    return myImage == theOther.myImage && myCssSheet == theOther.myCssSheet &&
        myCustomCssSheet == theOther.myCustomCssSheet && myStartDate == theOther.myStartDate &&
        myHolidayConfig == theOther.myHolidayConfig;
}
