/*
 * Paints a category group as a column of its templates' pictures, one below the other with a
 * slight overlap. thumbnail() gets the group from the row of an RVCategoryGroupListModel, divides
 * the height evenly, draws the cached pictures and adds the multicolour icon where the last
 * template calls for it. thumbnailSize() and calculateTotalUsedHeight() work out the same stacking
 * from the cache's sizes without painting. The cache key carries default calendar parameters, so
 * no colour schema plays a part.
 */
#include "templates/pickers/RVCategoryGroupListDelegate.h"

#include "calendar/parameters/RVCalendariumParameters.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "templates/model/RVTemplate.h"
#include "templates/pickers/RVCategoryGroupListModel.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QPainter>

namespace {

// Pixels by which a picture covers the one above; the painting and the height calculation must use
// the same value.
const int OVERLAP = 2;
const int MINIMUM_STYLE_SHEETS = 5;
// For this product type the pictures are requested on black, otherwise on white.
const RVProductTypeEnum ON_BLACK = RVProductTypeEnum(106);

QImage multicolorIcon()
{
    // GUI resources outlive main's locals; only the GUI thread paints.
    static QImage *theIcon = new QImage;
    // An image that failed to load stays null, so the next call tries again.
    if (theIcon->isNull())
        *theIcon = RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_multicolor"), 'a');
    return *theIcon;
}

} // namespace

RVCategoryGroupListDelegate::RVCategoryGroupListDelegate(QObject *theParent)
    : RVContentListDelegate(theParent)
{
}

RVCategoryGroupListDelegate::~RVCategoryGroupListDelegate() = default;

QImage RVCategoryGroupListDelegate::thumbnail(const QSize &theSize, const QModelIndex &theIndex) const
{
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(Qt::black);
    const auto *model = qobject_cast<const RVCategoryGroupListModel *>(theIndex.model());
    const RVTemplateList templates = model ? model->templatesAt(theIndex.row()) : RVTemplateList();
    // Returning here also protects the division by the number of templates below; the result is a
    // plain black image.
    if (templates.isEmpty())
        return image;
    // Integer division: three templates in a height of 100 get 33 each.
    const QSize item(theSize.width(), theSize.height() / templates.size());
    const QColor background = myProductType.type() == ON_BLACK ? Qt::black : Qt::white;
    QPainter painter(&image);
    int y = 0;
    for (RVTemplate *each : templates) {
        const RVTemplateThumbnailContext key(each, item, myProductType, myPageType, RVCalendariumParameters(),
                                             background);
        const QImage picture = RVTemplateThumbnailCache::instance()->thumbnail(key, RVBackgroundJobPriorityNormal);
        // Centred sideways, since a picture may be narrower than the space it was requested for.
        painter.drawImage(int((theSize.width() - picture.width()) * 0.5), y, picture);
        // Advances by the picture's real height rather than the share: pictures 33 high start at
        // 0, 31 and 62.
        y += picture.height() - OVERLAP;
    }
    if (drawMultiColorHint(templates))
        drawMulticolorHint(&painter, image.size());
    return image;
}

QSize RVCategoryGroupListDelegate::thumbnailSize(RVTemplate *theTemplate, const QSize &theSize) const
{
    const RVTemplateThumbnailContext key(theTemplate, theSize, myProductType, myPageType, RVCalendariumParameters(),
                                         Qt::white);
    return RVTemplateThumbnailCache::instance()->thumbnailSize(key);
}

int RVCategoryGroupListDelegate::calculateTotalUsedHeight(const RVTemplateList &theTemplates,
                                                          const QSize &theSize) const
{
    // Starting with one overlap makes up for the first picture, which covers nothing: two pictures
    // 50 high give 2 + 48 + 48 = 98.
    int height = OVERLAP;
    for (RVTemplate *each : theTemplates)
        height += thumbnailSize(each, theSize).height() - OVERLAP;
    return height;
}

bool RVCategoryGroupListDelegate::drawMultiColorHint(const RVTemplateList &theTemplates) const
{
    if (theTemplates.isEmpty())
        return false;
    // The last template alone decides, which is the one painted lowest. Five style sheets are
    // enough and four are not, unless it is a layout-only template.
    const RVTemplate *last = theTemplates.last();
    return last->availableCssSheets().keys().size() >= MINIMUM_STYLE_SHEETS || last->isLayoutOnlyTemplate();
}

void RVCategoryGroupListDelegate::drawMulticolorHint(QPainter *thePainter, const QSize &theSize) const
{
    const QImage icon = multicolorIcon();
    if (icon.isNull())
        return;
    const QRect target = multicolorTargetHintRect(icon.size(), theSize);
    // Saved and restored so that the render hint does not stay set on the caller's painter.
    thePainter->save();
    thePainter->setRenderHint(QPainter::SmoothPixmapTransform);
    thePainter->drawImage(target, icon.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    thePainter->restore();
}

// Fits the icon into half the target's width and height, then puts 80% of the free width to its
// left and 85% of the free height above it. A 64 x 64 icon on 200 x 100 is fitted into 100 x 50 as
// 50 x 50, with left 150 * 8 / 10 = 120 and top 50 * 17 / 20 = 42, rounded down.
QRect RVCategoryGroupListDelegate::multicolorTargetHintRect(const QSize &theIconSize, const QSize &theTargetSize)
{
    const QSize half(qRound(theTargetSize.width() / 2.0), qRound(theTargetSize.height() / 2.0));
    const QSize fitted = theIconSize.scaled(half, Qt::KeepAspectRatio);
    // Multiplying before dividing matters: in integers 8 / 10 alone would be 0.
    const int left = (theTargetSize.width() - fitted.width()) * 8 / 10;
    const int top = (theTargetSize.height() - fitted.height()) * 17 / 20;
    return QRect(QPoint(left, top), fitted);
}
