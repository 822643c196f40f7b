/*
 * Paints one photo of a thumbnail view. As long as the thumbnail is not cached, the standard
 * painting shows what the model supplies. After that an unsorted list gets the standard item with
 * markers and a selection frame on top, while a sorted list is drawn entirely here, with a line
 * below the image that shows the value it is sorted by. The view mode decides the frame's colour,
 * and the photo list name decides which list's sorting counts. The geometry is worked out in
 * static helpers, each taking the rectangles the earlier ones returned.
 */
#include "viewer/window/VDPhotoThumbnailDelegate.h"

#include "core/text/RVStringListFileRegistry.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/views/RVRenderFunctions.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// paintMarkers looks up the photo's path in the lists of these two names.
const QString MARKED_FOR_ORDER = QStringLiteral("meineVorgemerktenFotos");
const QString HANDED_OVER = QStringLiteral("tempBestell");
const int FRAME_WIDTH = 3;
// Yellow captions read on it; close to the full-screen black.
const QColor DARK_GROUND(32, 32, 32);
const QColor LIGHT_TEXT(224, 224, 224);

/// The image a decoration value holds; null when it holds none.
QImage decorationImage(const QVariant &theDecoration)
{
    // An icon or any other type gives a null image, which sends paint down the standard path.
    if (theDecoration.userType() == QMetaType::QImage)
        return theDecoration.value<QImage>();
    if (theDecoration.userType() == QMetaType::QPixmap)
        return theDecoration.value<QPixmap>().toImage();
    return QImage();
}

} // namespace

// The view argument is not used. The list name stays "MainSelection" until setPhotoListName
// changes it.
VDPhotoThumbnailDelegate::VDPhotoThumbnailDelegate(QAbstractItemView *, QWidget *theParent, VDListViewMode theMode)
    : QStyledItemDelegate(theParent)
    , myMode(theMode)
    , myPhotoListName(QStringLiteral("MainSelection"))
{
}

// Affects the colour of the selection frame at the next paint; it does not itself request a
// repaint.
void VDPhotoThumbnailDelegate::setMode(VDListViewMode theMode)
{
    myMode = theMode;
}

void VDPhotoThumbnailDelegate::setPhotoListName(const QString &theName)
{
    myPhotoListName = theName;
}

// Returns null when the item carries no pointer. The pointer's real type cannot be checked, so the
// model must store a VDPhoto pointer, turned into void *, under Qt::UserRole.
VDPhoto *VDPhotoThumbnailDelegate::photoAt(const QModelIndex &theIndex)
{
    const QVariant value = theIndex.data(Qt::UserRole);
    if (!value.isValid() || !value.canConvert<void *>())
        return nullptr;
    return static_cast<VDPhoto *>(value.value<void *>());
}

void VDPhotoThumbnailDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                     const QModelIndex &theIndex) const
{
    // The image comes from the model, so painting does not load it; the photo's pixel map is only
    // asked whether the size is present.
    const QImage cached = decorationImage(theIndex.data(Qt::DecorationRole));
    VDPhoto *photo = photoAt(theIndex);
    // Until the loading thread has cached the thumbnail the model's placeholder is all there is.
    if (cached.isNull() || !photo ||
        !photo->vdPixelMap(false)->sizeIsAlreadyPresent(theIndex.data(Qt::SizeHintRole).toSize())) {
        QStyledItemDelegate::paint(thePainter, theOption, theIndex);
        return;
    }
    // The helpers change the pen, the brush and a render hint; without save and restore these
    // would leak into the items painted next.
    thePainter->save();
    if (VDPhotoListManager::instance()->isSorted(myPhotoListName)) {
        paintSorted(thePainter, theOption, theIndex, photo, cached);
    } else {
        // The standard painting fills the item, so the markers and the frame must follow it and
        // are placed by the whole item rectangle.
        QStyledItemDelegate::paint(thePainter, theOption, theIndex);
        paintMarkers(thePainter, theOption.rect, theIndex, photo);
        paintSelection(thePainter, theOption, theOption.rect, FRAME_WIDTH);
    }
    thePainter->restore();
}

// Draws the item without the standard painting. The frame comes last because its width depends on
// how wide the information line turned out.
void VDPhotoThumbnailDelegate::paintSorted(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                           const QModelIndex &theIndex, VDPhoto *thePhoto,
                                           const QImage &theCached) const
{
    const QRect item = theOption.rect;
    const QRect area = imageArea(item);
    // The cached thumbnail is drawn smaller rather than asking the pixel map for a copy of
    // this size, which would add a copy of no standard size to the cache with every paint.
    const QRect image = centredImageRect(area, theCached.size().scaled(area.size(), Qt::KeepAspectRatio));
    thePainter->setRenderHint(QPainter::SmoothPixmapTransform);
    thePainter->drawImage(image, theCached);
    paintMarkers(thePainter, image, theIndex, thePhoto);
    const int infoWidth = paintAdditionalInformation(thePainter, infoLine(item, image), thePhoto);
    paintSelection(thePainter, theOption, selectionFrame(item, image, infoWidth), FRAME_WIDTH);
}

QRect VDPhotoThumbnailDelegate::imageArea(const QRect &theItem)
{
    // Leaves 3 pixels at the left, right and top and 19 at the bottom for the information line. An
    // item of 160 by 160 gives an area of 154 by 138.
    return QRect(theItem.x() + 3, theItem.y() + 3, theItem.width() - 6, theItem.height() - 22);
}

void VDPhotoThumbnailDelegate::setDarkGround(QAbstractItemView &theView)
{
    // Works on a copy of the view's palette, so the roles not named here keep their colours.
    QPalette palette = theView.palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, DARK_GROUND);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, LIGHT_TEXT);
    theView.setPalette(palette);
}

