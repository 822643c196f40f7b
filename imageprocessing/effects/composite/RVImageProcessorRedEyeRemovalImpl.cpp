/*
 * Detects red eyes on a reduced RGB32 copy and corrects them in the full-size picture through the
 * redeye library. result() prepares both pictures; removeRedEyes() picks one of three searches
 * from the stored eye rectangle, gathers the regions in one list and hands that to the correction.
 * The eye rectangle has to be set before result() runs, since it decides which search is taken.
 */
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemovalImpl.h"

#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "redeye/RedEye.h"

#include <array>
#include <cstring>

namespace {
const QSize SEARCH_SIZE(1024, 768);
const uint32_t FIRST_SEARCH_FLAGS = 0x5000000;
const uint32_t SECOND_SEARCH_FLAGS = 0x2000000;
const uint32_t NEAREST_SEARCH_FLAGS = 0x7000000;
const int32_t NEAREST_RADIUS = 75;

/// theImage's descriptor, which lets the library write its pixels; theFullSize for a
/// reduced copy.
ReImage describe(QImage &theImage, const QSize &theFullSize = QSize(0, 0))
{
    ReImage image;
    // Zeroed first, so fields not set below reach the library as 0.
    std::memset(&image, 0, sizeof image);
    image.size = sizeof image;
    image.width = theImage.width();
    image.height = theImage.height();
    image.pixelFormat = RE_PIXEL_FORMAT_RGB32;
    image.bytesPerLine = int32_t(theImage.bytesPerLine());
    // The non-const bits() detaches shared pixels. A 1024 x 768 photo needs this, because scaling
    // to the same size returns a shared image and the search would otherwise work on the picture
    // to be corrected. The descriptor borrows the pointer, so theImage must outlive it and stay
    // unassigned.
    image.bits = theImage.bits();
    image.fullWidth = theFullSize.width();
    image.fullHeight = theFullSize.height();
    return image;
}

/// theRect with each corner scaled by the reduced size over the full size, truncated.
QRect reducedRect(const QRect &theRect, const QSize &theFull, const QSize &theReduced)
{
    if (theRect.isNull())
        return QRect();
    // For 4000 x 3000 reduced to 1024 x 768 both factors are 0.256, so columns 1001 to 1100 become
    // 256 to 281. Equal corners stay equal, which keeps a one-pixel rectangle one pixel wide.
    const double horizontal = double(theReduced.width()) / theFull.width();
    const double vertical = double(theReduced.height()) / theFull.height();
    return QRect(QPoint(int(theRect.left() * horizontal), int(theRect.top() * vertical)),
                 QPoint(int(theRect.right() * horizontal), int(theRect.bottom() * vertical)));
}

/// The region lists of one run, emptied (entries freed) at its end in this order. The two
/// spare lists stay empty; the library's callers keep six.
struct RegionLists
{
    RegionLists()
    {
        // An empty circular list is a head linked to itself; the library calls need this state
        // before the first use.
        for (ReListHead *list : order())
            list->next = list->previous = list;
    }
    ~RegionLists()
    {
        for (ReListHead *list : order())
            ReListEmpty(list);
    }
    // Copied heads would still link to the original's entries, and both destructors would then
    // empty them.
    RegionLists(const RegionLists &) = delete;
    RegionLists &operator=(const RegionLists &) = delete;

    std::array<ReListHead *, 6> order() { return {&main, &nearest, &region, &firstSpare, &second, &secondSpare}; }

    ReListHead main;
    ReListHead nearest;
    ReListHead region;
    ReListHead firstSpare;
    ReListHead second;
    ReListHead secondSpare;
};
} // namespace

RVImageProcessorRedEyeRemovalImpl::RVImageProcessorRedEyeRemovalImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Rote Augen Korrektur"))
{
}

RVImageProcessorRedEyeRemovalImpl::~RVImageProcessorRedEyeRemovalImpl() = default;

void RVImageProcessorRedEyeRemovalImpl::setEyeParameters(const QRect &theRect, bool thePointFlag)
{
    myEyeRect = theRect;
    myPointFlag = thePointFlag;
}

