/*
 * Paints single items through the thumbnail delegate into an off-screen image and checks the
 * result pixel by pixel against exact geometry. A test first chooses the sort order of
 * "SourceList", then sets metadata or order lists, then fills the thumbnail cache, and finally
 * renders; the delegate reads that shared state while painting, so these steps have to come before
 * render(). The sort order decides the layout: date, name and rating add an info line below the
 * image, while an unsorted list has none. The last two tests check that painting neither decodes a
 * photo nor changes what the caches hold.
 */
#include "viewer/window/VDPhotoThumbnailDelegate.h"

#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/window/VDThumbnailFixture.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

const QSize ITEM_SIZE(220, 166);
// Offset inside the 260 × 220 canvas, so the item covers x 10 to 229 and y 20 to 185 and leaves a
// black margin on all sides. Paint that leaves the item can then be seen.
const QRect ITEM(10, 20, 220, 166);
// Cyan has no red, so the frame cannot pass the yellow test of yellowColumns(), and it differs
// from the marker and star colours of the fixture.
const QColor HIGHLIGHT(0, 255, 255);
const QColor BACKGROUND(Qt::black);

/// Whether theImage has a pixel of theColour inside theArea.
bool hasColour(const QImage &theImage, const QRect &theArea, const QColor &theColour)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. The comparison is exact, so a blended edge pixel does not count as a match.
    for (int y = theArea.top(); y <= theArea.bottom(); ++y) {
        for (int x = theArea.left(); x <= theArea.right(); ++x) {
            if (theImage.pixelColor(x, y) == theColour)
                return true;
        }
    }
    return false;
}

/// The columns of theArea that hold the info line's yellow (glyph edges blend); empty without.
QRect yellowColumns(const QImage &theImage, const QRect &theArea)
{
    // Starts empty; uniting an empty rectangle with another gives the other. The result spans from
    // the first to the last yellow column, gaps included: yellow at x = 20 and x = 50 gives a
    // width of 31. Its height is 1 at most, so only the horizontal values mean anything.
    QRect columns;
    for (int y = theArea.top(); y <= theArea.bottom(); ++y) {
        for (int x = theArea.left(); x <= theArea.right(); ++x) {
            const QColor pixel = theImage.pixelColor(x, y);
            // Looser than an exact match so that softened glyph edges count. The grey thumbnail
            // fails on its blue, the cyan frame on its red and the magenta star on its green.
            if (pixel.red() > 150 && pixel.green() > 150 && pixel.blue() < 80)
                columns |= QRect(x, theArea.top(), 1, 1);
        }
    }
    return columns;
}

bool hasYellow(const QImage &theImage, const QRect &theArea)
{
    return !yellowColumns(theImage, theArea).isEmpty();
}

} // namespace

/*
 * One photo of a real file whose thumbnails the decoder seam paints grey (at theSource's
 * aspect ratio), rendered by a delegate bound to "SourceList" into a black canvas.
 */
