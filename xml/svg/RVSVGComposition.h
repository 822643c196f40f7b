#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"
#include "xml/css/RVCssSheet.h"
#include "xml/css/RVCssSheetTitleIdMap.h"
#include "xml/svg/RVSVGCompilerInstructions.h"

#include <QDate>
#include <QDomDocument>
#include <QMetaType>
#include <QRectF>

class QPainter;
class RVSVGImageAbstract;

/*
 * One picture drawn from an SVG design: the registered image, its colour sheet and the
 * user's custom sheet, and for calendars the first month shown and the holiday
 * configuration. A small value and the key of the renderer cache.
 *
 * Every setter that changes a field invalidates the renderer cache entry of the new
 * state, so the next render compiles afresh. The image is not owned: registered images
 * live as long as the process.
 */
class RVXML_EXPORT RVSVGComposition
{
public:
    /// An empty sheet id takes the image's first listed sheet.
    explicit RVSVGComposition(RVSVGImageAbstract *theImage = nullptr, const QString &theCssSheet = QString());

    RVSVGImageAbstract *svgImage() const { return myImage; }
    bool isValid() const { return myImage != nullptr; }
    RVCssSheetTitleIdMap cssSheets() const;
    /// The image's unique name, for logs.
    QString debugName() const;

    void setSVGImage(RVSVGImageAbstract *theImage);
    void setCssSheet(const QString &theId);
    QString currentColorCssSheet() const { return myCssSheet; }
    /// Also stores the id in the image's title map.
    void setCustomCssSheet(const QString &theId);
    QString customCssSheet() const { return myCustomCssSheet; }
    void setStartDate(const QDate &theDate);
    /// The start date, or today when none is set.
    QDate startDate() const;
    /// Always invalidates, also for an equal configuration: it forces a fresh calendar.
    void setCalendariumHolidayConfig(const RVCalendariumHolidayConfig &theConfig);
    RVCalendariumHolidayConfig holidayConfig() const { return myHolidayConfig; }
    void setDefaultCssSheet();
    void invalidateMeInCache() const;

    RVSVGCompilerInstructions compilerInstructions() const;
    /// The design with its sheets and, when a start date is set, the calendar instructions.
    QDomDocument compileAsDomDocument() const;
    QByteArray compileAsByteArray() const;
    QString compileAsString() const;

    /// Height divided by width, asked of the renderer cache once per copy.
    double ratio() const;
    /// Priorities 0-3 draw the cached renderer or a placeholder while it is built in the
    /// background, 4 builds at once and caches, 5 builds at once without the cache.
    void render(QPainter *thePainter, const QRectF &theRect, const RVBackgroundJobPriority &thePriority,
                Qt::AspectRatioMode theMode) const;

    /// The image's address ^ (year · 12 + month); sheets and configuration do not count.
    uint hashValue() const;
    bool operator==(const RVSVGComposition &theOther) const;
    bool operator!=(const RVSVGComposition &theOther) const { return !(*this == theOther); }

private:
    RVSVGImageAbstract *myImage = nullptr;
    RVCssSheetId myCssSheet;
    RVCssSheetId myCustomCssSheet;
    QDate myStartDate;
    RVCalendariumHolidayConfig myHolidayConfig;
    mutable double myRatio = 0.0;
};

inline uint qHash(const RVSVGComposition &theComposition, uint theSeed = 0)
{
    return theComposition.hashValue() ^ theSeed;
}

Q_DECLARE_METATYPE(RVSVGComposition)

/// Registers the composition with the meta-type system when the library is loaded.
class RVSVGCompositionMetaTypeInitializer
{
public:
    RVSVGCompositionMetaTypeInitializer();

    static RVSVGCompositionMetaTypeInitializer initializer;
};