bool RVImageProcessorRedEyeRemovalImpl::removed() const
{
    return myRemoved.load();
}

void RVImageProcessorRedEyeRemovalImpl::cancel()
{
    myRemoved.store(false);
    RVImageProcessorImpl::cancel();
}

QImage RVImageProcessorRedEyeRemovalImpl::result()
{
    // Cleared at the start, so the grey path below does not report the outcome of an earlier run.
    myRemoved.store(false);
    const QImage source = sourceImage();
    if (source.allGray()) {
        emit finished(false);
        return source;
    }
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Fitted with its proportions kept: 3000 x 4000 becomes 576 x 768, and a smaller photo is
    // enlarged. Smooth scaling may change the format, hence the second conversion to the RGB32
    // that describe() declares.
    QImage reduced =
        image.scaled(SEARCH_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    // Stored before finished() is emitted, so receivers see the value of this run.
    myRemoved.store(removeRedEyes(image, reduced));
    emit finished(false);
    return image;
}

bool RVImageProcessorRedEyeRemovalImpl::removeRedEyes(QImage &theImage, QImage &theReduced) const
{
    const QRect search = reducedRect(myEyeRect, theImage.size(), theReduced.size());
    ReImage full = describe(theImage);
    ReImage reduced = describe(theReduced, theImage.size());
    // The settings carry the full picture's descriptor along with each search on the reduced one,
    // so full must live until the last detection call.
    ReDetectSettings settings {sizeof(ReDetectSettings), 0, &full};
    const QRect &eye = myEyeRect;
    std::array<int32_t, 4> block {eye.left(), eye.top(), eye.right(), eye.bottom()};
    // About square (within a fifth, in whole pixels): one eye.
    const bool round = 5 * std::abs(eye.width() - eye.height()) < eye.height();
    // Shape, size and block are in full-size pixels, unlike the search rectangle. An eye of 59 x
    // 50 counts as round (45 < 50), one of 60 x 50 as oblong (50 < 50 fails). The options point
    // into block, which must outlive the call.
    const ReRegionOptions options {
        round ? RE_SHAPE_ROUND : RE_SHAPE_OBLONG, theImage.width(), theImage.height(), 0, 1, 0, block.data()};
    RegionLists lists;
    ReListEmpty(&lists.main);
    bool correct = false;
    if (search.isNull()) {
        // A status of 0 counts as success. Both passes run whatever the first returns, and one
        // success is enough to go on to the correction.
        const bool first = ReDetectAutoEx(&reduced, &settings, nullptr, 0, 0, FIRST_SEARCH_FLAGS, &lists.main) == 0;
        const bool second = ReDetectAutoEx(&reduced, &settings, nullptr, 0, 0, SECOND_SEARCH_FLAGS, &lists.second) == 0;
        ReListMerge(&lists.main, &lists.second);
        correct = first || second;
    } else if (search.width() == 1 && search.height() == 1) {
        const RePoint point {(search.left() + search.right()) / 2, (search.top() + search.bottom()) / 2};
        correct = ReDetectNearest(&reduced, &point, NEAREST_RADIUS, 0, 0, NEAREST_SEARCH_FLAGS, &lists.nearest) == 0;
        ReListMerge(&lists.main, &lists.nearest);
    } else {
        ReListEmpty(&lists.main);
        ReDetectAutoEx(&reduced, &settings, &options, 0, 0, FIRST_SEARCH_FLAGS, &lists.region);
        ReListMerge(&lists.main, &lists.region);
        correct = true;
    }
    // The correction is skipped when the search failed. The lists are emptied after this
    // expression has been evaluated, so main is still filled while it is read.
    return correct && ReCorrectRegions(&full, &lists.main, 0, 0, 0) == 0;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorRedEyeRemovalImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorRedEyeRemoval>(theSource);
}

void RVImageProcessorRedEyeRemovalImpl::adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const
{
    // The cast holds because previewProcessor() creates this very type. A set rectangle selects
    // the region search instead of the automatic one of a null rectangle.
    static_cast<RVImageProcessorRedEyeRemovalImpl &>(thePreview).setEyeParameters(theSource.rect(), false);
}