class VDPhotoThumbnailDelegateTest : public VDThumbnailFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first: it starts the environment and writes the icons before a photo
        // is imported or painted.
        VDThumbnailFixture::SetUp();
        useFolder(copyPhotos(QStringLiteral("one"), {QStringLiteral("Canon_40D.jpg")}));
        myDelegate.setPhotoListName(QStringLiteral("SourceList"));
    }

    /// The first photo of theFolder, shown in "SourceList", becomes the photo painted.
    void useFolder(const QString &theFolder) { myPhoto = show(QStringLiteral("SourceList"), theFolder).value(0); }

    /// Caches the thumbnail of the item size, at theSource's aspect ratio.
    void cacheThumbnail(const QSize &theSource = QSize(1000, 750))
    {
        // theSource is captured by value because the decoder keeps the function after this call
        // returns. A 1000 × 750 source in a 220 × 166 box is limited by its width and becomes 220
        // × 165.
        myDecoder.answer = [theSource](const QFileInfo &, const QSize &theBox) {
            QImage image(theSource.scaled(theBox, Qt::KeepAspectRatio), QImage::Format_RGB32);
            image.fill(Qt::gray);
            return image;
        };
        // Called for its side effect: asking for the size makes the decoder run and leaves the
        // result cached. The photo must already be the one to paint, so useFolder() comes first.
        myPhoto->vdPixelMap(false)->pixmap(ITEM_SIZE);
    }

    /// The item as the model gives it: the cached thumbnail, or thePlaceholder when none.
    QImage render(bool theSelected = true, const QImage &thePlaceholder = QImage())
    {
        return render(myDelegate, theSelected, thePlaceholder);
    }

    // Takes the delegate as a parameter so that a plain QStyledItemDelegate can paint the very
    // same item for comparison.
    QImage render(const QAbstractItemDelegate &theDelegate, bool theSelected, const QImage &thePlaceholder)
    {
        QStandardItemModel model;
        auto *item = new QStandardItem;
        // The variant holds a bare void pointer, which needs the const cast. The model stores the
        // address and does not own the photo.
        item->setData(QVariant::fromValue(const_cast<void *>(static_cast<const void *>(myPhoto))), Qt::UserRole);
        item->setData(ITEM_SIZE, Qt::SizeHintRole);
        // Asked before pixmap(), because pixmap() on a missing size would load it, as
        // cacheThumbnail() relies on. An uncached photo must stay uncached here.
        const bool cached = myPhoto->vdPixelMap(false)->sizeIsAlreadyPresent(ITEM_SIZE);
        item->setData(cached ? myPhoto->vdPixelMap(false)->pixmap(ITEM_SIZE) : thePlaceholder, Qt::DecorationRole);
        // The model takes ownership of the item, so nothing has to delete it.
        model.appendRow(item);

        QImage canvas(260, 220, QImage::Format_RGB32);
        // A new QImage has undefined pixels; without the fill the background checks would read
        // garbage.
        canvas.fill(BACKGROUND);
        QStyleOptionViewItem option;
        option.rect = ITEM;
        option.state = QStyle::State_Enabled | (theSelected ? QStyle::State_Selected : QStyle::State_None);
        option.palette.setBrush(QPalette::Highlight, HIGHLIGHT);
        option.decorationSize = ITEM_SIZE;
        QPainter painter(&canvas);
        theDelegate.paint(&painter, option, model.index(0, 0));
        return canvas;
    }

    VDPhotoFixtures::CountingDecoder myDecoder;
    // Set by useFolder() and null if the folder yields no photo. The helpers dereference it, so a
    // folder needs at least one photo the import accepts.
    const VDPhoto *myPhoto = nullptr;
    VDPhotoThumbnailDelegate myDelegate {nullptr, nullptr, MAIN_VIEW};
};

