#pragma once

#include "core/geometry/RVOrientation.h"
#include "productproperties/geometry/RVMargins.h"
#include "rvproductproperties_export.h"

#include <QPoint>
#include <QSize>

#include <atomic>

/*
 * The size of a page, in tenths of a millimetre: the usable (trimmed) size, the bleed
 * around it, the safety margins inside it, the orientation class of the product type and
 * the extra width of a clamp binding. The total size, which SVG templates must match
 * exactly, is the usable size plus the bleed; safety margins and clamp extra stay out.
 *
 * Copies are counted process-wide; every 100th writes a debug line.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageSizeSpec
{
public:
    RVPageSizeSpec(const QSize &theUsableSize, const RVMargins &theBleedMargins, const RVMargins &theSafetyMargins,
                   const RVOrientation &theOrientation, int theHorizontalClampExtra);
    RVPageSizeSpec(const RVPageSizeSpec &theOther);
    RVPageSizeSpec &operator=(const RVPageSizeSpec &theOther) = default;

    const QSize &usableSize() const { return myUsableSize; }
    const RVMargins &bleedMargins() const { return myBleedMargins; }
    const RVMargins &safetyMargins() const { return mySafetyMargins; }
    const RVOrientation &orientation() const { return myOrientation; }
    int horizontalClampExtra() const { return myHorizontalClampExtra; }

    /// Usable width + left + right bleed, usable height + top + bottom bleed.
    QSize totalSize() const;
    /// (left bleed, top bleed): where the usable page starts inside the total page.
    QPoint topLeftOffsetOfUsablePrintArea() const;

private:
    static std::atomic<quint64> ourCopyCount;

    QSize myUsableSize;
    RVMargins myBleedMargins;
    RVMargins mySafetyMargins;
    RVOrientation myOrientation;
    int myHorizontalClampExtra;
};
