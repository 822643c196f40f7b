/*
 * Keeps two icon items for the single-image view and switches them by the order state of the
 * current photo. update() looks up the photo's path in two stored lists and sets both icons from
 * the answers. The two show slots set one icon directly, which holds until the next update().
 */
#include "viewer/window/RVSingleImageViewAdditions.h"

#include "core/text/RVStringListFileRegistry.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDPhoto.h"

#include <QGraphicsPixmapItem>

namespace {

// The spelling decides the order of items(): "bookedForOrder" sorts before "markedForOrder", so
// the handed-over item comes first.
const QString MARKED_KEY = QStringLiteral("markedForOrder");
const QString HANDED_OVER_KEY = QStringLiteral("bookedForOrder");
const int ICON_SIDE = 32;

/// The icon at exactly 32 × 32 pixels, whatever size its picture has.
QGraphicsPixmapItem *iconItem(const QString &theIconId)
{
    const QSize side(ICON_SIDE, ICON_SIDE);
    // An icon may deliver a smaller pixmap than asked for, so a 16 × 16 picture is stretched to
    // fill the square that the offsets count on.
    const QPixmap pixmap = RVGUIWidgetsConfig::loadIconById(theIconId)
                               .pixmap(side, QIcon::Normal, QIcon::Off)
                               .scaled(side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return new QGraphicsPixmapItem(pixmap);
}

} // namespace

RVSingleImageViewAdditions *RVSingleImageViewAdditions::instance()
{
    static auto *theInstance = new RVSingleImageViewAdditions;
    return theInstance;
}

RVSingleImageViewAdditions::RVSingleImageViewAdditions()
{
    // Offset by one icon side, so the two icons do not overlap when both are shown. Graphics items
    // are visible from the start, so both show until update() or a slot hides them.
    myItems.insert(MARKED_KEY,
                   qMakePair(static_cast<QGraphicsItem *>(iconItem(QStringLiteral("ico_notepad_selected"))),
                             QPointF(ICON_SIDE, 0)));
    myItems.insert(
        HANDED_OVER_KEY,
        qMakePair(static_cast<QGraphicsItem *>(iconItem(QStringLiteral("ico_booked_order"))), QPointF(0, 0)));
}

QList<QPair<QGraphicsItem *, QPointF>> RVSingleImageViewAdditions::items() const
{
    return myItems.values();
}

void RVSingleImageViewAdditions::setItemVisible(const QString &theKey, bool theShow)
{
    // An unknown key is ignored.
    const auto item = myItems.constFind(theKey);
    if (item != myItems.constEnd())
        item->first->setVisible(theShow);
}

void RVSingleImageViewAdditions::showMarkedForOrder(bool theShow)
{
    setItemVisible(MARKED_KEY, theShow);
}

void RVSingleImageViewAdditions::showImageIsOrdered(bool theShow)
{
    setItemVisible(HANDED_OVER_KEY, theShow);
}

void RVSingleImageViewAdditions::update()
{
    const VDPhoto *photo = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"))->currentPhoto();
    if (!photo) {
        showMarkedForOrder(false);
        showImageIsOrdered(false);
        return;
    }
    // The lists are searched by absolute path, so entries have to be stored in that same form.
    const QString path = photo->absoluteFilePath();
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    // The two lookups are independent: a photo in both lists shows both icons.
    showMarkedForOrder(lists->listContains(QStringLiteral("meineVorgemerktenFotos"), path));
    showImageIsOrdered(lists->listContains(QStringLiteral("tempBestell"), path));
}