TEST_F(VDPhotoThumbnailDelegateTest, DateSortedItemPlacesImageLineAndFrame)
{
    VDPhotoListManager::instance()->sortByDateTimeOriginal(QStringLiteral("SourceList"));
    // A fixed date makes the caption predictable: it has to read "17.05.24 14.30", whose width is
    // measured below.
    myPhoto->vdMetaData()->setDateTimeOriginal(QDateTime(QDate(2024, 5, 17), QTime(14, 30)));
    cacheThumbnail();
    const QImage canvas = render();

    // The 220 × 165 thumbnail drawn at 192 × 144 in the area (13, 23, 214, 144): dx = 11.
    const QRect image(24, 23, 192, 144);
    EXPECT_EQ(VDPhotoThumbnailDelegate::imageArea(ITEM), QRect(13, 23, 214, 144));
    EXPECT_EQ(VDPhotoThumbnailDelegate::centredImageRect(QRect(13, 23, 214, 144), QSize(192, 144)), image);
    EXPECT_EQ(canvas.pixelColor(image.topLeft() + QPoint(5, 5)), QColor(Qt::gray));
    // The point (210, 146) lies 20 rows above the image's last row, 166, and so stays clear of the
    // info line that starts there.
    EXPECT_EQ(canvas.pixelColor(image.bottomRight() - QPoint(5, 20)), QColor(Qt::gray));
    // x = 18 is inside the item but left of the frame, so black here shows that selection does not
    // fill the item.
    EXPECT_EQ(canvas.pixelColor(image.left() - 6, image.center().y()), BACKGROUND);

    // The date line: 208 pixels wide from x + 6, on the image's bottom row, yellow text.
    const QRect line = VDPhotoThumbnailDelegate::infoLine(ITEM, image);
    EXPECT_EQ(line, QRect(16, image.bottom(), 208, 16));
    const QRect text = yellowColumns(canvas, line);
    const int width =
        QFontMetrics(QFont(QStringLiteral("Arial"), 8)).horizontalAdvance(QStringLiteral("17.05.24 14.30"));
    // The tolerance covers blended glyph edges and side bearings, which make the painted width
    // differ a little from the font's advance.
    EXPECT_NEAR(text.width(), width, 3);
    EXPECT_NEAR(text.center().x(), line.center().x(), 3);
    // The rectangle ends at row 165, directly above the info line's first row, so it covers
    // everything above the caption.
    EXPECT_FALSE(hasYellow(canvas, QRect(0, 0, canvas.width(), image.bottom())));

    // The frame: 2 pixels left of and above the image, 3 wider and 19 taller.
    const QRect frame(22, 21, 195, 163);
    // A text width of 60 is less than the frame needs for the image, so the image alone sets the
    // width: 192 + 3 = 195.
    EXPECT_EQ(VDPhotoThumbnailDelegate::selectionFrame(ITEM, image, 60), frame);
    EXPECT_EQ(canvas.pixelColor(frame.left(), frame.center().y()), HIGHLIGHT);
    EXPECT_EQ(canvas.pixelColor(frame.center().x(), frame.bottom()), HIGHLIGHT);
    EXPECT_EQ(canvas.pixelColor(frame.left() - 3, frame.center().y()), BACKGROUND);

    // Not selected: no frame.
    EXPECT_FALSE(hasColour(render(false), QRect(0, 0, 260, 220), HIGHLIGHT));
}

