#pragma once

#include "foto/model/RVFotoList.h"
#include "productproperties/context/RVProductContext.h"
#include "rvtemplates_export.h"
#include "templates/layout/RVBackgroundStrategy.h"
#include "templates/model/RVTemplateList.h"

#include <QColor>
#include <QImage>

#include <map>
#include <mutex>

class RVFoto;

/*
 * Picks a background for the photos of a page from those a strategy admits for a product
 * context. The constructor files every admitted background under hues (multiples of 30) of
 * the hue table once; afterwards lookups only add empty lists. The keys 12 and 13 are two
 * special lists that only insertIntoTemplateList fills.
 *
 * Background colours are kept for the process in one cache of their own: a background is
 * drawn once, as a 200 by 200 example.
 */
class RVTEMPLATES_EXPORT RVBackgroundDistributorAbstract
{
public:
    RVBackgroundDistributorAbstract(const RVBackgroundStrategy &theStrategy, const RVProductContext &theContext);
    virtual ~RVBackgroundDistributorAbstract();

    /// The background for the photos; null when the strategy admits none.
    virtual RVTemplate *selectTemplate(const RVFotoList &thePhotos) = 0;

    bool matches(const RVProductContext &theContext, const RVBackgroundStrategy &theStrategy) const;
    RVBackgroundFlags flags() const { return myStrategy.totalBackgroundFlags(); }
    bool hasFlag(RVBackgroundFlags theFlags) const { return (flags() & theFlags) != 0; }

    static bool isWhiteOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags);
    static bool isBlackBackground(RVTemplate *theTemplate);
    static bool isBlackOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags);
    static bool isColorfulOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags);
    static bool isMiddleFadingOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags);
    static bool isDiscreteOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags);

    /// The brightest of the picture's nine pixels at 3 by 3; black for an all-black one.
    static QColor calculatePredominantColor(const QImage &thePicture);
    static QColor calculatePredominantColor(const RVFoto &thePhoto);
    /// The average of the photos' colours; Qt's gray for none.
    static QColor calculatePredominantColor(const RVFotoList &thePhotos);
    static QColor calculatePredominantColor(RVTemplate *theTemplate);

    int normalizeHue(int theHue) const;
    /// The list of theKey, created empty when it is asked for the first time.
    RVTemplateList *templateList(int theKey);
    void insertIntoTemplateList(RVTemplate *theTemplate, int theKey);
    int countBackgrounds() const;
    /// A random background from a random list that holds one; null when none does.
    RVTemplate *anyTemplate() const;
    RVTemplateList allBackgrounds();
    /// The background at theIndex of all lists one after another, wrapping; null for none.
    RVTemplate *exampleTemplate(int theIndex) const;

    /// The hue of the background's colour rounded to a multiple of 30 below 360; 0 for grey.
    static int findHueForFlatColor(RVTemplate *theTemplate);
    /// Files each background under its hue and the two next to it.
    void insertTemplatesAtCloseHuesIntoList(const RVTemplateList &theBackgrounds);

protected:
    /// The hue of theColor rounded to a multiple of 30, 360 included; 0 for grey.
    static int roundedHue(const QColor &theColor);
    /// countBackgrounds() for a caller that holds myMutex.
    int countBackgroundsLocked() const;
    /// templateList() for a caller that holds myMutex.
    RVTemplateList *listLocked(int theKey);

    // Guards the hue table and the list of all backgrounds; the subclasses' state too.
    mutable std::mutex myMutex;

private:
    void calculatePredominantColorsInBackgroundTemplates(const RVBackgroundStrategy &theStrategy,
                                                         const RVProductContext &theContext);
    /// theID's background under every hue, when the registry has exactly that one.
    void insertUnderEveryHue(int theID);

    const RVBackgroundStrategy myStrategy;
    const RVProductContext myContext;
    std::map<int, RVTemplateList> myHueTable;
    RVTemplateList myAllBackgrounds;
};