// Takes the same margin off opposite sides. An image of 154 by 115 in an area of 154 by 138 gets
// 11 above and below, so the result is 116 high: an odd remainder makes it one pixel larger than
// asked.
QRect VDPhotoThumbnailDelegate::centredImageRect(const QRect &theArea, const QSize &theImageSize)
{
    const int dx = (theArea.width() - theImageSize.width()) / 2;
    const int dy = (theArea.height() - theImageSize.height()) / 2;
    return theArea.adjusted(dx, dy, -dx, -dy);
}

// Sits directly below the image and not at the bottom of the item, so the text stays close to a
// flat picture. It keeps 6 pixels free on either side: an item 160 wide at 0 gives 6 to 153, since
// the right edge is inclusive.
QRect VDPhotoThumbnailDelegate::infoLine(const QRect &theItem, const QRect &theImage)
{
    QRect line;
    line.setLeft(theItem.x() + 6);
    line.setRight(theItem.x() + (theItem.width() - 6) - 1);
    line.setTop(theImage.bottom());
    line.setHeight(16);
    return line;
}

// Encloses the image and the 16-pixel line below it. An image 80 wide at x 40 gives a frame from
// 38 with width 83.
QRect VDPhotoThumbnailDelegate::selectionFrame(const QRect &theItem, const QRect &theImage, int theInfoWidth)
{
    QRect frame(int(theImage.left() - 1.5), int(theImage.top() - 1.5), theImage.width() + 3, theImage.height() + 19);
    if (theInfoWidth > frame.width()) {
        // A wider text widens the frame, centred on the item: text of 120 in an item 160 wide at 0
        // starts at int(-1.5 + 20) = 18. setLeft alone keeps the right edge, so the width must be
        // set after it.
        frame.setLeft(int((theItem.x() - 1.5) + (theItem.width() - theInfoWidth) / 2));
        frame.setWidth(theInfoWidth);
    }
    return frame;
}

// Draws nothing for an unselected item. The pen is a changed copy of the painter's current one,
// and the caller restores the painter.
void VDPhotoThumbnailDelegate::paintSelection(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                              const QRect &theRect, int theWidth) const
{
    if (!(theOption.state & QStyle::State_Selected))
        return;
    QPen pen = thePainter->pen();
    pen.setWidth(theWidth);
    switch (myMode) {
    case SOURCE_VIEW:
        pen.setColor(Qt::yellow);
        break;
    case TARGET_VIEW:
        pen.setColor(Qt::green);
        break;
    case MAIN_VIEW:
        pen.setBrush(theOption.palette.brush(QPalette::Highlight));
        break;
    }
    thePainter->setPen(pen);
    // With a brush left over from earlier painting, drawRect would fill the frame and cover the
    // image.
    thePainter->setBrush(Qt::NoBrush);
    thePainter->drawRect(theRect);
}

void VDPhotoThumbnailDelegate::paintImage(QPainter *thePainter, const QRect &theRect, const QModelIndex &,
                                          const QString &theIconId) const
{
    const QPixmap icon = RVGUIWidgetsConfig::loadIconById(theIconId).pixmap(QSize(32, 32), QIcon::Normal, QIcon::Off);
    // Puts the icon in the top right corner, using the width the icon really has, which can be
    // less than the 32 requested.
    thePainter->drawPixmap(QPoint(theRect.right() - icon.width(), theRect.top()), icon);
}

// Both icons go to the same corner, so for a photo in both lists the second is drawn over the
// first. The lists are asked at each paint, so a change shows at the next one.
void VDPhotoThumbnailDelegate::paintMarkers(QPainter *thePainter, const QRect &theRect, const QModelIndex &theIndex,
                                            VDPhoto *thePhoto) const
{
    const QString path = thePhoto->absoluteFilePath();
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    if (lists->listContains(MARKED_FOR_ORDER, path))
        paintImage(thePainter, theRect, theIndex, QStringLiteral("ico_booked_order"));
    if (lists->listContains(HANDED_OVER, path))
        paintImage(thePainter, theRect, theIndex, QStringLiteral("ico_selected_picture"));
}

// Draws the value the list is sorted by and returns the width the renderer reports, from which
// selectionFrame decides whether to widen the frame. Ascending and descending orders show the same
// value.
int VDPhotoThumbnailDelegate::paintAdditionalInformation(QPainter *thePainter, const QRect &theRect,
                                                         VDPhoto *thePhoto) const
{
    VDMetaData *metaData = thePhoto->vdMetaData();
    RVRenderFunctions *render = RVRenderFunctions::instance();
    switch (VDPhotoListManager::instance()->sortCriterion(myPhotoListName)) {
    case VDPhotoListManager::SORT_BY_STAR_RATING:
    case VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING: {
        const int rating = metaData->adobePhotoRating();
        // A rating outside 0 to 5 draws no stars and reports width 0, so the frame keeps to the
        // image.
        return rating < 0 || rating > 5 ? 0 : render->renderRating(*thePainter, theRect, rating, Qt::AlignHCenter);
    }
    case VDPhotoListManager::SORT_BY_FILE_NAME:
    case VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME:
        return render->renderText(*thePainter, theRect, metaData->fileName(), Qt::AlignHCenter);
    case VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL:
    case VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL:
        return render->renderText(*thePainter, theRect,
                                  metaData->dateTimeOriginal().toString(QStringLiteral("dd.MM.yy hh.mm")),
                                  Qt::AlignHCenter);
    case VDPhotoListManager::SORT_NONE:
        break;
    }
    return 0;
}