TEST_F(VDPhotoThumbnailDelegateTest, WideFileNameWidensTheFrameCentred)
{
    // Sorting by file name makes the name the caption, so a long name gives a wide info line.
    VDPhotoListManager::instance()->sortByFileName(QStringLiteral("SourceList"));
    QFile source(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    myTree.write(QStringLiteral("wide/a_rather_long_name_of_a_portrait_photo.jpg"), source.readAll());
    useFolder(myTree.path(QStringLiteral("wide")));
    // Has to follow useFolder(), since it caches for the photo now in myPhoto. The image is then
    // centred at x = 13 + (214 - 108) / 2 = 66.
    cacheThumbnail(QSize(750, 1000));
    const QImage canvas = render();

    // A portrait thumbnail 108 pixels wide; the name is wider than its 111-pixel frame.
    const QRect image(66, 23, 108, 144);
    EXPECT_EQ(canvas.pixelColor(image.center()), QColor(Qt::gray));
    const QRect line = VDPhotoThumbnailDelegate::infoLine(ITEM, image);
    const QRect text = yellowColumns(canvas, line);
    // Fatal, because the checks below mean nothing unless the text is wider than the frame fitted
    // to the image, 108 + 3 = 111.
    ASSERT_GT(text.width(), 111);
    // The width measured from the painted pixels goes back in, so the calculated frame belongs to
    // the caption really drawn.
    const QRect frame = VDPhotoThumbnailDelegate::selectionFrame(ITEM, image, text.width());
    EXPECT_GT(frame.width(), 111);
    EXPECT_NEAR(frame.center().x(), ITEM.center().x(), 2);
    EXPECT_EQ(frame.top(), 21);
    // Looks at x 10 to 62 in the frame's top row. A frame fitted to the image would begin at 64,
    // so a highlight here proves that the painted frame was widened.
    EXPECT_TRUE(hasColour(canvas, QRect(ITEM.left(), 21, image.left() - 3 - ITEM.left(), 1), HIGHLIGHT));
}

TEST_F(VDPhotoThumbnailDelegateTest, RatingLinePaintsStarsOnlyForARating)
{
    VDPhotoListManager::instance()->sortByDecreasingStarRating(QStringLiteral("SourceList"));
    cacheThumbnail();
    const QRect image(24, 23, 192, 144);
    const QRect line = VDPhotoThumbnailDelegate::infoLine(ITEM, image);
    for (const int rating : {0, 3}) {
        SCOPED_TRACE(rating);
        // The metadata changes while the cached thumbnail stays, so the second pass shows that the
        // line is built from the current rating.
        myPhoto->vdMetaData()->setData(QStringLiteral("xmp:Rating"), QString::number(rating));
        const QImage canvas = render();
        EXPECT_EQ(hasColour(canvas, line, ourStarColour), rating > 0);
        // The frame keeps the image's width.
        EXPECT_EQ(canvas.pixelColor(22, image.center().y()), HIGHLIGHT);
        // Four pixels left of the frame: with or without stars, the frame must not widen as it
        // does for a long file name.
        EXPECT_EQ(canvas.pixelColor(18, image.center().y()), BACKGROUND);
    }
}

TEST_F(VDPhotoThumbnailDelegateTest, UnsortedListFramesTheWholeItem)
{
    VDPhotoListManager::instance()->doNotSort(QStringLiteral("SourceList"));
    cacheThumbnail();
    const QImage canvas = render();
    // The 3-pixel frame is centred on the item's edge, so it shows just outside the item too.
    EXPECT_EQ(canvas.pixelColor(ITEM.left() - 1, ITEM.center().y()), HIGHLIGHT);
    EXPECT_EQ(canvas.pixelColor(ITEM.center().x(), ITEM.bottom() + 1), HIGHLIGHT);
    // Without selection the same pixel stays black, so the highlight outside the item comes from
    // the frame alone.
    EXPECT_EQ(render(false).pixelColor(ITEM.left() - 1, ITEM.center().y()), BACKGROUND);
    EXPECT_FALSE(hasYellow(canvas, canvas.rect()));
}

TEST_F(VDPhotoThumbnailDelegateTest, MarkersShowTheOrderState)
{
    VDPhotoListManager::instance()->sortByDateTimeOriginal(QStringLiteral("SourceList"));
    cacheThumbnail();
    // The order lists are looked up by absolute file path, so the entries have to be written in
    // that form.
    const QString path = myPhoto->fileInfo().absoluteFilePath();
    // The icon's top-right corner is the image's right edge less one pixel.
    const QPoint marker(24 + 192 - 1 - 16, 23 + 16);
    struct Case
    {
        bool marked;
        bool handedOver;
        QColor shown;
    };
    // The last case puts the photo in both lists: being handed over wins over being marked.
    for (const Case &c : {Case {false, false, Qt::gray}, Case {true, false, ourBookedColour},
                          Case {false, true, ourSelectedColour}, Case {true, true, ourSelectedColour}}) {
        SCOPED_TRACE(testing::Message() << c.marked << c.handedOver);
        // The registry is a singleton that keeps its entries, so each case starts by emptying both
        // lists. One delegate paints all four cases and therefore has to notice the changes.
        RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
        lists->clear(ourMarkedList);
        lists->clear(ourHandedOverList);
        if (c.marked)
            lists->add(ourMarkedList, path);
        if (c.handedOver)
            lists->add(ourHandedOverList, path);
        EXPECT_EQ(render().pixelColor(marker), c.shown);
    }
}

TEST_F(VDPhotoThumbnailDelegateTest, UncachedPhotoPaintsOnlyThePlaceholder)
{
    VDPhotoListManager::instance()->sortByDateTimeOriginal(QStringLiteral("SourceList"));
    // Marked, sorted and in one pass also selected: the photo has a reason for each decoration,
    // and only the missing thumbnail keeps them away.
    RVStringListFileRegistry::instance()->add(ourMarkedList, myPhoto->fileInfo().absoluteFilePath());
    QImage placeholder(ITEM_SIZE, QImage::Format_RGB32);
    placeholder.fill(Qt::darkGreen);
    const QStyledItemDelegate plain;
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        // Exactly what the base class paints: no marker, no line, no frame.
        EXPECT_EQ(render(myDelegate, selected, placeholder), render(plain, selected, placeholder));
    }
    // Covers the import as well as the four renderings: none of them may ask for a decode.
    EXPECT_EQ(myDecoder.calls(), 0);
}

