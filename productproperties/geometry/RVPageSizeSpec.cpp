/*
 * Holds one page's measurements as plain values and derives the outer size from them on request.
 * Nothing is cached, so totalSize() sums afresh at each call. The only state shared between
 * objects is the copy counter, which the copy constructor alone raises.
 */
#include "productproperties/geometry/RVPageSizeSpec.h"

#include "productproperties/geometry/RVSaturation.h"
#include "productproperties/log/RVProductPropertiesLog.h"

namespace {

constexpr quint64 COPIES_PER_LOG_LINE = 100;

} // namespace

std::atomic<quint64> RVPageSizeSpec::ourCopyCount {0};

RVPageSizeSpec::RVPageSizeSpec(const QSize &theUsableSize, const RVMargins &theBleedMargins,
                               const RVMargins &theSafetyMargins, const RVOrientation &theOrientation,
                               int theHorizontalClampExtra)
    : myUsableSize(theUsableSize)
    , myBleedMargins(theBleedMargins)
    , mySafetyMargins(theSafetyMargins)
    , myOrientation(theOrientation)
    , myHorizontalClampExtra(theHorizontalClampExtra)
{
}

// A new field has to be added here by hand, while the defaulted assignment picks it up by itself
// and counts nothing.
RVPageSizeSpec::RVPageSizeSpec(const RVPageSizeSpec &theOther)
    : myUsableSize(theOther.myUsableSize)
    , myBleedMargins(theOther.myBleedMargins)
    , mySafetyMargins(theOther.mySafetyMargins)
    , myOrientation(theOther.myOrientation)
    , myHorizontalClampExtra(theOther.myHorizontalClampExtra)
{
    // fetch_add returns the value before the addition, so the 100th copy gets 99 back and logs
    // 100.
    const quint64 count = ourCopyCount.fetch_add(1, std::memory_order_relaxed) + 1;
    // qCDebug formats nothing unless debug lines of the category are switched on.
    if (count % COPIES_PER_LOG_LINE == 0)
        qCDebug(rvProductPropertiesLog).noquote() << QStringLiteral("RVPageSizeSpec__CC counts %1").arg(count);
}

QSize RVPageSizeSpec::totalSize() const
{
    // A usable width of 2100 with 30 of bleed on either side gives 2160.
    const QSize bleed = myBleedMargins.totalMarginWH();
    return QSize(RVSaturation::sum(myUsableSize.width(), bleed.width()),
                 RVSaturation::sum(myUsableSize.height(), bleed.height()));
}

QPoint RVPageSizeSpec::topLeftOffsetOfUsablePrintArea() const
{
    return myBleedMargins.topLeft();
}
