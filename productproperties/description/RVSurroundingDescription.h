#pragma once

#include "enums/RVPageAlignment.h"
#include "enums/RVSurroundingType.h"
#include "productproperties/description/RVSurroundingKey.h"
#include "productproperties/pages/RVPageType.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QRect>
#include <QString>

/*
 * One surrounding of a product type description: an image of a kind (RVSurroundingType
 * flags, 0 for an invalid description) placed at a rectangle of the pages of some page types
 * and alignments, or of one page index, painted over the content or under it.
 *
 * Read from a "surrounding" element: "type" (keys, default "book"), "pageType" (default
 * "all"), "alignment" (default every alignment but full page), "pageNr" (default -1),
 * "paintOnTop" (default true), "hasbindingshade" (default false), "image" and the rectangle
 * attributes. A type of exactly FRAME applies to every page, whatever the element says.
 */
class RVPRODUCTPROPERTIES_EXPORT RVSurroundingDescription
{
public:
    RVSurroundingDescription() = default;
    /// The fields as given; the frame rule is not applied.
    RVSurroundingDescription(const RVSurroundingType &theSurroundingType, const RVPageType &thePageTypes,
                             const RVPageAlignment &theAlignments, int thePageNr, bool thePaintOnTop,
                             const QString &theImageResource, const QRect &theImageRect, bool theHasBindingShade);
    explicit RVSurroundingDescription(const QDomElement &theSurrounding);

    bool isValid() const { return mySurroundingType != SURROUNDING_TYPE_NONE; }
    RVSurroundingType surroundingType() const { return mySurroundingType; }
    const RVPageType &pageTypes() const { return myPageTypes; }
    RVPageAlignment alignments() const { return myAlignments; }
    int pageNr() const { return myPageNr; }
    bool paintOnTop() const { return myPaintOnTop; }
    const QString &imageResource() const { return myImageResource; }
    const QRect &imageRect() const { return myImageRect; }
    bool hasBindingShade() const { return myHasBindingShade; }

    /// Whether the surrounding applies to the page of thePageKey (RVSurroundingKey::isOkayFor).
    bool isSuitable(const RVSurroundingKey &thePageKey) const;

    bool operator==(const RVSurroundingDescription &theOther) const;
    bool operator!=(const RVSurroundingDescription &theOther) const { return !(*this == theOther); }
    /// Field by field: type, page types, alignments, page, paint on top, the rectangle's
    /// top, left, bottom and right, binding shade, image.
    bool operator<(const RVSurroundingDescription &theOther) const;

private:
    RVSurroundingType mySurroundingType = SURROUNDING_TYPE_NONE;
    RVPageType myPageTypes;
    RVPageAlignment myAlignments = RVPageAlignment(0);
    int myPageNr = -1;
    bool myPaintOnTop = true;
    QString myImageResource;
    QRect myImageRect;
    bool myHasBindingShade = false;
};