TEST_F(VDPhotoThumbnailDelegateTest, PaintingSortedItemsChangesNoCache)
{
    // 200 names of one photo, their thumbnails cached.
    const QString folder = copyPhotos(QStringLiteral("many"), {QStringLiteral("Canon_40D.jpg")});
    // Starts at 1 because the copied photo itself is the 200th. The names are padded to three
    // digits, copy001 to copy199.
    for (int i = 1; i < 200; ++i) {
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/Canon_40D.jpg"),
                                folder + QStringLiteral("/copy%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
    }
    const QList<const VDPhoto *> photos = show(QStringLiteral("SourceList"), folder);
    ASSERT_EQ(photos.size(), 200);
    VDPhotoListManager::instance()->sortByDateTimeOriginal(QStringLiteral("SourceList"));
    // Needed here for the decoder's answer it installs. myPhoto is still the photo from SetUp(),
    // so the loop below caches the 200 listed ones itself.
    cacheThumbnail();
    for (const VDPhoto *photo : photos)
        photo->vdPixelMap(false)->pixmap(ITEM_SIZE);
    // Delivers signals still queued from the loading, so that they are not counted as caused by
    // painting.
    QCoreApplication::processEvents();

    VDPhotoListModel model(QStringLiteral("SourceList"));
    model.setThumbnailSize(ITEM_SIZE);
    QList<unsigned int> before;
    // Held by pointer because a QSignalSpy cannot be copied into a growing vector.
    std::vector<std::unique_ptr<QSignalSpy>> reports;
    for (const VDPhoto *photo : photos) {
        before << photo->vdPixelMap(false)->currentMemoryConsumptionInByte();
        reports.push_back(
            std::make_unique<QSignalSpy>(photo->vdPixelMap(false), &VDPixelMap::memoryConsumptionChanged));
    }
    const quint64 total = VDImageCollection::instance()->memoryInUse();

    QImage canvas(ITEM_SIZE, QImage::Format_RGB32);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), ITEM_SIZE);
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    for (int row = 0; row < model.rowCount(); ++row)
        myDelegate.paint(&painter, option, model.index(row, 0));
    // The painter must be finished before the canvas is read at the end.
    painter.end();
    // Gives queued reports a chance to arrive; otherwise a change caused by painting could go
    // unseen.
    QCoreApplication::processEvents();

    for (int i = 0; i < photos.size(); ++i) {
        EXPECT_EQ(photos.at(i)->vdPixelMap(false)->currentMemoryConsumptionInByte(), before.at(i)) << i;
        EXPECT_EQ(reports.at(size_t(i))->count(), 0) << i;
    }
    EXPECT_EQ(VDImageCollection::instance()->memoryInUse(), total);
    // The last item was painted in the sorted layout.
    EXPECT_EQ(canvas.pixelColor(QPoint(110, 80)), QColor(Qt::gray));
}
