/*
 * Checks the two order icons laid over the single image view: their pictures, when they show and
 * where the view draws them. The icons belong to one instance shared by the whole process, so
 * visibility left by one test is still there in the next. update() compares the current photo of
 * "MainSelection" with the paths in the marked and handed-over lists, and the tests set up both
 * sides before calling it. The last test puts the icons into a real view and measures them on
 * screen.
 */
#include "viewer/window/RVSingleImageViewAdditions.h"

#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewer/tests/window/VDThumbnailFixture.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QtTest/QTest>

namespace {

// Relies on the order of items(), handed over first and marked second, which
// ItemsComeHandedOverFirstAtThirtyTwoPixels checks.
QGraphicsItem *handedOverItem()
{
    return RVSingleImageViewAdditions::instance()->items().at(0).first;
}

QGraphicsItem *markedItem()
{
    return RVSingleImageViewAdditions::instance()->items().at(1).first;
}

/// The bounding box of theColour's pixels in theImage; empty without any.
QRect colourBox(const QImage &theImage, const QColor &theColour)
{
    // A default QRect is null, and uniting it with another gives that other, so the first hit
    // starts the box. Hits at (3, 4) and (10, 6) give a box at (3, 4) of 8 × 3 pixels.
    QRect box;
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            if (theImage.pixelColor(x, y) == theColour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

/// Two photos in "MainSelection"; the first is current.
class RVSingleImageViewAdditionsTest : public VDThumbnailFixture
{
protected:
    void SetUp() override
    {
        VDThumbnailFixture::SetUp();
        myPhotos = show(
            QStringLiteral("MainSelection"),
            copyPhotos(QStringLiteral("main"), {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")}));
        // A failed assertion here keeps the test body from running and first() from being called
        // on an empty list.
        ASSERT_EQ(myPhotos.size(), 2);
        VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"))->setCurrentPhotoTo(myPhotos.first());
        myPath = myPhotos.first()->fileInfo().absoluteFilePath();
    }

    QList<const VDPhoto *> myPhotos;
    // Absolute path of the current photo, in the form in which the order lists hold it.
    QString myPath;
};

TEST_F(RVSingleImageViewAdditionsTest, ItemsComeHandedOverFirstAtThirtyTwoPixels)
{
    const QList<QPair<QGraphicsItem *, QPointF>> items = RVSingleImageViewAdditions::instance()->items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).second, QPointF(0, 0));
    // The offset equals the icon width, so the two stand side by side without a gap.
    EXPECT_EQ(items.at(1).second, QPointF(32, 0));
    // The items are handed out as QGraphicsItem, so this cast holds only while they really are
    // pixmap items.
    const QImage handedOver = static_cast<QGraphicsPixmapItem *>(items.at(0).first)->pixmap().toImage();
    const QImage marked = static_cast<QGraphicsPixmapItem *>(items.at(1).first)->pixmap().toImage();
    EXPECT_EQ(handedOver.size(), QSize(32, 32));
    EXPECT_EQ(handedOver.pixelColor(16, 16), ourBookedColour);
    // The marked icon's picture is 48 × 48.
    EXPECT_EQ(marked.size(), QSize(32, 32));
    EXPECT_EQ(marked.pixelColor(16, 16), ourNotepadColour);
    EXPECT_EQ(RVSingleImageViewAdditions::instance(), RVSingleImageViewAdditions::instance());
}

TEST_F(RVSingleImageViewAdditionsTest, UpdateShowsTheCurrentPhotosOrderState)
{
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    struct Case
    {
        QString marked;
        QString handedOver;
        bool markedShown;
        bool handedOverShown;
    };
    const QString other = myPhotos.at(1)->fileInfo().absoluteFilePath();
    // An icon shows only if its own list holds the current photo. The second photo's path in both
    // lists therefore shows nothing, and neither does the right path in the wrong case.
    const Case cases[] = {
        {QString(), QString(), false, false},
        {myPath, QString(), true, false},
        {QString(), myPath, false, true},
        {myPath, myPath, true, true},
        {other, other, false, false},
        // Paths are compared exactly.
        {myPath.toUpper(), myPath.toLower(), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.marked.toStdString() << " | " << c.handedOver.toStdString());
        // The registry outlives each round, so without clearing, a path added for one case would
        // still count in the next.
        lists->clear(ourMarkedList);
        lists->clear(ourHandedOverList);
        // An empty string stands for an empty list; it is not added as a path.
        if (!c.marked.isEmpty())
            lists->add(ourMarkedList, c.marked);
        if (!c.handedOver.isEmpty())
            lists->add(ourHandedOverList, c.handedOver);
        RVSingleImageViewAdditions::instance()->update();
        EXPECT_EQ(markedItem()->isVisible(), c.markedShown);
        EXPECT_EQ(handedOverItem()->isVisible(), c.handedOverShown);
    }
}

TEST_F(RVSingleImageViewAdditionsTest, EmptyMainSelectionHidesBoth)
{
    RVStringListFileRegistry::instance()->add(ourMarkedList, myPath);
    RVStringListFileRegistry::instance()->add(ourHandedOverList, myPath);
    RVSingleImageViewAdditions::instance()->update();
    // Both icons must first have a reason to show, or their absence at the end would prove
    // nothing.
    ASSERT_TRUE(markedItem()->isVisible());

    VDImageCollection::instance()->clearCollection();
    // The order lists still hold myPath afterwards, so the icons can vanish only because the
    // selection has no photo left.
    VDPhotoListManager::instance()->reloadList(QStringLiteral("MainSelection"));
    ASSERT_TRUE(VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"))->photoList().isEmpty());
    RVSingleImageViewAdditions::instance()->update();
    EXPECT_FALSE(markedItem()->isVisible());
    EXPECT_FALSE(handedOverItem()->isVisible());
}

TEST_F(RVSingleImageViewAdditionsTest, EachSlotSwitchesItsOwnIcon)
{
    RVSingleImageViewAdditions *additions = RVSingleImageViewAdditions::instance();
    additions->showMarkedForOrder(true);
    // Switching off before switching on gives the handed-over icon a real change, whatever state
    // an earlier test left behind. The marked icon must stay as it is through both calls.
    additions->showImageIsOrdered(false);
    additions->showImageIsOrdered(true);
    EXPECT_TRUE(markedItem()->isVisible());
    EXPECT_TRUE(handedOverItem()->isVisible());
    additions->showMarkedForOrder(false);
    EXPECT_FALSE(markedItem()->isVisible());
    EXPECT_TRUE(handedOverItem()->isVisible());
}

TEST_F(RVSingleImageViewAdditionsTest, IconsKeepTheirScreenSizeAtEveryZoom)
{
    RVSingleImageViewAdditions *additions = RVSingleImageViewAdditions::instance();
    additions->showMarkedForOrder(true);
    additions->showImageIsOrdered(true);
    RVSingleImageView view(nullptr, Qt::red, Qt::blue);
    view.resize(500, 400);
    view.setAdditionalItems(additions->items());
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    view.updatePixmap(photo);
    view.show();
    // The measurements below need a viewport that has its final size on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QList<QPair<QGraphicsItem *, QPointF>> items = additions->items();
    for (const double zoom : {12.5, 100.0, 800.0}) {
        SCOPED_TRACE(zoom);
        view.zoomTo(zoom);
        // deviceTransform() takes into account that an item may ignore the view's scaling, which
        // mapping through scene coordinates alone would miss.
        QCoreApplication::processEvents();
        // Where the view draws the icons, in viewport pixels.
        const QRectF handedOver =
            items.at(0).first->deviceTransform(view.viewportTransform()).mapRect(items.at(0).first->boundingRect());
        const QRectF marked =
            items.at(1).first->deviceTransform(view.viewportTransform()).mapRect(items.at(1).first->boundingRect());
        EXPECT_EQ(handedOver.size(), QSizeF(32, 32));
        EXPECT_EQ(marked.size(), QSizeF(32, 32));
        EXPECT_EQ(marked.topLeft(), handedOver.topLeft() + QPointF(32, 0));
    }
    // At 12.5 % the whole photo is in view: the icons show at its top-left corner.
    view.zoomTo(12.5);
    // At 12.5 % the 800 × 600 photo takes 100 × 75 pixels and fits into the 500 × 400 view.
    // Converting to RGB32 makes every pixel opaque, so it can equal the plain colours looked for.
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect handedOver = colourBox(shown, ourBookedColour);
    // The icons cover only 64 × 32 pixels of the photo's corner. Grey remains to their right and
    // below them, so the box still begins at the photo's true top-left corner.
    const QRect photoArea = colourBox(shown, QColor(Qt::gray));
    EXPECT_EQ(handedOver.size(), QSize(32, 32));
    EXPECT_EQ(handedOver.topLeft(), photoArea.topLeft());
    EXPECT_EQ(colourBox(shown, ourNotepadColour), handedOver.translated(32, 0));

    // Out of the view's scene, which would delete them with the image.
    view.setAdditionalItems({});
}
